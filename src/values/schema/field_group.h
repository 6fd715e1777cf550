// GPFieldGroup: a named group of fields of a geodatabase table, and whether the group restricts editing.
// The field names are a Names list that the group copies in and out, never shares.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "storekit/json_keys.h"
#include "support/json_members.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald {

class GPFieldGroup : public IGPFieldGroup2,
                     public XmlSerializable<GPFieldGroup>,
                     public IClone,
                     public IJSONObjectSerialize,
                     public IGPDescribe {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPFieldGroup;
  static constexpr const char16_t* kClassName = u"GPFieldGroup";
  static inline const BSTR kXmlType = u"FieldGroup"_bstr;
  using Interfaces = Answers<IGPFieldGroup, IGPFieldGroup2, IXMLSerialize, IClone, IJSONObjectSerialize, IGPDescribe>;

  GPFieldGroup();

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  // A group always has a name: an empty one is refused (the readers take what the document holds).
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override {
    if (View(name).empty()) return E_INVALIDARG;
    return Store(name, name_);
  }
  HRESULT STDMETHODCALLTYPE get_FieldNames(IStringArray** names) override;
  HRESULT STDMETHODCALLTYPE put_FieldNames(IStringArray* names) override;
  HRESULT STDMETHODCALLTYPE get_IsEditingRestrictive(VARIANT_BOOL* restrictive) override {
    return HandOut(editing_restrictive_, restrictive);
  }
  HRESULT STDMETHODCALLTYPE put_IsEditingRestrictive(VARIANT_BOOL restrictive) override {
    return Store(restrictive, editing_restrictive_);
  }

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return Members(JsonWriter(json), options);
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return Members(JsonReader(json, JsonReader::OnFailure::kStop), options);
  }

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;

  // A document without "Fields" leaves the group without a list.
  HRESULT Elements(auto&& xml) {
    return xml.Optional(u"Name"_bstr, name_)
        .Optional(u"Fields"_bstr, XmlObject<IStringArray>{field_names_, u"Names"_bstr, c_bstr_xml_ns_tald, false})
        .Optional(u"IsEditingRestrictive"_bstr, editing_restrictive_)
        .Result();
  }

 private:
  // The JSON reader fills the held list in place from the member.
  HRESULT Members(auto&& json, IPropertySet* options) {
    return json.Member(c_name, name_)
        .Member(c_fieldNames, JsonSerializable{field_names_, options})
        .Member(c_isEditingRestrictive, editing_restrictive_)
        .Result();
  }

  BString name_;
  ComPtr<IStringArray> field_names_;
  VARIANT_BOOL editing_restrictive_ = VARIANT_TRUE;
};

}  // namespace tald
