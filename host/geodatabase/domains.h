// The geodatabase's attribute domains: the coded-value domain and the range domain. Both are value objects
// stored through their member lists (see members.h for the forms), the parts every domain has first.
//
// Common part: Name, Description, Owner (texts), FieldType, MergePolicy, SplitPolicy (integers); JSON keys
// name, description, owner, fieldType, mergePolicy, splitPolicy.
// CodedValueDomain, version 1: the common part, then the codes as a list of coded values (XML one element
// "CodedValue" per code; JSON "codedValues"). XML type "CodedValueDomain".
// RangeDomain, version 1: the common part, then MinValue and MaxValue (values; JSON minValue, maxValue). XML
// type "RangeDomain".
#pragma once

#include "host/geodatabase/members.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald::host::gdb {

template <class T>
class Domain : public IDomain, public GdbDomainDefinition, public Persisted<T> {
 public:
  // IDomain; slots no caller uses answer E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved11() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }

  // GdbDomainDefinition
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return this->Change(name, name_); }
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* value) override { return HandOut(description_, value); }
  HRESULT STDMETHODCALLTYPE put_Description(BSTR value) override { return this->Change(value, description_); }
  HRESULT STDMETHODCALLTYPE get_Owner(BSTR* value) override { return HandOut(owner_, value); }
  HRESULT STDMETHODCALLTYPE put_Owner(BSTR value) override { return this->Change(value, owner_); }
  HRESULT STDMETHODCALLTYPE get_MergePolicy(LONG* value) override { return HandOut(merge_policy_, value); }
  HRESULT STDMETHODCALLTYPE put_MergePolicy(LONG value) override { return this->Change(value, merge_policy_); }
  HRESULT STDMETHODCALLTYPE get_SplitPolicy(LONG* value) override { return HandOut(split_policy_, value); }
  HRESULT STDMETHODCALLTYPE put_SplitPolicy(LONG value) override { return this->Change(value, split_policy_); }
  HRESULT STDMETHODCALLTYPE get_FieldType(taldFieldType* type) override { return HandOut(field_type_, type); }
  HRESULT STDMETHODCALLTYPE put_FieldType(taldFieldType type) override { return this->Change(type, field_type_); }

 protected:
  void CommonMembers(MemberVisitor& v) {
    v.Text({u"Name"_bstr, u"name"_bstr}, name_);
    v.Text({u"Description"_bstr, u"description"_bstr}, description_);
    v.Text({u"Owner"_bstr, u"owner"_bstr}, owner_);
    v.Enum({u"FieldType"_bstr, u"fieldType"_bstr}, field_type_);
    v.Integer({u"MergePolicy"_bstr, u"mergePolicy"_bstr}, merge_policy_);
    v.Integer({u"SplitPolicy"_bstr, u"splitPolicy"_bstr}, split_policy_);
  }

 private:
  BString name_;
  BString description_;
  BString owner_;
  taldFieldType field_type_ = taldFieldTypeInteger;
  LONG merge_policy_ = 0;
  LONG split_policy_ = 0;
};

class CodedValueDomain : public Domain<CodedValueDomain>, public GdbCodedValueDomain, public GdbCodedValues {
 public:
  static constexpr CLSID kClsid = CLSID_CodedValueDomain;
  static constexpr const char16_t* kClassName = u"CodedValueDomain";
  static constexpr const char16_t* kTypeName = u"CodedValueDomain";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<IDomain, GdbCodedValueDomain, GdbDomainDefinition, GdbCodedValues, IClone, IPersistStream,
                             IPersist, IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_CodeCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Code(LONG index, BSTR* name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE AddCode(BSTR name, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE DeleteCode(LONG index) override { return Erase(codes_, index, dirty_); }

  void Members(MemberVisitor& v);

 private:
  std::vector<ComPtr<IUnknown>> codes_;
};

class RangeDomain : public Domain<RangeDomain>, public GdbRangeDomain {
 public:
  static constexpr CLSID kClsid = CLSID_RangeDomain;
  static constexpr const char16_t* kClassName = u"RangeDomain";
  static constexpr const char16_t* kTypeName = u"RangeDomain";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<IDomain, GdbRangeDomain, GdbDomainDefinition, IClone, IPersistStream, IPersist,
                             IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_MinValue(VARIANT* value) override { return HandOutValue(min_value_, value); }
  HRESULT STDMETHODCALLTYPE put_MinValue(VARIANT value) override { return ChangeValue(value, min_value_); }
  HRESULT STDMETHODCALLTYPE get_MaxValue(VARIANT* value) override { return HandOutValue(max_value_, value); }
  HRESULT STDMETHODCALLTYPE put_MaxValue(VARIANT value) override { return ChangeValue(value, max_value_); }

  void Members(MemberVisitor& v);

 private:
  Variant min_value_;
  Variant max_value_;
};

}  // namespace tald::host::gdb
