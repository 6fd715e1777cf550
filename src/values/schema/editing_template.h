// EditingTemplate: one editing template of a geodatabase. It remembers which properties were ever set
// and validates itself against a workspace: its type and flags, text lengths that fit the editing
// templates table, and a subtype that its dataset has. It has no persistence of its own.
#pragma once

#include <string>
#include <unordered_set>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "storekit/fold_case.h"
#include "varnholt/classes.h"
#include "varnholt/gp.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"

namespace tald {

class EditingTemplate : public IEditingTemplate,
                        public IEditingTemplateImpl,
                        public IClone,
                        public IJSONObjectSerialize,
                        public IGPDescribe {
 public:
  static constexpr const CLSID& kClsid = CLSID_EditingTemplate;
  static constexpr const char16_t* kClassName = u"EditingTemplate";
  using Interfaces = Answers<IEditingTemplate, IEditingTemplateImpl, IClone, IJSONObjectSerialize, IGPDescribe>;

  HRESULT STDMETHODCALLTYPE get_ID(LONGLONG* id) override { return HandOut(id_, id); }
  HRESULT STDMETHODCALLTYPE get_GUID(GUID* guid) override { return HandOutGuid(guid_, guid); }
  HRESULT STDMETHODCALLTYPE put_Type(ULONG type) override { return Recorded(u"Type", Store(type, type_)); }
  HRESULT STDMETHODCALLTYPE get_Type(ULONG* type) override { return HandOut(type_, type); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Recorded(u"Name", Store(name, name_)); }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_DefaultTool(GUID tool) override {
    default_tool_ = tool;
    return Recorded(u"DefaultTool", S_OK);
  }
  HRESULT STDMETHODCALLTYPE get_DefaultTool(GUID* tool) override { return HandOutGuid(default_tool_, tool); }
  HRESULT STDMETHODCALLTYPE put_DatasetGUID(GUID dataset) override {
    dataset_guid_ = dataset;
    return Recorded(u"DatasetGUID", S_OK);
  }
  HRESULT STDMETHODCALLTYPE get_DatasetGUID(GUID* dataset) override { return HandOutGuid(dataset_guid_, dataset); }
  HRESULT STDMETHODCALLTYPE put_Subtype(LONG subtype) override {
    return Recorded(u"Subtype", Store(subtype, subtype_));
  }
  HRESULT STDMETHODCALLTYPE get_Subtype(LONG* subtype) override { return HandOut(subtype_, subtype); }
  HRESULT STDMETHODCALLTYPE put_Definition(IUnknown* definition) override {
    return Recorded(u"Definition", Store(definition, definition_));
  }
  HRESULT STDMETHODCALLTYPE get_Definition(IUnknown** definition) override { return HandOut(definition_, definition); }
  HRESULT STDMETHODCALLTYPE put_Description(BSTR text) override {
    return Recorded(u"Description", Store(text, description_));
  }
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override { return HandOut(description_, text); }
  HRESULT STDMETHODCALLTYPE put_Thumbnail(IUnknown* thumbnail) override {
    return Recorded(u"Thumbnail", Store(thumbnail, thumbnail_));
  }
  HRESULT STDMETHODCALLTYPE get_Thumbnail(IUnknown** thumbnail) override { return HandOut(thumbnail_, thumbnail); }
  HRESULT STDMETHODCALLTYPE put_Tags(BSTR tags) override { return Recorded(u"Tags", Store(tags, tags_)); }
  HRESULT STDMETHODCALLTYPE get_Tags(BSTR* tags) override { return HandOut(tags_, tags); }
  // Stored as given: ValidateTemplate tells VARIANT_TRUE and VARIANT_FALSE from anything else.
  HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) override {
    return Recorded(u"Visible", Store(visible, visible_));
  }
  HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) override { return HandOut(visible_, visible); }
  HRESULT STDMETHODCALLTYPE put_Hash(BSTR hash) override { return Recorded(u"Hash", Store(hash, hash_)); }
  HRESULT STDMETHODCALLTYPE get_Hash(BSTR* hash) override { return HandOut(hash_, hash); }
  HRESULT STDMETHODCALLTYPE put_UserIdentity(BSTR identity) override {
    return Recorded(u"UserIdentity", Store(identity, user_identity_));
  }
  HRESULT STDMETHODCALLTYPE get_UserIdentity(BSTR* identity) override { return HandOut(user_identity_, identity); }
  HRESULT STDMETHODCALLTYPE put_Status(ULONG status) override { return Recorded(u"Status", Store(status, status_)); }
  HRESULT STDMETHODCALLTYPE get_Status(ULONG* status) override { return HandOut(status_, status); }

  // The identity is given once by the store and isn't recorded as set.
  HRESULT STDMETHODCALLTYPE put_ID(LONGLONG id) override { return Store(id, id_); }
  HRESULT STDMETHODCALLTYPE put_GUID(GUID guid) override {
    guid_ = guid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ValidateTemplate(IUnknown* workspace) override;
  HRESULT STDMETHODCALLTYPE IsPropertySet(BSTR name, VARIANT_BOOL* set) override;

  // A template can't be copied into another: Clone makes one and then fails to fill it.
  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsEqual(IClone*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet*, IJSONObjectEx*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet*, IJSONObjectEx*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Describe(BSTR, VARIANT*) override { return E_NOTIMPL; }

 private:
  static HRESULT HandOutGuid(const GUID& value, GUID* out) {
    RETURN_IF_NULL(out, E_POINTER);
    *out = value;
    return S_OK;
  }
  // Remembers that the property was set, also to the value it had.
  HRESULT Recorded(const char16_t* property, HRESULT stored);
  HRESULT CheckSubtype(IUnknown* workspace) const;

  LONGLONG id_ = -1;
  GUID guid_{};
  ULONG type_ = 0;
  BString name_;
  GUID default_tool_{};
  GUID dataset_guid_{};
  LONG subtype_ = -1;
  ComPtr<IUnknown> definition_;
  BString description_;
  ComPtr<IUnknown> thumbnail_;
  BString tags_;
  VARIANT_BOOL visible_ = VARIANT_TRUE;
  BString hash_;
  BString user_identity_;
  ULONG status_ = 1;
  std::unordered_set<std::u16string, StoreKitUtil::FoldCaseHash, StoreKitUtil::FoldCaseEqual> set_properties_;
};

}  // namespace tald
