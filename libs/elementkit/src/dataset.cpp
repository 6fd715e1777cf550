#include "elementkit/dataset.h"

#include "elementkit/property.h"
#include "part_forms.h"
#include "storekit/json_keys.h"

namespace tald {

using property::Get;
using property::Set;

DEDataset::DEDataset(const CLSID& value_clsid, const CLSID& type_clsid, const char16_t* type_text,
                     taldDatasetType dataset_type)
    : DataElement(value_clsid, type_clsid, type_text), dataset_type_(dataset_type) {}

void DEDataset::OwnParts(PartVisitor& v) {
  v.Enum({u"DatasetType", c_datasetType, u"DatasetType"}, dataset_type_);
  v.Integer({u"DSID", c_dsid, u"DSID"}, dsid_);
  v.Flag({u"Versioned", c_versioned, u"Versioned"}, versioned_);
  v.Flag({u"CanVersion", c_canVersion, u"CanVersion"}, can_version_);
  v.Text({u"ConfigurationKeyword", c_configurationKeyword, u"ConfigurationKeyword"}, configuration_keyword_);
  v.Flag({nullptr, c_changeTracked, u"ChangeTracked"}, change_tracked_);
  v.Enum({u"VersioningModel", c_versioningModel, u"VersioningModel"}, versioning_model_);
  v.Flag({nullptr, c_replicaTracked, u"ReplicaTracked"}, replica_tracked_);
  v.Enum({u"RequiredGeodatabaseVersion", c_requiredGeodatabaseVersion, u"RequiredGeodatabaseVersion"},
         required_version_);
}

void DEDataset::Parts(PartVisitor& v) {
  DataElement::Parts(v);
  OwnParts(v);
}

HRESULT DEDataset::LoadDatasetPart(IStream* stream) {
  return LoadParts(stream, [this](PartVisitor& visitor) { DEDataset::Parts(visitor); });
}

HRESULT DEDataset::DescribeDatasetPart(BSTR name, VARIANT* value) {
  return DescribeParts(name, value, [this](PartVisitor& visitor) { DEDataset::Parts(visitor); });
}

HRESULT DEDataset::SerializeJSONObject(IJSONObjectEx* json, IPropertySet* options) {
  const HRESULT hr = DataElement::SerializeJSONObject(json, options);
  if (FAILED(hr)) return hr;
  JsonOut out(options, json);
  OwnParts(out);
  return out.Result();
}

HRESULT DEDataset::get_DatasetType(taldDatasetType* type) { return Get(dataset_type_, type); }
HRESULT DEDataset::put_DatasetType(taldDatasetType type) { return Set(type, dataset_type_, modified_); }
HRESULT DEDataset::get_Versioned(VARIANT_BOOL* versioned) { return Get(versioned_, versioned); }
HRESULT DEDataset::get_DSID(LONG* id) { return Get(dsid_, id); }
HRESULT DEDataset::put_DSID(LONG id) { return Set(id, dsid_, modified_); }
HRESULT DEDataset::get_CanVersion(VARIANT_BOOL* can_version) { return Get(can_version_, can_version); }
HRESULT DEDataset::put_CanVersion(VARIANT_BOOL can_version) { return Set(can_version, can_version_, modified_); }
HRESULT DEDataset::get_ConfigurationKeyword(BSTR* keyword) { return Get(configuration_keyword_, keyword); }
HRESULT DEDataset::put_ConfigurationKeyword(BSTR keyword) { return Set(keyword, configuration_keyword_, modified_); }
HRESULT DEDataset::get_ChangeTracked(VARIANT_BOOL* tracked) { return Get(change_tracked_, tracked); }
HRESULT DEDataset::put_ChangeTracked(VARIANT_BOOL tracked) { return Set(tracked, change_tracked_, modified_); }
HRESULT DEDataset::get_VersioningModel(taldVersioningModel* model) { return Get(versioning_model_, model); }
HRESULT DEDataset::put_VersioningModel(taldVersioningModel model) { return Set(model, versioning_model_, modified_); }
HRESULT DEDataset::get_ReplicaTracked(VARIANT_BOOL* tracked) { return Get(replica_tracked_, tracked); }
HRESULT DEDataset::put_ReplicaTracked(VARIANT_BOOL tracked) { return Set(tracked, replica_tracked_, modified_); }

HRESULT DEDataset::get_IsSupportedAtGeodatabaseVersion(taldGeodatabaseVersion version, VARIANT_BOOL* supported) {
  if (!supported) return E_POINTER;
  taldGeodatabaseVersion required = taldGDB10_0;
  const HRESULT hr = get_RequiredGeodatabaseVersion(&required);
  if (FAILED(hr)) return hr;
  *supported = version >= required ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT DEDataset::get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) {
  return Get(required_version_, version);
}

void DEGeoDataset::Parts(PartVisitor& v) {
  DEDataset::Parts(v);
  v.Object({u"Extent", nullptr, u"Extent"}, extent_);
  v.Object({u"SpatialReference", nullptr, u"SpatialReference"}, spatial_reference_);
}

HRESULT DEGeoDataset::get_Extent(IEnvelope** extent) { return Get(extent_, extent); }
HRESULT DEGeoDataset::putref_Extent(IEnvelope* extent) { return Set(extent, extent_, modified_); }
HRESULT DEGeoDataset::get_SpatialReference(ISpatialReference** spatial_reference) {
  return Get(spatial_reference_, spatial_reference);
}
HRESULT DEGeoDataset::putref_SpatialReference(ISpatialReference* spatial_reference) {
  return Set(spatial_reference, spatial_reference_, modified_);
}

}  // namespace tald
