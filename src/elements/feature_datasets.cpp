/*
 * Writes a feature dataset as XML and JSON and reads it back from XML. Both forms begin with a
 * base class's members: XML then adds the two tracking flags, and JSON adds the extent and the
 * spatial reference. Reading takes the XML parts in the order they were written.
 */
#include "elements/feature_datasets.h"

#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/xml_namespace.h"
#include "storekit/json_keys.h"
#include "support/xml_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"

namespace tald {

HRESULT DEFeatureDataset::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(data->put_TypeName(u"DEFeatureDataset"_bstr));
  RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
  RETURN_IF_FAILED(DEGeoDataset::Serialize(data));
  RETURN_IF_FAILED(WriteBoolElement(data, u"ChangeTracked", change_tracked_));
  return WriteBoolElement(data, u"ReplicaTracked", replica_tracked_);
}

HRESULT DEFeatureDataset::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(DEGeoDataset::Deserialize(data));
  // Both flags are overwritten whatever the document holds. One that is missing or can't be read
  // becomes VARIANT_FALSE and doesn't fail the read, so documents without the flags still load.
  for (auto [name, flag] :
       {std::pair{u"ChangeTracked"_bstr, &change_tracked_}, std::pair{u"ReplicaTracked"_bstr, &replica_tracked_}}) {
    VARIANT_BOOL read = VARIANT_FALSE;
    *flag = ReadOptionalBool(data, name, read) == S_OK ? read : VARIANT_FALSE;
  }
  return S_OK;
}

HRESULT DEFeatureDataset::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(json->AddString(c_datasetType, u"DEFeatureDataset"_bstr));
    // The base call takes its arguments the other way round from this method: json first, then
    // options.
    RETURN_IF_FAILED(DataElement::SerializeJSONObject(json, options));
    // Without the host's converter there is nothing more to write.
    ComPtr<IGeometryJSONConverter> converter;
    if (FAILED(KvCreateInstance(CLSID_GeometryJSONConverter, converter)) || !converter) return S_OK;
    ComPtr<IJSONObject> extent;
    // An extent that can't be converted is left out and writing goes on; failing to add a
    // converted one ends the method.
    if (SUCCEEDED(KvCreateInstance(CLSID_JSONObject, extent)) && extent &&
        SUCCEEDED(converter->WriteEnvelope(extent_.Query<IEnvelope>().get(), 0, extent.get())))
      RETURN_IF_FAILED(json->AddObject(c_extent, extent.get()));
    ComPtr<IJSONObject> spatial_reference;
    // A spatial reference that doesn't convert is likewise skipped, and the object is still a
    // success.
    if (SUCCEEDED(KvCreateInstance(CLSID_JSONObject, spatial_reference)) && spatial_reference &&
        SUCCEEDED(converter->WriteSpatialReference(spatial_reference_.Query<ISpatialReference>().get(),
                                                   spatial_reference.get())))
      return json->AddObject(c_spatialReference, spatial_reference.get());
    return S_OK;
  });
}

HRESULT DEFeatureDataset::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return E_NOTIMPL;
}

}  // namespace tald
