// Fills the data elements of raster datasets and bands from what the datasets tell of themselves. It builds no
// elements of its own: the mapper makes raster elements itself.
#pragma once

#include "frame/object.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald::gdb {

class RasterProvider : public DataElementProvider {
 public:
  static constexpr CLSID kClsid = CLSID_RasterElementProvider;
  static constexpr const char16_t* kClassName = u"RasterElementProvider";
  using Interfaces = Answers<DataElementProvider>;

  HRESULT STDMETHODCALLTYPE CreateDataElement(taldDatasetType, IDataElement** element) override;
  HRESULT STDMETHODCALLTYPE RetrieveFullProperties(taldDatasetType type, IUnknown* dataset,
                                                   IDataElement* element) override;
  HRESULT STDMETHODCALLTYPE SupportsDatasetType(taldDatasetType type, VARIANT_BOOL* supports) override;
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE MakeDatasetName(IDataElement*, IName**) override { return E_NOTIMPL; }
};

}  // namespace tald::gdb
