// A client's own XML data object: a flat list of named elements held as VARIANTs, with only the
// operations the module may call; the host's own extra slots answer E_NOTIMPL. A test reads what an
// object wrote from `elements`, or fills it to see what an object reads.
#pragma once

#include <string>
#include <vector>

#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/persistence.h"

namespace tald::test {

struct XmlElement {
  std::u16string name;
  Variant value;  // VT_BSTR, VT_BOOL, VT_I4, VT_I8, VT_R8, VT_DATE, VT_UNKNOWN or a variant element's own
  bool is_variant = false;
};

class ClientXmlData final : public Stub<IXMLSerializeData64> {
 public:
  // Answers the base interface with the same table.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out && IsEqualGUID(riid, iid_of<IXMLSerializeData>)) {
      *out = static_cast<IXMLSerializeData*>(this);
      AddRef();
      return S_OK;
    }
    return Stub::QueryInterface(riid, out);
  }

  std::u16string type_name;
  std::u16string type_namespace;
  std::vector<XmlElement> elements;
  HRESULT fail_add = S_OK;     // when set, every add answers it
  std::u16string fail_add_of;  // when set too, only the adds of this element answer it

  HRESULT STDMETHODCALLTYPE get_TypeName(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_TypeNamespace(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_TypeName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_TypeNamespace(BSTR name) override;
  HRESULT STDMETHODCALLTYPE GetName(LONG, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsNull(LONG, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Find(BSTR name, LONG* index) override;
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE GetString(LONG index, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE GetBoolean(LONG index, VARIANT_BOOL* value) override;
  HRESULT STDMETHODCALLTYPE GetByte(LONG, BYTE*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetShort(LONG, SHORT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetInteger(LONG index, LONG* value) override;
  HRESULT STDMETHODCALLTYPE GetFloat(LONG, FLOAT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDouble(LONG index, double* value) override;
  HRESULT STDMETHODCALLTYPE GetDate(LONG index, DATE* value) override;
  HRESULT STDMETHODCALLTYPE GetObject(LONG index, BSTR type_namespace, BSTR type_name, IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE GetBinary(LONG, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetVariant(LONG index, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE AddString(BSTR name, BSTR value) override;
  HRESULT STDMETHODCALLTYPE AddBoolean(BSTR name, VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE AddByte(BSTR, BYTE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddShort(BSTR, SHORT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddInteger(BSTR name, LONG value) override;
  HRESULT STDMETHODCALLTYPE AddFloat(BSTR, FLOAT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddDouble(BSTR name, double value) override;
  HRESULT STDMETHODCALLTYPE AddDate(BSTR name, DATE value) override;
  HRESULT STDMETHODCALLTYPE AddObject(BSTR name, IUnknown* object) override;
  HRESULT STDMETHODCALLTYPE AddBinary(BSTR, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddVariant(BSTR name, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE SetFlag(const OLECHAR*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetFlag(const OLECHAR* flag, VARIANT_BOOL* value) override;
  HRESULT STDMETHODCALLTYPE AddInteger64(BSTR name, LONGLONG value) override;
  HRESULT STDMETHODCALLTYPE GetInteger64(LONG index, LONGLONG* value) override;

 private:
  const XmlElement* At(LONG index, VARTYPE type) const;
  HRESULT Add(BSTR name, Variant value, bool is_variant = false);
};

}  // namespace tald::test
