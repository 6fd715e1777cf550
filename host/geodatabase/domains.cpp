/*
 * Gives the two domain classes their stored members and the coded one its list of codes. Members
 * describes the fields to a visitor, the common ones first; the code methods work on the same list
 * that Members passes on.
 */
#include "host/geodatabase/domains.h"

#include "host/collections/coded_values.h"
#include "varnholt/schema.h"

namespace tald::host::gdb {

void CodedValueDomain::Members(MemberVisitor& v) {
  CommonMembers(v);
  v.List({u"CodedValue"_bstr, u"codedValues"_bstr}, iid_of<ICodedValue>, codes_);
}

HRESULT CodedValueDomain::get_CodeCount(LONG* count) { return HandOut(static_cast<LONG>(codes_.size()), count); }

// Reads name and value into locals first, so a failing read leaves both outputs untouched. The
// caller's VARIANT must be initialised, since VariantClear frees what it holds.
HRESULT CodedValueDomain::get_Code(LONG index, BSTR* name, VARIANT* value) {
  RETURN_IF_NULL(name, E_POINTER);
  RETURN_IF_NULL(value, E_POINTER);
  ComPtr<ICodedValue> code;
  RETURN_IF_FAILED(ItemAt(codes_, index, code.put()));
  BString text;
  Variant read;
  RETURN_IF_FAILED(code->get_Name(&text));
  RETURN_IF_FAILED(code->get_Value(read.Out()));
  RETURN_IF_FAILED(::VariantClear(value));
  RETURN_IF_FAILED(read.CopyTo(value));
  *name = text.Detach();
  return S_OK;
}

// The code is complete before it joins the list, so a refused name or value leaves the domain as
// it was.
HRESULT CodedValueDomain::AddCode(BSTR name, VARIANT value) {
  ComPtr<ICodedValue> code = New<CodedValue, ICodedValue>();
  RETURN_IF_NULL(code, E_OUTOFMEMORY);
  RETURN_IF_FAILED(code->put_Name(name));
  RETURN_IF_FAILED(code->put_Value(value));
  return Append(codes_, code.get(), dirty_);
}

// Both limits are kept as variants, each under a pair of names.
void RangeDomain::Members(MemberVisitor& v) {
  CommonMembers(v);
  v.Value({u"MinValue"_bstr, u"minValue"_bstr}, min_value_);
  v.Value({u"MaxValue"_bstr, u"maxValue"_bstr}, max_value_);
}

}  // namespace tald::host::gdb
