// The field groups of a class as the geodatabase describes them, and their list: value objects stored through
// their member lists (see members.h for the forms).
//
// Field group, version 1: Name (text), FieldNames (object, a string list), IsEditingRestrictive (flag). XML type
// "ClassFieldGroup"; JSON keys name, fieldNames, isEditingRestrictive.
// Field group list, version 1: the groups as a list; XML type "ClassFieldGroupList" with one element "FieldGroup"
// per group; JSON "groups".
#pragma once

#include "host/geodatabase/members.h"
#include "varnholt/collections.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald::host::gdb {

class FieldGroup : public GdbFieldGroup, public GdbFieldGroupDefinition, public Persisted<FieldGroup> {
 public:
  static constexpr CLSID kClsid = CLSID_FieldGroup;
  static constexpr const char16_t* kClassName = u"FieldGroup";
  static constexpr const char16_t* kTypeName = u"ClassFieldGroup";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<GdbFieldGroup, GdbFieldGroupDefinition, IClone, IPersistStream, IPersist, IXMLSerialize,
                             IJSONObjectSerialize>;

  FieldGroup();

  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Change(name, name_); }
  HRESULT STDMETHODCALLTYPE AddFieldName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_IsEditingRestrictive(VARIANT_BOOL value) override {
    return Change(value, restrictive_);
  }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE get_FieldNames(IStringArray** names) override { return HandOutAs(field_names_, names); }
  HRESULT STDMETHODCALLTYPE get_IsEditingRestrictive(VARIANT_BOOL* value) override {
    return HandOut(restrictive_, value);
  }

  void Members(MemberVisitor& v) {
    v.Text({u"Name"_bstr, u"name"_bstr}, name_);
    v.Object({u"FieldNames"_bstr, u"fieldNames"_bstr}, field_names_);
    v.Flag({u"IsEditingRestrictive"_bstr, u"isEditingRestrictive"_bstr}, restrictive_);
  }

 private:
  BString name_;
  ComPtr<IUnknown> field_names_;
  VARIANT_BOOL restrictive_ = VARIANT_FALSE;
};

class FieldGroupList : public GdbFieldGroupList, public Persisted<FieldGroupList> {
 public:
  static constexpr CLSID kClsid = CLSID_FieldGroupList;
  static constexpr const char16_t* kClassName = u"FieldGroupList";
  static constexpr const char16_t* kTypeName = u"ClassFieldGroupList";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<GdbFieldGroupList, IClone, IPersistStream, IPersist, IXMLSerialize, IJSONObjectSerialize>;

  // Only a field group is taken, and it is held, not copied.
  HRESULT STDMETHODCALLTYPE AddGroup(IUnknown* group) override;
  // A new host array holding the groups themselves, in order.
  HRESULT STDMETHODCALLTYPE get_Groups(IArray** groups) override;

  void Members(MemberVisitor& v) { v.List({u"FieldGroup"_bstr, u"groups"_bstr}, iid_of<GdbFieldGroup>, groups_); }

 private:
  std::vector<ComPtr<IUnknown>> groups_;
};

}  // namespace tald::host::gdb
