// The enumerations that cross interfaces and documents. Values are signed 32-bit; documents carry the enumerator
// names as texts, so an enumerator's name is part of the contract as much as its value.
#pragma once

#include <cstdint>

// The document versions of the product's releases; the values are declared with the document-version helpers.
enum taldMorvelVersion : int32_t;

// The kinds of dataset a data element describes.
enum taldDatasetType : int32_t {
  taldDTAny = 1,
  taldDTContainer = 2,
  taldDTGeo = 3,
  taldDTFeatureDataset = 4,
  taldDTFeatureClass = 5,
  taldDTPlanarGraph = 6,
  taldDTGeometricNetwork = 7,
  taldDTTopology = 8,
  taldDTText = 9,
  taldDTTable = 10,
  taldDTRelationshipClass = 11,
  taldDTRasterDataset = 12,
  taldDTRasterBand = 13,
  taldDTTin = 14,
  taldDTCadDrawing = 15,
  taldDTRasterCatalog = 16,
  taldDTToolbox = 17,
  taldDTTool = 18,
  taldDTNetworkDataset = 19,
  taldDTTerrain = 20,
  taldDTRepresentationClass = 21,
  taldDTCadastralFabric = 22,
  taldDTCatalogDataset = 25,
  taldDTMap = 26,
  taldDTLayer = 27,
  taldDTStyle = 28,
  taldDTMosaicDataset = 29,
  taldDTLasDataset = 30,
  taldDTLayout = 31,
  taldDTUtilityNetwork = 33,
  taldDTStandaloneTable = 34,
  taldDTParcelDataset = 38,
  taldDTStandaloneVideo = 39,
  taldDTReport = 40,
  taldDTBIMFile = 41,
  taldDTLocationReferencingDataset = 42,
  taldDTTraceNetwork = 43,
  taldDTPresentation = 48,
};

enum taldGeometryType : int32_t {
  taldGeometryNull = 0,
  taldGeometryPoint = 1,
  taldGeometryMultipoint = 2,
  taldGeometryPolyline = 3,
  taldGeometryPolygon = 4,
  taldGeometryEnvelope = 5,
  taldGeometryPath = 6,
  taldGeometryAny = 7,
  taldGeometryMultiPatch = 9,
  taldGeometryRing = 11,
  taldGeometryLine = 13,
  taldGeometryCircularArc = 14,
  taldGeometryBezier3Curve = 15,
  taldGeometryEllipticArc = 16,
  taldGeometryBag = 17,
  taldGeometryTriangleStrip = 18,
  taldGeometryTriangleFan = 19,
  taldGeometryRay = 20,
  taldGeometrySphere = 21,
};

enum taldFeatureType : int32_t {
  taldFTSimple = 1,
  taldFTSimpleJunction = 7,
  taldFTSimpleEdge = 8,
  taldFTComplexEdge = 10,
  taldFTAnnotation = 11,
  taldFTCoverageAnnotation = 12,
  taldFTDimension = 13,
  taldFTRasterCatalogItem = 14,
  taldFTCatalogDatasetItem = 15,
  taldFTOrientedImageryDatasetItem = 16,
};

// Field types 9 to 12 and 14 to 16 have no document text.
enum taldFieldType : int32_t {
  taldFieldTypeSmallInteger = 0,
  taldFieldTypeInteger = 1,
  taldFieldTypeSingle = 2,
  taldFieldTypeDouble = 3,
  taldFieldTypeString = 4,
  taldFieldTypeDate = 5,
  taldFieldTypeOID = 6,
  taldFieldTypeGeometry = 7,
  taldFieldTypeBlob = 8,
  taldFieldTypeRaster = 9,
  taldFieldTypeGUID = 10,
  taldFieldTypeGlobalID = 11,
  taldFieldTypeXML = 12,
  taldFieldTypeBigInteger = 13,
  taldFieldTypeDateOnly = 14,
  taldFieldTypeTimeOnly = 15,
  taldFieldTypeTimestampOffset = 16,
};

