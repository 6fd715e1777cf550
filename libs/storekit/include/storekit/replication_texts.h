// The texts of the replication and synchronisation enumerations, as replica documents carry them: each value
// has one text, written and read back as it stands. A value without a text is written as the fallback text;
// a text that names no value reads as the fallback value (the sync direction alone refuses both).
#pragma once

#include "storekit/enum_table.h"
#include "varnholt/enums.h"

namespace tald::replication_texts {

inline constexpr EnumText kReplicaRoleEntries[] = {
    {taldReplicaRoleParent, u"taldReplicaRoleParent"},
    {taldReplicaRoleChild, u"taldReplicaRoleChild"},
};
inline constexpr EnumTexts kReplicaRole{kReplicaRoleEntries, taldReplicaRoleParent, u"taldReplicaRoleParent"};

inline constexpr EnumText kReplicaAccessTypeEntries[] = {
    {taldReplicaAccessNone, u"taldReplicaAccessNone"},
    {taldReplicaAccessReadOnly, u"taldReplicaAccessReadOnly"},
    {taldReplicaAccessReadWrite, u"taldReplicaAccessReadWrite"},
};
inline constexpr EnumTexts kReplicaAccessType{kReplicaAccessTypeEntries, taldReplicaAccessNone,
                                              u"taldReplicaAccessNone"};

inline constexpr EnumText kReplicaModelTypeEntries[] = {
    {taldReplicaSimpleModel, u"taldReplicaSimpleModel"},
    {taldReplicaFullModel, u"taldReplicaFullModel"},
};
inline constexpr EnumTexts kReplicaModelType{kReplicaModelTypeEntries, taldReplicaFullModel, u"taldReplicaFullModel"};

inline constexpr EnumText kReplicaStateEntries[] = {
    {taldReplicaStateUnknown, u"taldReplicaStateUnknown"},
    {taldReplicaStateReadyToSend, u"taldReplicaStateReadyToSend"},
    {taldReplicaStateWaitingForAcknowledgement, u"taldReplicaStateWaitingForAcknowledgement"},
    {taldReplicaStateReceiving, u"taldReplicaStateReceiving"},
};
inline constexpr EnumTexts kReplicaState{kReplicaStateEntries, taldReplicaStateUnknown, u"taldReplicaStateUnknown"};

inline constexpr EnumText kSyncModelEntries[] = {
    {taldSyncModelPerReplica, u"taldSyncModelPerReplica"},
    {taldSyncModelPerLayer, u"taldSyncModelPerLayer"},
    {taldSyncModelNone, u"taldSyncModelNone"},
};
inline constexpr EnumTexts kSyncModel{kSyncModelEntries, taldSyncModelPerReplica, u"taldSyncModelPerReplica"};

// Readers and writers fail on a direction outside these.
inline constexpr EnumText kSyncDirectionEntries[] = {
    {taldSyncDirectionNone, u"taldSyncDirectionNone"},
    {taldSyncDirectionDownload, u"taldSyncDirectionDownload"},
    {taldSyncDirectionBidirectional, u"taldSyncDirectionBidirectional"},
    {taldSyncDirectionUpload, u"taldSyncDirectionUpload"},
    {taldSyncDirectionFromReplica, u"taldSyncDirectionFromReplica"},
};
inline constexpr EnumTexts kSyncDirection{kSyncDirectionEntries, taldSyncDirectionBidirectional,
                                          u"taldSyncDirectionBidirectional"};

inline constexpr EnumText kSpatialRelationEntries[] = {
    {taldSpatialRelUndefined, u"taldSpatialRelUndefined"},
    {taldSpatialRelIntersects, u"taldSpatialRelIntersects"},
    {taldSpatialRelEnvelopeIntersects, u"taldSpatialRelEnvelopeIntersects"},
    {taldSpatialRelContains, u"taldSpatialRelContains"},
    {taldSpatialRelWithin, u"taldSpatialRelWithin"},
};
inline constexpr EnumTexts kSpatialRelation{kSpatialRelationEntries, taldSpatialRelIntersects,
                                            u"taldSpatialRelIntersects"};

inline constexpr EnumText kAttachmentsSyncDirectionEntries[] = {
    {taldAttachmentsSyncDirectionUnset, u"taldAttachmentsSyncDirectionUnset"},
    {taldAttachmentsSyncDirectionNone, u"taldAttachmentsSyncDirectionNone"},
    {taldAttachmentsSyncDirectionUpload, u"taldAttachmentsSyncDirectionUpload"},
    {taldAttachmentsSyncDirectionBidirectional, u"taldAttachmentsSyncDirectionBidirectional"},
};
inline constexpr EnumTexts kAttachmentsSyncDirection{kAttachmentsSyncDirectionEntries, taldAttachmentsSyncDirectionNone,
                                                     u"taldAttachmentsSyncDirectionNone"};

inline constexpr EnumText kReplicaTargetTypeEntries[] = {
    {taldReplicaTargetNone, u"taldReplicaTargetNone"},
    {taldReplicaTargetGeodatabase, u"taldReplicaTargetGeodatabase"},
    {taldReplicaTargetClient, u"taldReplicaTargetClient"},
};
inline constexpr EnumTexts kReplicaTargetType{kReplicaTargetTypeEntries, taldReplicaTargetGeodatabase,
                                              u"taldReplicaTargetGeodatabase"};

inline constexpr EnumText kRelExtractDirectionEntries[] = {
    {taldRelExtractNone, u"taldRelExtractNone"},
    {taldRelExtractForward, u"taldRelExtractForward"},
    {taldRelExtractBackward, u"taldRelExtractBackward"},
};
inline constexpr EnumTexts kRelExtractDirection{kRelExtractDirectionEntries, taldRelExtractForward,
                                                u"taldRelExtractForward"};

inline constexpr EnumText kRowsTypeEntries[] = {
    {taldRowsTypeNone, u"taldRowsTypeNone"},
    {taldRowsTypeSchemaOnly, u"taldRowsTypeSchemaOnly"},
    {taldRowsTypeAll, u"taldRowsTypeAll"},
    {taldRowsTypeSelection, u"taldRowsTypeSelection"},
};
inline constexpr EnumTexts kRowsType{kRowsTypeEntries, taldRowsTypeAll, u"taldRowsTypeAll"};

// The kinds of dataset a replica carries: every kind, so that none is written as another.
inline constexpr EnumText kDatasetTypeEntries[] = {
    {taldDTAny, u"taldDTAny"},
    {taldDTContainer, u"taldDTContainer"},
    {taldDTGeo, u"taldDTGeo"},
    {taldDTFeatureDataset, u"taldDTFeatureDataset"},
    {taldDTFeatureClass, u"taldDTFeatureClass"},
    {taldDTPlanarGraph, u"taldDTPlanarGraph"},
    {taldDTGeometricNetwork, u"taldDTGeometricNetwork"},
    {taldDTTopology, u"taldDTTopology"},
    {taldDTText, u"taldDTText"},
    {taldDTTable, u"taldDTTable"},
    {taldDTRelationshipClass, u"taldDTRelationshipClass"},
    {taldDTRasterDataset, u"taldDTRasterDataset"},
    {taldDTRasterBand, u"taldDTRasterBand"},
    {taldDTTin, u"taldDTTin"},
    {taldDTCadDrawing, u"taldDTCadDrawing"},
    {taldDTRasterCatalog, u"taldDTRasterCatalog"},
    {taldDTToolbox, u"taldDTToolbox"},
    {taldDTTool, u"taldDTTool"},
    {taldDTNetworkDataset, u"taldDTNetworkDataset"},
    {taldDTTerrain, u"taldDTTerrain"},
    {taldDTRepresentationClass, u"taldDTRepresentationClass"},
    {taldDTCadastralFabric, u"taldDTCadastralFabric"},
    {taldDTCatalogDataset, u"taldDTCatalogDataset"},
    {taldDTMap, u"taldDTMap"},
    {taldDTLayer, u"taldDTLayer"},
    {taldDTStyle, u"taldDTStyle"},
    {taldDTMosaicDataset, u"taldDTMosaicDataset"},
    {taldDTLasDataset, u"taldDTLasDataset"},
    {taldDTLayout, u"taldDTLayout"},
    {taldDTUtilityNetwork, u"taldDTUtilityNetwork"},
    {taldDTStandaloneTable, u"taldDTStandaloneTable"},
    {taldDTParcelDataset, u"taldDTParcelDataset"},
    {taldDTStandaloneVideo, u"taldDTStandaloneVideo"},
    {taldDTReport, u"taldDTReport"},
    {taldDTBIMFile, u"taldDTBIMFile"},
    {taldDTLocationReferencingDataset, u"taldDTLocationReferencingDataset"},
    {taldDTTraceNetwork, u"taldDTTraceNetwork"},
    {taldDTPresentation, u"taldDTPresentation"},
};
inline constexpr EnumTexts kDatasetType{kDatasetTypeEntries, taldDTAny, u"taldDTAny"};

// Reconcile policies, read without regard to case; what an unknown text gives differs between the replica and
// its options.
inline constexpr EnumText kReconcilePolicyEntries[] = {
    {taldReplicaDetectConflicts, u"taldReplicaDetectConflicts"},
    {taldReplicaResolveConflictsInFavorOfImportedChanges, u"taldReplicaResolveConflictsInFavorOfImportedChanges"},
    {taldReplicaResolveConflictsInFavorOfDatabaseChanges, u"taldReplicaResolveConflictsInFavorOfDatabaseChanges"},
    {taldReplicaResolveConflictsNone, u"taldReplicaResolveConflictsNone"},
};
inline constexpr EnumTexts kReconcilePolicy{kReconcilePolicyEntries, taldReplicaResolveConflictsNone,
                                            u"taldReplicaResolveConflictsNone", true};
// The replica options write a policy without a text as an empty text and read an unknown text as the first.
inline constexpr EnumTexts kOptionsReconcilePolicy{kReconcilePolicyEntries, taldReplicaDetectConflicts, u"", true};

}  // namespace tald::replication_texts
