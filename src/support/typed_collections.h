// The eight typed collections: replicas, replica datasets, data elements, version infos, sync replicas,
// sync datasets and the two lists of layer options. Items are read as objects of the item type in the
// module's namespace; the collection writes itself as "ArrayOf" and the element name.
#pragma once

#include "support/typed_collection.h"
#include "varnholt/classes.h"
#include "varnholt/data_elements.h"
#include "varnholt/replication.h"
#include "varnholt/schema.h"

namespace tald {

namespace collection_kinds {

template <class C, class T, const CLSID& kId, const char16_t* kName, const char16_t* kItem, const char16_t* kElement,
          taldMorvelVersion kMin>
struct Kind {
  using Collection = C;
  using Item = T;
  static constexpr const CLSID& kClsid = kId;
  static constexpr const char16_t* kClassName = kName;
  static constexpr const char16_t* kItemType = kItem;
  static constexpr const char16_t* kElementName = kElement;
  static constexpr taldMorvelVersion kMinVersion = kMin;
};

inline constexpr char16_t kGPReplicas[] = u"GPReplicas";
inline constexpr char16_t kGPReplica[] = u"GPReplica";
inline constexpr char16_t kGPReplicaDatasets[] = u"GPReplicaDatasets";
inline constexpr char16_t kGPReplicaDataset[] = u"GPReplicaDataset";
inline constexpr char16_t kDataElements[] = u"DataElements";
inline constexpr char16_t kDataElement[] = u"DataElement";
inline constexpr char16_t kDElement[] = u"DElement";
inline constexpr char16_t kGPVersionInfos[] = u"GPVersionInfos";
inline constexpr char16_t kGPVersionInfo[] = u"GPVersionInfo";
inline constexpr char16_t kGPSyncReplicas[] = u"GPSyncReplicas";
inline constexpr char16_t kGPSyncReplica[] = u"GPSyncReplica";
inline constexpr char16_t kGPSyncDatasets[] = u"GPSyncDatasets";
inline constexpr char16_t kGPSyncDataset[] = u"GPSyncDataset";
inline constexpr char16_t kGPGenerateLayerOptions[] = u"GPGenerateLayerOptions";
inline constexpr char16_t kGPGenerateLayerOption[] = u"GPGenerateLayerOption";
inline constexpr char16_t kGPSyncLayerOptions[] = u"GPSyncLayerOptions";
inline constexpr char16_t kGPSyncLayerOption[] = u"GPSyncLayerOption";

}  // namespace collection_kinds

// Collection, item, class, class name, item type, element name, oldest document version.
using GPReplicas = TypedCollection<
    collection_kinds::Kind<IGPReplicas, IGPReplica, CLSID_GPReplicas, collection_kinds::kGPReplicas,
                           collection_kinds::kGPReplica, collection_kinds::kGPReplica, taldMorvelVersion92>>;
using GPReplicaDatasets =
    TypedCollection<collection_kinds::Kind<IGPReplicaDatasets, IGPReplicaDataset, CLSID_GPReplicaDatasets,
                                           collection_kinds::kGPReplicaDatasets, collection_kinds::kGPReplicaDataset,
                                           collection_kinds::kGPReplicaDataset, taldMorvelVersion92>>;
using DataElements = TypedCollection<
    collection_kinds::Kind<IDataElements, IDataElement, CLSID_DataElements, collection_kinds::kDataElements,
                           collection_kinds::kDataElement, collection_kinds::kDElement, taldMorvelVersion92>>;
using GPVersionInfos = TypedCollection<
    collection_kinds::Kind<IGPVersionInfos, IGPVersionInfo, CLSID_GPVersionInfos, collection_kinds::kGPVersionInfos,
                           collection_kinds::kGPVersionInfo, collection_kinds::kGPVersionInfo, taldMorvelVersion92>>;
using GPSyncReplicas = TypedCollection<
    collection_kinds::Kind<IGPSyncReplicas, IGPSyncReplica, CLSID_GPSyncReplicas, collection_kinds::kGPSyncReplicas,
                           collection_kinds::kGPSyncReplica, collection_kinds::kGPSyncReplica, taldMorvelVersion101>>;
using GPSyncDatasets = TypedCollection<
    collection_kinds::Kind<IGPSyncDatasets, IGPSyncDataset, CLSID_GPSyncDatasets, collection_kinds::kGPSyncDatasets,
                           collection_kinds::kGPSyncDataset, collection_kinds::kGPSyncDataset, taldMorvelVersion101>>;
using GPGenerateLayerOptions = TypedCollection<
    collection_kinds::Kind<IGPGenerateLayerOptions, IGPGenerateLayerOption, CLSID_GPGenerateLayerOptions,
                           collection_kinds::kGPGenerateLayerOptions, collection_kinds::kGPGenerateLayerOption,
                           collection_kinds::kGPGenerateLayerOption, taldMorvelVersionDesktop4>>;
using GPSyncLayerOptions =
    TypedCollection<collection_kinds::Kind<IGPSyncLayerOptions, IGPSyncLayerOption, CLSID_GPSyncLayerOptions,
                                           collection_kinds::kGPSyncLayerOptions, collection_kinds::kGPSyncLayerOption,
                                           collection_kinds::kGPSyncLayerOption, taldMorvelVersionDesktop4>>;

}  // namespace tald