// How far the mapper expands a data element's children.
enum taldDEExpand : int32_t {
  taldDEExpandNone = 0,
  taldDEExpandChildren = 1,
  taldDEExpandDescendants = 2,
};

enum taldWorkspaceType : int32_t {
  taldFileSystemWorkspace = 0,
  taldLocalDatabaseWorkspace = 1,
  taldRemoteDatabaseWorkspace = 2,
};

// The ancillary role of a network class.
enum taldNCAR : int32_t {
  taldNCARNone = 0,
  taldNCARSourceSink = 1,
};

enum taldRelKeyType : int32_t {
  taldRelKeyTypeSingle = 0,
  taldRelKeyTypeDual = 1,
};

enum taldRelClassKey : int32_t {
  taldRelClassKeyUndefined = 0,
  taldRelClassKeyClassID = 1,
  taldRelClassKeyClassCode = 2,
};

enum taldRelKeyRole : int32_t {
  taldRelKeyRoleOriginPrimary = 0,
  taldRelKeyRoleDestinationPrimary = 1,
  taldRelKeyRoleOriginForeign = 2,
  taldRelKeyRoleDestinationForeign = 3,
};

enum taldRelCardinality : int32_t {
  taldRelCardinalityOneToOne = 1,
  taldRelCardinalityOneToMany = 2,
  taldRelCardinalityManyToMany = 3,
};

enum taldRelNotification : int32_t {
  taldRelNotificationNone = 1,
  taldRelNotificationForward = 2,
  taldRelNotificationBackward = 3,
  taldRelNotificationBoth = 4,
};

enum taldNetworkType : int32_t {
  taldNTStreetNetwork = 0,
  taldNTUtilityNetwork = 1,
};

// What happens to a relationship when a feature on one of its ends is split.
enum taldRSP : int32_t {
  taldRSPUseDefault = 1,
  taldRSPPreserveOnLargest = 2,
  taldRSPPreserveOnSmallest = 3,
  taldRSPPreserveOnAll = 4,
  taldRSPDeleteRelationship = 5,
  taldRSPDeleteParts = 6,
  taldRSPDuplicateRelatedObjects = 7,
};

// How a feature is split in an edit session.
enum taldSplitModel : int32_t {
  taldSMUpdateInsert = 1,
  taldSMDeleteInsertInsert = 2,
};

// How a dataset is versioned: 0 and 1 for registered datasets, 2 for one that is not registered.
enum taldVersioningModel : int32_t {
  taldVMTraditional = 0,
  taldVMBranch = 1,
  taldVMNone = 2,
};

// Geodatabase releases, in the order of their release texts "10.0" to "13.4"; there is no 11, 12.0 or 12.2.
enum taldGeodatabaseVersion : int32_t {
  taldGDB10_0 = 0,
  taldGDB10_1 = 1,
  taldGDB10_2 = 2,
  taldGDB10_2_1 = 3,
  taldGDB12_1 = 4,
  taldGDB12_3 = 5,
  taldGDB12_4 = 6,
  taldGDB12_5 = 7,
  taldGDB12_6 = 8,
  taldGDB12_7 = 9,
  taldGDB12_8 = 10,
  taldGDB12_9 = 11,
  taldGDB13_0 = 12,
  taldGDB13_1 = 13,
  taldGDB13_2 = 14,
  taldGDB13_3 = 15,
  taldGDB13_4 = 16,
};

// What a metadata synchronisation does; the values are the metadata service's and pass through unread.
enum taldMetadataSyncAction : int32_t {
  taldMSAAccessed = 0,
  taldMSACreated = 1,
  taldMSAOverwrite = 2,
};

// The kind of a raster band's attribute table; 99, not 2, is the invalid one.
enum taldRasterTable : int32_t {
  taldRasterTableIndex = 0,
  taldRasterTableValue = 1,
  taldRasterTableInvalid = 99,
};

// What a catalog dataset catalogues.
enum taldCatalogDatasetType : int32_t {
  taldCDTGeodatabase = 0,
  taldCDTServer = 1,
};

enum taldAttributeRuleType : int32_t {
  taldARTCalculation = 0,
  taldARTConstraint = 1,
  taldARTValidation = 2,
};

