// The symbolic texts of the geodatabase enumerations, as documents carry them.
#pragma once

#include "storekit/enum_table.h"
#include "varnholt/enums.h"
#include "varnholt/error_codes.h"

namespace tald {

namespace enum_texts {

inline constexpr EnumText kDatasetTypeEntries[] = {
    {1, u"taldDTAny"},
    {2, u"taldDTContainer"},
    {3, u"taldDTGeo"},
    {4, u"taldDTFeatureDataset"},
    {5, u"taldDTFeatureClass"},
    {6, u"taldDTPlanarGraph"},
    {7, u"taldDTGeometricNetwork"},
    {8, u"taldDTTopology"},
    {9, u"taldDTText"},
    {10, u"taldDTTable"},
    {11, u"taldDTRelationshipClass"},
    {12, u"taldDTRasterDataset"},
    {13, u"taldDTRasterBand"},
    {14, u"taldDTTin"},
    {15, u"taldDTCadDrawing"},
    {16, u"taldDTRasterCatalog"},
    {17, u"taldDTToolbox"},
    {18, u"taldDTTool"},
    {19, u"taldDTNetworkDataset"},
    {20, u"taldDTTerrain"},
    {21, u"taldDTRepresentationClass"},
    {22, u"taldDTCadastralFabric"},
    {25, u"taldDTCatalogDataset"},
    {26, u"taldDTMap"},
    {27, u"taldDTLayer"},
    {28, u"taldDTStyle"},
    {29, u"taldDTMosaicDataset"},
    {29, u"taldDTMosaicDefinition", true, false},
    {30, u"taldDTLasDataset", false, true},
    {31, u"taldDTLayout"},
    {33, u"taldDTUtilityNetwork"},
    {34, u"taldDTStandaloneTable"},
    {38, u"taldDTParcelDataset"},
    {39, u"taldDTStandaloneVideo"},
    {40, u"taldDTReport"},
    {41, u"taldDTBIMFile"},
    {42, u"taldDTLocationReferencingDataset"},
    {43, u"taldDTTraceNetwork"},
    {48, u"taldDTPresentation"},
};
inline constexpr EnumTexts kDatasetType{kDatasetTypeEntries, 1, u"taldDTAny"};

inline constexpr EnumText kGeometryTypeEntries[] = {
    {0, u"taldGeometryNull"},           {1, u"taldGeometryPoint"},        {2, u"taldGeometryMultipoint"},
    {3, u"taldGeometryPolyline"},       {4, u"taldGeometryPolygon"},      {5, u"taldGeometryEnvelope"},
    {6, u"taldGeometryPath"},           {7, u"taldGeometryAny"},          {9, u"taldGeometryMultiPatch"},
    {11, u"taldGeometryRing"},          {13, u"taldGeometryLine"},        {14, u"taldGeometryCircularArc"},
    {15, u"taldGeometryBezier3Curve"},  {16, u"taldGeometryEllipticArc"}, {17, u"taldGeometryBag"},
    {18, u"taldGeometryTriangleStrip"}, {19, u"taldGeometryTriangleFan"}, {20, u"taldGeometryRay"},
    {21, u"taldGeometrySphere"},
};
inline constexpr EnumTexts kGeometryType{kGeometryTypeEntries, 0, u"taldGeometryNull"};

inline constexpr EnumText kFeatureTypeEntries[] = {
    {1, u"taldFTSimple"},
    {7, u"taldFTSimpleJunction"},
    {8, u"taldFTSimpleEdge"},
    {10, u"taldFTComplexEdge"},
    {11, u"taldFTAnnotation"},
    {12, u"taldFTCoverageAnnotation"},
    {13, u"taldFTDimension"},
    {14, u"taldFTRasterCatalogItem"},
    {15, u"taldFTCatalogDatasetItem"},
    {16, u"taldFTOrientedImageryDatasetItem"},
};
inline constexpr EnumTexts kFeatureType{kFeatureTypeEntries, 1, u"taldFTSimple"};

inline constexpr EnumText kExpandTypeEntries[] = {
    {0, u"taldDEExpandNone"},
    {1, u"taldDEExpandChildren"},
    {2, u"taldDEExpandDescendants"},
};
inline constexpr EnumTexts kExpandType{kExpandTypeEntries, 0, u"taldDEExpandNone"};

inline constexpr EnumText kFieldTypeEntries[] = {
    {0, u"taldFieldTypeSmallInteger"}, {1, u"taldFieldTypeInteger"},  {2, u"taldFieldTypeSingle"},
    {3, u"taldFieldTypeDouble"},       {4, u"taldFieldTypeString"},   {5, u"taldFieldTypeDate"},
    {6, u"taldFieldTypeOID"},          {7, u"taldFieldTypeGeometry"}, {8, u"taldFieldTypeBlob"},
    {13, u"taldFieldTypeBigInteger"},
};
// A field type without a text is written as a string field, not as the text of value 0.
inline constexpr EnumTexts kFieldType{kFieldTypeEntries, 0, u"taldFieldTypeString"};

inline constexpr EnumText kWorkspaceTypeEntries[] = {
    {0, u"taldFileSystemWorkspace"},
    {1, u"taldLocalDatabaseWorkspace"},
    {2, u"taldRemoteDatabaseWorkspace"},
};
inline constexpr EnumTexts kWorkspaceType{kWorkspaceTypeEntries, 0, u"taldFileSystemWorkspace"};

inline constexpr EnumText kAncillaryRoleEntries[] = {
    {0, u"taldNCARNone"},
    {1, u"taldNCARSourceSink"},
};
inline constexpr EnumTexts kAncillaryRole{kAncillaryRoleEntries, 0, u"taldNCARNone"};

inline constexpr EnumText kKeyTypeEntries[] = {
    {0, u"taldRelKeyTypeSingle"},
    {1, u"taldRelKeyTypeDual"},
};
inline constexpr EnumTexts kKeyType{kKeyTypeEntries, 0, u"taldRelKeyTypeSingle"};

inline constexpr EnumText kClassKeyEntries[] = {
    {0, u"taldRelClassKeyUndefined"},
    {1, u"taldRelClassKeyClassID"},
    {2, u"taldRelClassKeyClassCode"},
};
inline constexpr EnumTexts kClassKey{kClassKeyEntries, 0, u"taldRelClassKeyUndefined"};

inline constexpr EnumText kKeyRoleEntries[] = {
    {0, u"taldRelKeyRoleOriginPrimary"},
    {1, u"taldRelKeyRoleDestinationPrimary"},
    {2, u"taldRelKeyRoleOriginForeign"},
    {3, u"taldRelKeyRoleDestinationForeign"},
};
inline constexpr EnumTexts kKeyRole{kKeyRoleEntries, 0, u"taldRelKeyRoleOriginPrimary"};

inline constexpr EnumText kCardinalityEntries[] = {
    {1, u"taldRelCardinalityOneToOne"},
    {2, u"taldRelCardinalityOneToMany"},
    {3, u"taldRelCardinalityManyToMany"},
};
inline constexpr EnumTexts kCardinality{kCardinalityEntries, 1, u"taldRelCardinalityOneToOne"};

inline constexpr EnumText kNotificationEntries[] = {
    {1, u"taldRelNotificationNone"},
    {2, u"taldRelNotificationForward"},
    {3, u"taldRelNotificationBackward"},
    {4, u"taldRelNotificationBoth"},
};
inline constexpr EnumTexts kNotification{kNotificationEntries, 1, u"taldRelNotificationNone"};

inline constexpr EnumText kNetworkTypeEntries[] = {
    {0, u"taldNTStreetNetwork"},
    {1, u"taldNTUtilityNetwork"},
};
// Unknown network types fall back to the utility network, both ways.
inline constexpr EnumTexts kNetworkType{kNetworkTypeEntries, 1, u"taldNTUtilityNetwork"};

// Geodatabase releases by index: there is no 11, 12.0 or 12.2.
inline constexpr EnumText kReleaseEntries[] = {
    {0, u"10.0"},  {1, u"10.1"},  {2, u"10.2"},  {3, u"10.2.1"}, {4, u"12.1"},  {5, u"12.3"},
    {6, u"12.4"},  {7, u"12.5"},  {8, u"12.6"},  {9, u"12.7"},   {10, u"12.8"}, {11, u"12.9"},
    {12, u"13.0"}, {13, u"13.1"}, {14, u"13.2"}, {15, u"13.3"},  {16, u"13.4"},
};
inline constexpr EnumTexts kRelease{kReleaseEntries, 0, u""};

inline constexpr EnumText kSplitPolicyEntries[] = {
    {1, u"taldRSPUseDefault"},
    {2, u"taldRSPPreserveOnLargest"},
    {3, u"taldRSPPreserveOnSmallest"},
    {4, u"taldRSPPreserveOnAll"},
    {5, u"taldRSPDeleteRelationship"},
    {6, u"taldRSPDeleteParts"},
    {7, u"taldRSPDuplicateRelatedObjects"},
};
inline constexpr EnumTexts kSplitPolicy{kSplitPolicyEntries, 1, u""};

inline constexpr EnumText kSplitModelEntries[] = {
    {1, u"taldSMUpdateInsert"},
    {2, u"taldSMDeleteInsertInsert"},
};
inline constexpr EnumTexts kSplitModel{kSplitModelEntries, 1, u""};

// The field types as domains and field infos name them: every one has a text, and no other value has one.
inline constexpr EnumText kDomainFieldTypeEntries[] = {
    {0, u"taldFieldTypeSmallInteger"},
    {1, u"taldFieldTypeInteger"},
    {2, u"taldFieldTypeSingle"},
    {3, u"taldFieldTypeDouble"},
    {4, u"taldFieldTypeString"},
    {5, u"taldFieldTypeDate"},
    {6, u"taldFieldTypeOID"},
    {7, u"taldFieldTypeGeometry"},
    {8, u"taldFieldTypeBlob"},
    {9, u"taldFieldTypeRaster"},
    {10, u"taldFieldTypeGUID"},
    {11, u"taldFieldTypeGlobalID"},
    {12, u"taldFieldTypeXML"},
    {13, u"taldFieldTypeBigInteger"},
    {14, u"taldFieldTypeDateOnly"},
    {15, u"taldFieldTypeTimeOnly"},
    {16, u"taldFieldTypeTimestampOffset"},
};
inline constexpr EnumTexts kDomainFieldType{kDomainFieldTypeEntries, -1, u""};

inline constexpr EnumText kMergePolicyEntries[] = {
    {1, u"taldMPTSumValues"}, {2, u"taldMPTAreaWeighted"}, {3, u"taldMPTDefaultValue"}};
inline constexpr EnumTexts kMergePolicy{kMergePolicyEntries, 3, u""};
inline constexpr EnumText kDomainSplitPolicyEntries[] = {
    {1, u"taldSPTGeometryRatio"}, {2, u"taldSPTDuplicate"}, {3, u"taldSPTDefaultValue"}};
inline constexpr EnumTexts kDomainSplitPolicy{kDomainSplitPolicyEntries, 3, u""};
inline constexpr EnumText kVersionAccessEntries[] = {
    {0, u"taldVersionAccessPrivate"},
    {1, u"taldVersionAccessPublic"},
    {2, u"taldVersionAccessProtected"},
    {3, u"taldVersionAccessHidden"},
};
// Anything else, written or read, is public.
inline constexpr EnumTexts kVersionAccess{kVersionAccessEntries, 1, u"taldVersionAccessPublic", true, S_OK};

inline constexpr EnumText kAttributeRuleTypeEntries[] = {
    {0, u"taldARTCalculation"},
    {1, u"taldARTConstraint"},
    {2, u"taldARTValidation"},
};
// A type without a text is written as the empty text; a text without a type is refused and changes nothing.
inline constexpr EnumTexts kAttributeRuleType{
    kAttributeRuleTypeEntries, 0, u"", true, kAttributeRuleTextUnknown, false,
};

inline constexpr EnumText kTriggeringEventEntries[] = {
    {0, u"taldARTEInsert"},
    {1, u"taldARTEUpdate"},
    {2, u"taldARTEDelete"},
};
inline constexpr EnumTexts kTriggeringEvent{
    kTriggeringEventEntries, 0, u"", true, kAttributeRuleTextUnknown, false,
};

}  // namespace enum_texts

// The order in which an attribute rule's triggering events are walked, cleared and written.
inline constexpr taldAttributeRuleTriggeringEvent TriggeringEventList[] = {taldARTEInsert, taldARTEUpdate,
                                                                           taldARTEDelete};

}  // namespace tald
