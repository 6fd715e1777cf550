#include "elements/held_objects.h"

#include "kvcore/string.h"
#include "varnholt/classes.h"

namespace tald {

HRESULT CopyNames(IStringArray* held, IStringArray** out) {
  RETURN_IF_NULL(out, E_POINTER);
  *out = nullptr;
  ComPtr<IStringArray> copy;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_Names, copy));
  RETURN_IF_NULL(copy, E_FAIL);
  const auto clone = copy.Query<IClone>();
  RETURN_IF_NULL(clone, E_NOINTERFACE);
  RETURN_IF_FAILED(clone->Assign(QueryOf<IClone>(held).get()));
  return copy.CopyTo(out);
}

HRESULT AssignNames(IStringArray* held, IStringArray* given) {
  const auto clone = QueryOf<IClone>(held);
  RETURN_IF_NULL(clone, E_FAIL);
  return clone->Assign(QueryOf<IClone>(given).get());
}

ComPtr<IStringArray> NewNames() {
  ComPtr<IStringArray> names;
  if (FAILED(KvCreateInstance(CLSID_Names, names))) names = nullptr;
  return names;
}

ComPtr<IStringArray> NamesOrEmpty(const ComPtr<IUnknown>& read) {
  auto names = read.Query<IStringArray>();
  return names ? names : NewNames();
}

HRESULT LoadNames(IStream* stream, ComPtr<IStringArray>& names) {
  ComPtr<IStringArray> read;
  RETURN_IF_FAILED(LoadObject(read.put(), stream));
  names = read ? std::move(read) : NewNames();
  return S_OK;
}

bool SameNames(IStringArray* mine, IStringArray* theirs) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  const auto clone = QueryOf<IClone>(mine);
  if (!clone || !theirs) return !clone && !theirs;
  return SUCCEEDED(clone->IsEqual(QueryOf<IClone>(theirs).get(), &equal)) && equal == VARIANT_TRUE;
}

bool SameTextNoCase(const BString& a, const BString& b) { return CompareNoCase(a.view(), b.view()) == 0; }

}  // namespace tald