// The index of an attribute rule's triggering-event flag.
enum taldAttributeRuleTriggeringEvent : int32_t {
  taldARTEInsert = 0,
  taldARTEUpdate = 1,
  taldARTEDelete = 2,
};

// What a domain does to a value when features merge.
enum taldMergePolicyType : int32_t {
  taldMPTSumValues = 1,
  taldMPTAreaWeighted = 2,
  taldMPTDefaultValue = 3,
};

// What a domain does to a value when a feature splits.
enum taldSplitPolicyType : int32_t {
  taldSPTGeometryRatio = 1,
  taldSPTDuplicate = 2,
  taldSPTDefaultValue = 3,
};

enum taldVersionAccess : int32_t {
  taldVersionAccessPrivate = 0,
  taldVersionAccessPublic = 1,
  taldVersionAccessProtected = 2,
  taldVersionAccessHidden = 3,
};

// ---- Replication and synchronisation. Documents carry these as the texts of the replication converters. ----

enum taldReplicaRole : int32_t {
  taldReplicaRoleParent = 0,
  taldReplicaRoleChild = 1,
};

enum taldReplicaAccessType : int32_t {
  taldReplicaAccessNone = 0,
  taldReplicaAccessReadOnly = 1,
  taldReplicaAccessReadWrite = 2,
};

enum taldReplicaModelType : int32_t {
  taldReplicaSimpleModel = 1,
  taldReplicaFullModel = 2,
};

enum taldReplicaState : int32_t {
  taldReplicaStateUnknown = 0,
  taldReplicaStateReadyToSend = 1,
  taldReplicaStateWaitingForAcknowledgement = 2,
  taldReplicaStateReceiving = 3,
};

// How a replica's edits are synchronised: per replica, per layer, or not at all.
enum taldSyncModel : int32_t {
  taldSyncModelPerReplica = 0,
  taldSyncModelPerLayer = 1,
  taldSyncModelNone = 2,
};

enum taldSyncDirection : int32_t {
  taldSyncDirectionNone = 0,
  taldSyncDirectionDownload = 1,
  taldSyncDirectionBidirectional = 2,
  taldSyncDirectionUpload = 3,
  // What a replica description starts with: the direction its replica gives it.
  taldSyncDirectionFromReplica = 4,
};

enum taldSpatialRelEnum : int32_t {
  taldSpatialRelUndefined = 0,
  taldSpatialRelIntersects = 1,
  taldSpatialRelEnvelopeIntersects = 2,
  taldSpatialRelContains = 3,
  taldSpatialRelWithin = 4,
};

// 0 is a direction not given: readers derive one from whether attachments travel (none, or both ways).
enum taldAttachmentsSyncDirection : int32_t {
  taldAttachmentsSyncDirectionUnset = 0,
  taldAttachmentsSyncDirectionNone = 1,
  taldAttachmentsSyncDirectionUpload = 2,
  taldAttachmentsSyncDirectionBidirectional = 3,
};

enum taldReplicaTargetType : int32_t {
  taldReplicaTargetNone = 0,
  taldReplicaTargetGeodatabase = 1,
  taldReplicaTargetClient = 2,
};

// Which related rows a relationship class brings into a replica.
enum taldRelExtractDirection : int32_t {
  taldRelExtractNone = 0,
  taldRelExtractForward = 1,
  taldRelExtractBackward = 2,
};

// Which rows of a dataset a replica carries.
enum taldRowsType : int32_t {
  taldRowsTypeNone = 0,
  taldRowsTypeSchemaOnly = 1,
  taldRowsTypeAll = 2,
  taldRowsTypeSelection = 3,
};

// How conflicts are resolved when a replica reconciles.
enum taldReconcilePolicyType : int32_t {
  taldReplicaDetectConflicts = 1,
  taldReplicaResolveConflictsInFavorOfImportedChanges = 2,
  taldReplicaResolveConflictsInFavorOfDatabaseChanges = 3,
  taldReplicaResolveConflictsNone = 4,
};
