// DEDataset: a dataset of a geodatabase. DEGeoDataset: one with an extent and a spatial reference, and
// DEFeatureDatasetBase: the container of feature classes.
//
// DEDataset's part, in order: DatasetType, DSID (numbers); Versioned, CanVersion (flags);
// ConfigurationKeyword (text); ChangeTracked (flag); VersioningModel (number); ReplicaTracked (flag);
// RequiredGeodatabaseVersion (number). The element classes write ChangeTracked and ReplicaTracked in XML
// themselves. DEGeoDataset's part: Extent, SpatialReference (objects; in JSON through the host's converter).
#pragma once

#include "elementkit/data_element.h"
#include "varnholt/geometry.h"

namespace tald {

class DEDataset : public DataElement, public IDEDataset4, public IGeodatabaseVersionSupportImpl {
 public:
  using DataElement::DeserializeJSONObject;
  using DataElement::SerializeJSONObject;

  // IDEDataset to IDEDataset4
  HRESULT STDMETHODCALLTYPE get_DatasetType(taldDatasetType* type) override;
  HRESULT STDMETHODCALLTYPE put_DatasetType(taldDatasetType type) override;
  HRESULT STDMETHODCALLTYPE get_Versioned(VARIANT_BOOL* versioned) override;
  HRESULT STDMETHODCALLTYPE get_DSID(LONG* id) override;
  HRESULT STDMETHODCALLTYPE put_DSID(LONG id) override;
  HRESULT STDMETHODCALLTYPE get_CanVersion(VARIANT_BOOL* can_version) override;
  HRESULT STDMETHODCALLTYPE put_CanVersion(VARIANT_BOOL can_version) override;
  HRESULT STDMETHODCALLTYPE get_ConfigurationKeyword(BSTR* keyword) override;
  HRESULT STDMETHODCALLTYPE put_ConfigurationKeyword(BSTR keyword) override;
  HRESULT STDMETHODCALLTYPE get_ChangeTracked(VARIANT_BOOL* tracked) override;
  HRESULT STDMETHODCALLTYPE put_ChangeTracked(VARIANT_BOOL tracked) override;
  HRESULT STDMETHODCALLTYPE get_VersioningModel(taldVersioningModel* model) override;
  HRESULT STDMETHODCALLTYPE put_VersioningModel(taldVersioningModel model) override;
  HRESULT STDMETHODCALLTYPE get_ReplicaTracked(VARIANT_BOOL* tracked) override;
  HRESULT STDMETHODCALLTYPE put_ReplicaTracked(VARIANT_BOOL tracked) override;

  // IGeodatabaseVersionSupportImpl: supported from the required release on, which a kind may work out
  // from what it holds.
  HRESULT STDMETHODCALLTYPE get_IsSupportedAtGeodatabaseVersion(taldGeodatabaseVersion version,
                                                                VARIANT_BOOL* supported) override;
  HRESULT STDMETHODCALLTYPE get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) override;

 protected:
  DEDataset(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text, taldDatasetType dataset_type);
  ~DEDataset() = default;

  void Parts(PartVisitor& visitor) override;
  // The base part as far as the dataset's layer, as older streams of table kinds hold it.
  HRESULT LoadDatasetPart(IStream* stream);
  // A property of the layers up to the dataset's, for kinds whose other layers describe nothing of their own.
  HRESULT DescribeDatasetPart(BSTR name, VARIANT* value);
  // The data element's and the dataset's JSON members.
  HRESULT SerializeJSONObject(IJSONObjectEx* json, IPropertySet* options);

  // The oldest release that can hold the dataset as it is now.
  void SetMinimumClientVersion(taldGeodatabaseVersion version) { required_version_ = version; }

  taldDatasetType dataset_type_;
  LONG dsid_ = -1;
  VARIANT_BOOL versioned_ = VARIANT_FALSE;
  VARIANT_BOOL can_version_ = VARIANT_FALSE;
  BString configuration_keyword_;
  VARIANT_BOOL change_tracked_ = VARIANT_FALSE;
  taldVersioningModel versioning_model_ = taldVMTraditional;
  VARIANT_BOOL replica_tracked_ = VARIANT_FALSE;
  taldGeodatabaseVersion required_version_ = taldGDB10_0;

 private:
  void OwnParts(PartVisitor& visitor);
};

class DEGeoDataset : public DEDataset, public IDEGeoDataset {
 public:
  HRESULT STDMETHODCALLTYPE get_Extent(IEnvelope** extent) override;
  HRESULT STDMETHODCALLTYPE putref_Extent(IEnvelope* extent) override;
  HRESULT STDMETHODCALLTYPE get_SpatialReference(ISpatialReference** spatial_reference) override;
  HRESULT STDMETHODCALLTYPE putref_SpatialReference(ISpatialReference* spatial_reference) override;

 protected:
  using DEDataset::DEDataset;
  ~DEGeoDataset() = default;

  void Parts(PartVisitor& visitor) override;

  ComPtr<IUnknown> extent_;
  ComPtr<IUnknown> spatial_reference_;
};

// A feature dataset has nothing beyond its geographic part.
class DEFeatureDatasetBase : public DEGeoDataset, public IDEFeatureDataset {
 protected:
  using DEGeoDataset::DEGeoDataset;
  ~DEFeatureDatasetBase() = default;
};

}  // namespace tald
