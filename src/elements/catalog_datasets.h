// The element of a catalog dataset: a geographic dataset that catalogues a geodatabase or a server.
#pragma once

#include "elementkit/dataset.h"
#include "frame/object.h"
#include "support/version_support.h"
#include "varnholt/classes.h"

namespace tald {

class DECatalogDataset : public DEGeoDataset,
                         public IDECatalogDataset,
                         public DocumentVersionSupportGEN<taldMorvelVersion10> {
 public:
  static constexpr const CLSID& kClsid = CLSID_DECatalogDataset;
  static constexpr const char16_t* kClassName = u"DECatalogDataset";
  using Interfaces = Answers<IDECatalogDataset, IDataElement, IDataElementImpl, IDEDataset, IDEDataset2, IDEDataset3,
                             IDEGeoDataset, IMetadata, IGPValue, IXMLSerialize, IPersistStream, IPersist, IClone,
                             IGPDescribe, IGeodatabaseVersionSupportImpl, IDocumentVersionSupportGEN>;

  DECatalogDataset()
      : DEGeoDataset(CLSID_DECatalogDataset, CLSID_DECatalogDatasetType, u"DECatalogDataset", taldDTCatalogDataset) {}

  // IDECatalogDataset: stored as given, without marking the value modified.
  HRESULT STDMETHODCALLTYPE get_CatalogType(taldCatalogDatasetType* type) override;
  HRESULT STDMETHODCALLTYPE put_CatalogType(taldCatalogDatasetType type) override;

  HRESULT STDMETHODCALLTYPE Describe(BSTR name, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  // "CatalogType" as a number, only for a filled element with its full properties.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;
  // The base part and the catalog type; the number of the stream form stays this element's own.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;

 private:
  int32_t stored_number_ = -1;  // carried by the stream form only; no interface hands it out
  taldCatalogDatasetType catalog_type_ = taldCDTServer;
};

}  // namespace tald
