#include <algorithm>

#include "host/geodatabase/model/builder.h"
#include "host/geodatabase/model/view_support.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"

namespace tald::gdb {

namespace {

class CatalogItemView : public GdbCatalogItem {
 public:
  static constexpr const char16_t* kClassName = u"CatalogItem";
  using Interfaces = Answers<GdbCatalogItem>;

  explicit CatalogItemView(CatalogItem item) : item_(std::move(item)) {}

  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_DataElement(IDataElement** element) override { return PutAs(item_.element, element); }
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Value1(LONG* value) override {
    return Fails(14) ? E_FAIL : Put<LONG>(item_.value1, value);
  }
  HRESULT STDMETHODCALLTYPE get_Value2(LONG* value) override {
    return Fails(15) ? E_FAIL : Put<LONG>(item_.value2, value);
  }
  HRESULT STDMETHODCALLTYPE get_Text1(BSTR* text) override { return Fails(16) ? E_FAIL : Put(item_.text1, text); }
  HRESULT STDMETHODCALLTYPE get_Text2(BSTR* text) override { return Fails(17) ? E_FAIL : Put(item_.text2, text); }
  HRESULT STDMETHODCALLTYPE get_CatalogPath(BSTR* path) override { return Put(item_.catalog_path, path); }
  HRESULT STDMETHODCALLTYPE Reserved19() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved20() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved21() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_CatalogType(GUID* type) override { return Put(item_.catalog_type, type); }
  HRESULT STDMETHODCALLTYPE Reserved23() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved24() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved25() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved26() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved27() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved28() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved29() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return Put(item_.name, name); }

 private:
  bool Fails(int slot) const {
    return std::find(item_.failing_slots.begin(), item_.failing_slots.end(), slot) != item_.failing_slots.end();
  }

  CatalogItem item_;
};

}  // namespace

ComPtr<IUnknown> MakeCatalogItem(CatalogItem item) { return New<CatalogItemView, IUnknown>(std::move(item)); }

}  // namespace tald::gdb
