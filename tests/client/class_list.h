// The classes a client expects of Varnholt, written out from its contract, in table order:
// identifiers, the interfaces each answers and the forms it persists in.
#pragma once

#include <ostream>
#include <span>

#include "varnholt/identity.h"

namespace tald::test {

// What every class is checked for beyond the interfaces it answers.
enum Trait : unsigned {
  kSingleton = 1u << 0,             // one instance per thread, never aggregated
  kDataTypeFactory = 1u << 1,       // registered in the data-type factories' category
  kUncheckedXmlArgument = 1u << 2,  // its XML pair doesn't refuse a null serialize-data object
  kFormsNotImplemented = 1u << 3,   // answers IClone and IJSONObjectSerialize only to say E_NOTIMPL
  kHostClass = 1u << 4,             // a class of the host's library, not of the module
};

struct ExpectedClass {
  const char16_t* name;
  GUID clsid;
  std::span<const GUID> interfaces;  // in the order QueryInterface tests them
  unsigned traits = 0;

  bool Has(Trait trait) const { return (traits & trait) != 0; }
};

// A class by its name in test output.
inline void PrintTo(const ExpectedClass& type, std::ostream* out) {
  for (const char16_t* c = type.name; *c; ++c) *out << static_cast<char>(*c);
}

namespace iids {
inline constexpr GUID kClone = "{9BFF8AEB-E415-11D0-943C-080009EEBECB}"_guid;
inline constexpr GUID kXmlSerialize = "{C8545045-6615-48E3-AF27-52A0E5FC35E2}"_guid;
inline constexpr GUID kJsonObjectSerialize = "{6D7E3A0F-78EA-4859-AA1B-0D9245E9128C}"_guid;
inline constexpr GUID kGpDescribe = "{63C74CF4-C042-433E-840D-C66B6C813031}"_guid;
inline constexpr GUID kGpValue = "{92EE08B6-C757-4178-803C-67CD665AC801}"_guid;
inline constexpr GUID kPersist = "{0000010C-0000-0000-C000-000000000046}"_guid;
inline constexpr GUID kPersistStream = "{00000109-0000-0000-C000-000000000046}"_guid;
inline constexpr GUID kDocumentVersionSupport = "{C9E7A782-3DDC-411F-8A66-908C579F123D}"_guid;
inline constexpr GUID kDocumentVersionSupportGen = "{BB75DA81-8DFE-4122-A9C2-86F07C539AD5}"_guid;
inline constexpr GUID kXmlVersionSupport = "{72CA65B9-13DE-48B7-8443-717B69B72A99}"_guid;
inline constexpr GUID kSupportErrorInfo = "{DF0B3D60-548F-101B-8E65-08002B2BD119}"_guid;
inline constexpr GUID kDispatch = "{00020400-0000-0000-C000-000000000046}"_guid;
inline constexpr GUID kJsonArraySerialize = "{66A3C6D2-10EB-49AD-8B57-1F9D238DE55E}"_guid;
inline constexpr GUID kXmlObjectArrayImpl = "{87EDD101-3431-4518-823D-F62D10CCABF6}"_guid;

inline constexpr GUID kGPAttributeRule[] = {"{236F4DE4-4761-11D2-9932-0000F80372B4}"_guid,
                                            "{40EEEEA0-E6E0-4A80-8202-6D6DD84438BC}"_guid,
                                            "{F2DA3BC1-152E-48B1-AF13-87BBCC3D2487}"_guid,
                                            kXmlSerialize,
                                            kClone,
                                            kJsonObjectSerialize,
                                            kGpDescribe};
inline constexpr GUID kEditingTemplate[] = {"{E43590E7-3E23-4159-A26D-F82F3CEEA9E5}"_guid,
                                            "{65264990-1BF2-4A52-B89D-5291993116BF}"_guid, kClone, kJsonObjectSerialize,
                                            kGpDescribe};
inline constexpr GUID kWorkspaceDefinition[] = {"{4F1D89CE-C93A-4733-9926-7022A7576D2A}"_guid,
                                                "{FB6B7E43-30F9-4C2F-9920-D145CE9F92DB}"_guid, kXmlSerialize,
                                                "{5DE04A82-24E4-11D3-A641-0008C7D3AE50}"_guid};
inline constexpr GUID kGPVersionInfo[] = {"{E349FCDE-57E2-4FAB-9094-7675D1ADD79D}"_guid,
                                          kXmlSerialize,
                                          kPersistStream,
                                          kPersist,
                                          kDocumentVersionSupport,
                                          kXmlVersionSupport};
inline constexpr GUID kGPHistoricalMarker[] = {kGpValue,
                                               "{AC0CAC11-2109-4F21-B98F-237B26DA9802}"_guid,
                                               kXmlSerialize,
                                               kClone,
                                               kPersist,
                                               kPersistStream,
                                               kDocumentVersionSupportGen};
inline constexpr GUID kGPWorkspaceExtension[] = {kGpValue,
                                                 "{CF2BE146-E51F-4F03-AAAD-B352867A8AE0}"_guid,
                                                 kXmlSerialize,
                                                 kClone,
                                                 kPersist,
                                                 kPersistStream,
                                                 kDocumentVersionSupportGen};
inline constexpr GUID kGPFieldGroup[] = {"{DC6412C9-AE28-4C8F-8CDF-509FF5B3F1E4}"_guid,
                                         "{5DAD368F-E628-4385-AD11-7FDB54CBE83F}"_guid,
                                         kXmlSerialize,
                                         kClone,
                                         kJsonObjectSerialize,
                                         kGpDescribe};
inline constexpr GUID kGPRelationshipClassKey[] = {"{7C2C531E-4882-40F5-BACE-323EF546D33C}"_guid,
                                                   kClone,
                                                   kXmlSerialize,
                                                   kJsonObjectSerialize,
                                                   kPersist,
                                                   kPersistStream};
inline constexpr GUID kGPSubtype[] = {"{60CC7230-E78D-4E22-B3C2-069E8FE8AC42}"_guid,
                                      "{47BCF0F3-E7AA-487F-8EC4-8CFFFC0F55A4}"_guid,
                                      kXmlSerialize,
                                      kClone,
                                      kPersist,
                                      kPersistStream,
                                      kJsonObjectSerialize};
inline constexpr GUID kGPSubtypeFieldInfo[] = {"{59EC9568-95CB-4E25-8078-4660F75366D8}"_guid, kXmlSerialize, kClone,
                                               kJsonObjectSerialize};
inline constexpr GUID kControllerMembership = "{AC1BD3A5-AA1D-4B24-BB64-0554D59AF1FD}"_guid;
inline constexpr GUID kGPGeometricNetworkMembership[] = {kControllerMembership,
                                                         "{D012D66D-49F4-409E-BF48-1DA710A8D414}"_guid,
                                                         kXmlSerialize,
                                                         kClone,
                                                         kPersist,
                                                         kPersistStream,
                                                         kJsonObjectSerialize};
inline constexpr GUID kGPTopologyMembership[] = {kControllerMembership,
                                                 "{E8D97CAE-9362-4E48-AA85-ABA1D8FD628D}"_guid,
                                                 kXmlSerialize,
                                                 kClone,
                                                 kPersist,
                                                 kPersistStream,
                                                 kJsonObjectSerialize};
inline constexpr GUID kGPRangeDomain2[] = {kGpValue,
                                           "{1060AB89-DC4A-4A63-AE01-E1F2DA1DE886}"_guid,
                                           "{2FDA4582-1973-430C-916E-C732A6AD45EB}"_guid,
                                           "{E5FD9A61-A3A4-46A5-A72D-DB8F585201A6}"_guid,
                                           kPersistStream,
                                           kPersist,
                                           kClone,
                                           kXmlSerialize,
                                           kDocumentVersionSupportGen,
                                           kJsonObjectSerialize};
inline constexpr GUID kGPCodedValueDomain2[] = {kGpValue,
                                                "{1060AB89-DC4A-4A63-AE01-E1F2DA1DE886}"_guid,
                                                "{2FDA4582-1973-430C-916E-C732A6AD45EB}"_guid,
                                                "{4BC49489-93A3-4945-9C24-E3E1BCA04664}"_guid,
                                                kPersistStream,
                                                kPersist,
                                                kClone,
                                                kXmlSerialize,
                                                kDocumentVersionSupportGen,
                                                kJsonObjectSerialize};
inline constexpr GUID kGPFieldInfoEx[] = {kGpValue,
                                          "{91A1D610-715F-4E5F-A2B4-41889B632951}"_guid,
                                          kXmlSerialize,
                                          kClone,
                                          kPersist,
                                          kPersistStream,
                                          kDocumentVersionSupportGen,
                                          kJsonObjectSerialize};
inline constexpr GUID kGPMessage[] = {"{93D8ACCB-3A6E-4FA2-B283-197EE5D0E334}"_guid,
                                      "{ED4B67F0-B72B-42F7-B033-BD62C8ED163F}"_guid,
                                      kClone,
                                      kPersistStream,
                                      kPersist,
                                      kXmlSerialize};
inline constexpr GUID kGPMessages[] = {"{93D8ACCB-3A6E-4FA2-B283-197EE5D0E334}"_guid,
                                       "{0696AA9D-C26B-4A3E-89B7-3763EA11F16C}"_guid,
                                       kClone,
                                       kPersistStream,
                                       kPersist,
                                       kXmlSerialize,
                                       "{920E0F23-6E46-48BB-B0F5-38B5A1C71FB1}"_guid,
                                       "{BDAA1394-C102-490E-A03E-0AD81FBAED21}"_guid};
inline constexpr GUID kGPMessageManager[] = {"{A440EC5F-34B5-45B3-BCD1-AE631CF84214}"_guid,
                                             "{295DEB3C-8856-4AC5-8D1A-24C93E82A341}"_guid};
inline constexpr GUID kNames[] = {"{206216C9-7253-4A4D-92DD-60329FD9D792}"_guid,
                                  kXmlSerialize,
                                  kJsonObjectSerialize,
                                  kClone,
                                  kPersist,
                                  kPersistStream};
inline constexpr GUID kDataElementHelper[] = {"{11DE55F8-84D3-4B69-B157-A1D969859FC2}"_guid,
                                              "{3E7C4F14-E1E1-4132-AD45-47B10514BB3B}"_guid};
inline constexpr GUID kDEGdbUtilities[] = {
    "{BD65B611-AA51-462F-A11A-B0BA223D9E9C}"_guid, "{BD65B611-AA51-462F-A11A-B0BA223D9E9E}"_guid,
    "{2B25D87B-2D96-4034-8181-9330C21BCD4C}"_guid, "{97B89147-A3ED-4F4D-9FE3-38D08BD599EA}"_guid};
inline constexpr GUID kDEBrowseOptions[] = {"{25E52C75-56A2-4631-9CA3-2DE46103EBFB}"_guid,
                                            kXmlSerialize,
                                            kPersist,
                                            kPersistStream,
                                            kDocumentVersionSupportGen,
                                            kXmlVersionSupport};
inline constexpr GUID kDEQualifier[] = {"{43D4528B-764A-422B-B893-37590DFF6CF7}"_guid};
inline constexpr GUID kDEMapper[] = {"{EEFC1AA9-004C-4BC1-AD0F-B6D767EC2ABB}"_guid,
                                     "{3F42F9C5-4A08-4F47-AFE3-58BAB0C99534}"_guid};
inline constexpr GUID kGPReplicaDataset[] = {kGpValue,
                                             "{7B913E1B-4DE7-4D37-82FC-81E458964CD6}"_guid,
                                             "{A2FF6696-842F-442D-A5B4-03985379A578}"_guid,
                                             kXmlSerialize,
                                             kPersistStream,
                                             kPersist,
                                             kDocumentVersionSupport,
                                             kXmlVersionSupport,
                                             "{93AAC4C6-B832-4C42-A2B8-2BE445E423C4}"_guid,
                                             "{2B6A5C0E-91F9-41D3-92F1-137FEFCC7C93}"_guid};
inline constexpr GUID kGPSyncDataset[] = {kGpValue,           "{3F205918-B0B9-48D2-9140-854BD7877201}"_guid,
                                          kXmlSerialize,      kPersist,
                                          kPersistStream,     kDocumentVersionSupport,
                                          kXmlVersionSupport, "{93AAC4C6-B832-4C42-A2B8-2BE445E423C4}"_guid};
inline constexpr GUID kGPSyncReplica[] = {kGpValue,           "{BDE719BE-0FC6-4FC1-9A6E-9D3E84B1897E}"_guid,
                                          kXmlSerialize,      kPersist,
                                          kPersistStream,     kDocumentVersionSupport,
                                          kXmlVersionSupport, "{BCD9CFC7-3C96-48C5-ABE6-91029A4B94F2}"_guid};
inline constexpr GUID kGPReplica[] = {kGpValue,
                                      "{A64E67F0-91D2-4B3F-8553-BC9F641CBC37}"_guid,
                                      "{8F62B35A-0821-4B11-92EE-F5A8253B40B6}"_guid,
                                      "{673E678C-F9F1-45E5-AA50-3D7A1DF5A116}"_guid,
                                      kXmlSerialize,
                                      kPersistStream,
                                      kPersist,
                                      kDocumentVersionSupport,
                                      kXmlVersionSupport,
                                      "{BCD9CFC7-3C96-48C5-ABE6-91029A4B94F2}"_guid};
inline constexpr GUID kGPReplicaDescription[] = {kGpValue,
                                                 "{3B8093A8-C4AE-4D76-81ED-98E1CF1B8426}"_guid,
                                                 "{76FAC34B-026F-473A-83A8-183550F3A7E7}"_guid,
                                                 kXmlSerialize,
                                                 kPersistStream,
                                                 kPersist,
                                                 "{59C39628-E9B6-4EE5-9CFE-DDC7B44E8717}"_guid,
                                                 kDocumentVersionSupport,
                                                 kXmlVersionSupport,
                                                 "{E7C7F742-48B9-499B-A34E-17E5E8325A8F}"_guid,
                                                 "{BCD9CFC7-3C96-48C5-ABE6-91029A4B94F2}"_guid};
inline constexpr GUID kGPReplicaOptions[] = {"{F3101F64-9991-4A37-8B2F-0512CAEF4772}"_guid,
                                             "{82513D22-0EDF-42B4-B63E-FB867574A5C4}"_guid,
                                             kXmlSerialize,
                                             kPersist,
                                             kPersistStream,
                                             kDocumentVersionSupport,
                                             kXmlVersionSupport,
                                             "{5A9736AB-A420-4DDC-AAB5-FA20A6FBB965}"_guid};
inline constexpr GUID kResultPortionInfo[] = {"{DB5E4E17-E15F-4EB1-A600-75E66376159C}"_guid,
                                              kPersistStream,
                                              kPersist,
                                              kXmlSerialize,
                                              kDocumentVersionSupport,
                                              kXmlVersionSupport};
inline constexpr GUID kGPPreplannedMapAreaInfo[] = {"{BCE5C1DD-73B5-4750-B35F-1CC0C5C499CF}"_guid};
inline constexpr GUID kGPPreplannedMapAreaUpdateInfo[] = {"{569B81F5-8C52-460A-B321-023E22BFE342}"_guid};
inline constexpr GUID kGPSequence[] = {"{A7E9A4F8-A7E6-4E57-B484-43516860BE90}"_guid, kXmlSerialize, kClone,
                                       kJsonObjectSerialize, kGpDescribe};

// A typed collection answers its own interface, then the same eight.
template <GUID kCollection>
inline constexpr GUID kTypedCollection[] = {kCollection,
                                            kXmlSerialize,
                                            kJsonArraySerialize,
                                            kDocumentVersionSupport,
                                            kXmlVersionSupport,
                                            kXmlObjectArrayImpl,
                                            kPersistStream,
                                            kPersist,
                                            kClone};

// Data elements and their data types.
inline constexpr GUID kDETable = "{D7FCBB04-8E59-4FFB-9EE5-EC670AA892E0}"_guid;
inline constexpr GUID kDETableInfo = "{D4295E4E-01DE-4C31-96C0-1CEE76118616}"_guid;
inline constexpr GUID kDEDelayLoadIndex = "{333F6846-CE73-4BF5-ADA4-81FF2880968B}"_guid;
inline constexpr GUID kDEGdbTables[] = {
    "{F35FE0CF-D9FC-4172-81F8-20CE5A553AB1}"_guid, "{94BCAE52-2F1C-416D-835B-B206DA11F69B}"_guid,
    "{247DEB0C-3809-4949-8FFF-715F27CBC97A}"_guid, "{B199A821-BAA9-4CAD-8466-1AEAA473AD13}"_guid,
    "{8BF14C8F-7264-482A-99CE-5E2A75C8E7EE}"_guid, "{00D995C9-1B85-4E23-ADD2-162F887F3FF3}"_guid,
    "{15E8B324-175A-4F61-ACD7-7ECFE75007B0}"_guid};
inline constexpr GUID kDEEditorTracking = "{E80995A9-FF03-43E6-A4A7-DC263E681565}"_guid;
inline constexpr GUID kDEDatasets[] = {
    "{29FBED10-A332-11D5-931B-0080C71A3226}"_guid, "{90532B92-762B-4D10-B2A7-C42C852991AD}"_guid,
    "{90532B92-762B-4D10-B2A7-C420852991AD}"_guid, "{FDF3EE57-C109-41AE-86B7-91C0CA5011F2}"_guid};
inline constexpr GUID kDataElement = "{E2C87DF0-33D9-4A47-9B67-FA54B2FD7966}"_guid;
inline constexpr GUID kDataElementImpl = "{8A0EDD7A-516E-4615-A613-8A36C65145E8}"_guid;
inline constexpr GUID kDEFieldFiltering = "{787F6846-CE73-4BF5-ADA4-81FF2880968B}"_guid;
inline constexpr GUID kMetadata = "{5DE04A82-24E4-11D3-A641-0008C7D3AE50}"_guid;
inline constexpr GUID kGeodatabaseVersionSupport = "{43D4528B-764A-422B-B893-37590DFF6CEE}"_guid;
inline constexpr GUID kDETableContingentValues = "{E6AD963A-82F1-42C6-BA04-420D55D7CFB1}"_guid;
inline constexpr GUID kDEFeatureClasses[] = {
    "{2C944211-D17C-45F4-89DA-AB37E95E6411}"_guid, "{1FFD96A0-1158-4FB1-9081-1E8F0F801761}"_guid,
    "{4C9CFB34-F815-4D29-8940-C49C459C1368}"_guid, "{61568101-96ED-4254-B6D5-FA6C7B7E2572}"_guid};
inline constexpr GUID kDEGeoDataset = "{5ED64E50-A2F2-11D5-931B-0080C71A3226}"_guid;
inline constexpr GUID kDEFeatureClassBaseImpl = "{E67F62EF-38BB-4490-9D51-EE49DEB59B61}"_guid;
inline constexpr GUID kDEFeatureDataset = "{0111D945-785C-4E4D-88FB-BF925644A959}"_guid;
inline constexpr GUID kDataElementType = "{4926A958-7885-484C-811B-2C8B12B0C1A2}"_guid;
inline constexpr GUID kGxFilterInfo = "{691BE63C-024F-4958-8F9B-D8252342E915}"_guid;
inline constexpr GUID kGPDataType = "{172A93A9-AFC1-432D-8F04-54B7309BA432}"_guid;
inline constexpr GUID kDEDatasetType = "{2EA85780-A626-11D5-931D-0080C71A3226}"_guid;
inline constexpr GUID kDEGeoDatasetType = "{264D4C00-A628-11D5-931D-0080C71A3226}"_guid;
inline constexpr GUID kDETableType = "{694B287C-7297-4B99-BB59-C2DFAF48F6A0}"_guid;
inline constexpr GUID kDEFeatureClassType = "{47A096BB-F338-428A-A403-FF6E8DE9EF94}"_guid;
inline constexpr GUID kDEFeatureDatasetType = "{BA97439E-9387-49F7-A43B-88ABB81CE0C0}"_guid;
inline constexpr GUID kDERelationshipClasses[] = {"{DA5F6014-AFE5-4F1B-9E9C-BA117CD4E594}"_guid,
                                                  "{AED8F280-FE0E-4B19-9C2A-1A227CD72EEC}"_guid,
                                                  "{0DAD2C92-4F9A-46C8-948E-2CA31A1BE850}"_guid};
inline constexpr GUID kDERelationshipClassType = "{294E86C0-B012-4C11-9BD7-2DB0C2BBE637}"_guid;
inline constexpr GUID kDEGeometricNetworks[] = {"{ACDBE3C0-E303-43E1-8038-8B391692F267}"_guid,
                                                "{4169EF6E-9E94-45C2-AF70-509A62A0D1EC}"_guid};
inline constexpr GUID kGPLogicalNetworkImpl = "{CDBF17E6-AC7F-4795-A99C-099D638CC0E2}"_guid;
inline constexpr GUID kDETopologies[] = {"{2F5817AB-5C2F-4250-B515-D2BDCDB5FA84}"_guid,
                                         "{E7CB1457-60F6-4D07-836C-ABF5E21EA12F}"_guid};
inline constexpr GUID kDETopologyType = "{924FD381-F8F0-45C5-AAEA-34F2959770E6}"_guid;
inline constexpr GUID kDEGeometricNetworkType = "{B4789B1D-FC20-446B-9A84-964491C6F6BA}"_guid;

#define TALD_GDB_TABLES \
  kDEGdbTables[0], kDEGdbTables[1], kDEGdbTables[2], kDEGdbTables[3], kDEGdbTables[4], kDEGdbTables[5], kDEGdbTables[6]
#define TALD_DATASETS kDEDatasets[0], kDEDatasets[1], kDEDatasets[2], kDEDatasets[3]
#define TALD_FEATURE_CLASSES kDEFeatureClasses[0], kDEFeatureClasses[1], kDEFeatureClasses[2], kDEFeatureClasses[3]

inline constexpr GUID kDEFeatureClassIids[] = {TALD_FEATURE_CLASSES,
                                               kDEGeoDataset,
                                               kDETable,
                                               kDETableInfo,
                                               kDEDelayLoadIndex,
                                               TALD_GDB_TABLES,
                                               kDEEditorTracking,
                                               TALD_DATASETS,
                                               kDataElement,
                                               kDataElementImpl,
                                               kDEFieldFiltering,
                                               kMetadata,
                                               kGpValue,
                                               kGpDescribe,
                                               kXmlSerialize,
                                               kClone,
                                               kPersistStream,
                                               kPersist,
                                               kGeodatabaseVersionSupport,
                                               kJsonObjectSerialize,
                                               kDETableContingentValues,
                                               kDEFeatureClassBaseImpl};
inline constexpr GUID kDEFeatureClassInfoIids[] = {TALD_FEATURE_CLASSES,
                                                   kDEGeoDataset,
                                                   kDETable,
                                                   kDETableInfo,
                                                   TALD_GDB_TABLES,
                                                   kDEEditorTracking,
                                                   TALD_DATASETS,
                                                   kDataElement,
                                                   kDataElementImpl,
                                                   kDEFieldFiltering,
                                                   kMetadata,
                                                   kGpValue,
                                                   kGpDescribe,
                                                   kXmlSerialize,
                                                   kClone,
                                                   kPersistStream,
                                                   kPersist,
                                                   kGeodatabaseVersionSupport,
                                                   kDocumentVersionSupportGen,
                                                   kJsonObjectSerialize,
                                                   kDEFeatureClassBaseImpl};
inline constexpr GUID kDEFeatureClassTypeIids[] = {kDEFeatureClassType, kDEGeoDatasetType, kDETableType, kDEDatasetType,
                                                   kDataElementType,    kGxFilterInfo,     kGPDataType,  kClone};
inline constexpr GUID kDETableIids[] = {kDETable,
                                        kDETableInfo,
                                        kDEDelayLoadIndex,
                                        TALD_GDB_TABLES,
                                        kDEEditorTracking,
                                        TALD_DATASETS,
                                        kDataElement,
                                        kDataElementImpl,
                                        kDEFieldFiltering,
                                        kMetadata,
                                        kGpValue,
                                        kGpDescribe,
                                        kXmlSerialize,
                                        kClone,
                                        kPersistStream,
                                        kPersist,
                                        kGeodatabaseVersionSupport,
                                        kDocumentVersionSupportGen,
                                        kJsonObjectSerialize,
                                        kDETableContingentValues};
inline constexpr GUID kDETableInfoIids[] = {kDETable,
                                            kDETableInfo,
                                            TALD_GDB_TABLES,
                                            kDEEditorTracking,
                                            TALD_DATASETS,
                                            kDataElement,
                                            kDataElementImpl,
                                            kDEFieldFiltering,
                                            kMetadata,
                                            kGpValue,
                                            kGpDescribe,
                                            kXmlSerialize,
                                            kClone,
                                            kPersistStream,
                                            kPersist,
                                            kGeodatabaseVersionSupport,
                                            kDocumentVersionSupportGen};
inline constexpr GUID kDERelationshipClassIids[] = {kDERelationshipClasses[0],
                                                    kDERelationshipClasses[1],
                                                    kDERelationshipClasses[2],
                                                    kDETable,
                                                    kDETableInfo,
                                                    kDEDelayLoadIndex,
                                                    TALD_GDB_TABLES,
                                                    kDataElement,
                                                    kDataElementImpl,
                                                    TALD_DATASETS,
                                                    kMetadata,
                                                    kGpValue,
                                                    kGpDescribe,
                                                    kXmlSerialize,
                                                    kJsonObjectSerialize,
                                                    kClone,
                                                    kPersistStream,
                                                    kPersist,
                                                    kDocumentVersionSupportGen,
                                                    kGeodatabaseVersionSupport,
                                                    kDEEditorTracking};
inline constexpr GUID kDERelationshipClassInfoIids[] = {kDERelationshipClasses[0],
                                                        kDERelationshipClasses[1],
                                                        kDERelationshipClasses[2],
                                                        kDETable,
                                                        kDETableInfo,
                                                        TALD_GDB_TABLES,
                                                        kDataElement,
                                                        kDataElementImpl,
                                                        TALD_DATASETS,
                                                        kMetadata,
                                                        kGpValue,
                                                        kGpDescribe,
                                                        kXmlSerialize,
                                                        kClone,
                                                        kPersistStream,
                                                        kPersist,
                                                        kGeodatabaseVersionSupport,
                                                        kDocumentVersionSupportGen,
                                                        kDEEditorTracking};
inline constexpr GUID kDERelationshipClassTypeIids[] = {
    kDERelationshipClassType, kDETableType, kDataElementType, kDEDatasetType, kGxFilterInfo, kGPDataType, kClone};
inline constexpr GUID kDEGeometricNetworkIids[] = {kDEGeometricNetworks[0],
                                                   kDEGeometricNetworks[1],
                                                   kGPLogicalNetworkImpl,
                                                   kDEGeoDataset,
                                                   kDEDatasets[0],
                                                   kDEDatasets[1],
                                                   kDEDatasets[2],
                                                   kDataElement,
                                                   kDataElementImpl,
                                                   kMetadata,
                                                   kGpValue,
                                                   kGpDescribe,
                                                   kXmlSerialize,
                                                   kClone,
                                                   kPersistStream,
                                                   kPersist,
                                                   kDocumentVersionSupportGen,
                                                   kGeodatabaseVersionSupport};
inline constexpr GUID kDEGeometricNetworkTypeIids[] = {
    kDEGeometricNetworkType, kDEGeoDatasetType, kDEDatasetType, kDataElementType, kGxFilterInfo, kGPDataType, kClone};
inline constexpr GUID kDETopologyIids[] = {kDETopologies[0],
                                           kDETopologies[1],
                                           kDEGeoDataset,
                                           kDEDatasets[0],
                                           kDEDatasets[1],
                                           kDEDatasets[2],
                                           kDataElement,
                                           kDataElementImpl,
                                           kMetadata,
                                           kGpValue,
                                           kGpDescribe,
                                           kXmlSerialize,
                                           kClone,
                                           kPersistStream,
                                           kPersist,
                                           kGeodatabaseVersionSupport,
                                           kDEEditorTracking,
                                           kJsonObjectSerialize};
inline constexpr GUID kDETopologyTypeIids[] = {kDETopologyType, kDEGeoDatasetType, kDEDatasetType, kDataElementType,
                                               kGxFilterInfo,   kGPDataType,       kClone};
inline constexpr GUID kDETableTypeIids[] = {kDETableType,  kDEDatasetType, kDataElementType,
                                            kGxFilterInfo, kGPDataType,    kClone};
inline constexpr GUID kDEFeatureDatasetIids[] = {kDEFeatureDataset,
                                                 kDEGeoDataset,
                                                 TALD_DATASETS,
                                                 kDataElement,
                                                 kDataElementImpl,
                                                 kMetadata,
                                                 kGpValue,
                                                 kGpDescribe,
                                                 kXmlSerialize,
                                                 kClone,
                                                 kPersistStream,
                                                 kPersist,
                                                 kGeodatabaseVersionSupport,
                                                 kJsonObjectSerialize};
inline constexpr GUID kDEFeatureDatasetTypeIids[] = {
    kDEFeatureDatasetType, kDEGeoDatasetType, kDEDatasetType, kDataElementType, kGxFilterInfo, kGPDataType, kClone};
inline constexpr GUID kDEWorkspaceIids[] = {"{C7B1FC10-308F-4FB5-890C-8B5293EAD096}"_guid,
                                            "{43C1D06B-0277-4B84-96F5-D4D3AB1173EA}"_guid,
                                            "{E9D1755A-01AF-43D7-9C6C-B10EF3E6B785}"_guid,
                                            "{C57BDF4C-6969-4ECE-ADA2-011DE8732DB8}"_guid,
                                            kDataElement,
                                            kDataElementImpl,
                                            kMetadata,
                                            kGpValue,
                                            kGpDescribe,
                                            kXmlSerialize,
                                            kJsonObjectSerialize,
                                            kClone,
                                            kPersist,
                                            kPersistStream,
                                            kDocumentVersionSupportGen,
                                            kXmlVersionSupport};
inline constexpr GUID kDEWorkspaceTypeIids[] = {"{D23FDD2B-1986-4359-AC2B-D7BF7D582C5E}"_guid, kDataElementType,
                                                kGxFilterInfo, kGPDataType, kClone};
inline constexpr GUID kDERasterBandIids[] = {"{6CB0DAF7-1E85-4822-850A-297F0FB76B1F}"_guid,
                                             "{638D8014-8901-47CF-BB50-5790F3CEF350}"_guid,
                                             kDEGeoDataset,
                                             kDETable,
                                             kDETableInfo,
                                             kDEDelayLoadIndex,
                                             kDEDatasets[0],
                                             kDEDatasets[1],
                                             kDEDatasets[2],
                                             kDataElement,
                                             kDataElementImpl,
                                             kMetadata,
                                             kGpValue,
                                             kGpDescribe,
                                             kXmlSerialize,
                                             kClone,
                                             kPersistStream,
                                             kPersist,
                                             kGeodatabaseVersionSupport};
inline constexpr GUID kDERasterBandTypeIids[] = {"{CD3998C0-A631-11D5-931D-0080C71A3226}"_guid,
                                                 kDEGeoDatasetType,
                                                 kDETableType,
                                                 kDEDatasetType,
                                                 kDataElementType,
                                                 kGxFilterInfo,
                                                 kGPDataType,
                                                 kClone};
inline constexpr GUID kDERasterDatasetIids[] = {"{533C75E5-7CA0-40B5-9B20-5F6C1D4B4019}"_guid,
                                                "{87B29FBF-ECD2-459A-BB5C-1B3FD49D767E}"_guid,
                                                "{7622A8D7-7D51-4192-8FC6-74A4E10C6F9E}"_guid,
                                                kDEGeoDataset,
                                                kDEDatasets[0],
                                                kDEDatasets[1],
                                                kDEDatasets[2],
                                                kDataElement,
                                                kDataElementImpl,
                                                kMetadata,
                                                kGpValue,
                                                kGpDescribe,
                                                kXmlSerialize,
                                                kClone,
                                                kPersistStream,
                                                kPersist,
                                                kGeodatabaseVersionSupport,
                                                "{0D529CCC-16B4-43DD-903C-72BA0806356C}"_guid};
inline constexpr GUID kDERasterDatasetTypeIids[] = {"{4A4A7C1E-7133-456B-85CF-47724861D8A3}"_guid,
                                                    kDEGeoDatasetType,
                                                    kDEDatasetType,
                                                    kDataElementType,
                                                    kGxFilterInfo,
                                                    kGPDataType,
                                                    kClone};
inline constexpr GUID kDERasterCatalog = "{8F9C9DC8-9AB1-49ED-B1CC-C6FBFDE09567}"_guid;
inline constexpr GUID kDERasterCatalogIids[] = {kDERasterCatalog,
                                                TALD_FEATURE_CLASSES,
                                                kDEGeoDataset,
                                                kDETable,
                                                kDETableInfo,
                                                kDEDelayLoadIndex,
                                                TALD_GDB_TABLES,
                                                kDEEditorTracking,
                                                kDEDatasets[0],
                                                kDEDatasets[1],
                                                kDEDatasets[2],
                                                kDataElement,
                                                kDataElementImpl,
                                                kMetadata,
                                                kGpValue,
                                                kGpDescribe,
                                                kXmlSerialize,
                                                kClone,
                                                kPersistStream,
                                                kPersist,
                                                kGeodatabaseVersionSupport,
                                                kDEFeatureClassBaseImpl};
inline constexpr GUID kDERasterCatalogInfoIids[] = {kDERasterCatalog,
                                                    TALD_FEATURE_CLASSES,
                                                    kDEGeoDataset,
                                                    kDETable,
                                                    kDETableInfo,
                                                    TALD_GDB_TABLES,
                                                    kDEEditorTracking,
                                                    kDEDatasets[0],
                                                    kDEDatasets[1],
                                                    kDEDatasets[2],
                                                    kDataElement,
                                                    kDataElementImpl,
                                                    kMetadata,
                                                    kGpValue,
                                                    kGpDescribe,
                                                    kXmlSerialize,
                                                    kClone,
                                                    kPersistStream,
                                                    kPersist,
                                                    kGeodatabaseVersionSupport,
                                                    kDocumentVersionSupportGen};
inline constexpr GUID kDERasterCatalogTypeIids[] = {"{D3A432E3-8922-4835-9D23-400ABE0D36F6}"_guid,
                                                    kDEFeatureClassType,
                                                    kDEGeoDatasetType,
                                                    kDETableType,
                                                    kDEDatasetType,
                                                    kDataElementType,
                                                    kGxFilterInfo,
                                                    kGPDataType,
                                                    kClone};

// The data-type factories and the name of a data type.
inline constexpr GUID kDataTypeFactoryIids[] = {"{1AFF0D88-E9B8-4571-8DF1-217DCAF48A50}"_guid};
inline constexpr GUID kGPDataTypeNameIids[] = {"{DF228952-8E0A-408E-9873-CE8341EF7D57}"_guid,
                                               "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                                               "{17A47938-E1ED-4D82-A1D1-D274465FCBC4}"_guid,
                                               kXmlSerialize,
                                               kPersistStream,
                                               kPersist};

// Server resources, the server connection and the catalog dataset.
inline constexpr GUID kDEServerObject = "{97FCF277-10A5-4DCD-B098-8A3934A258A1}"_guid;
inline constexpr GUID kDEServerObjectType = "{F0600029-8EE8-4ACC-8AE9-F7791572807F}"_guid;
template <GUID kMarker>
inline constexpr GUID kServerElement[] = {
    kMarker,           kDEServerObject, kDataElement, kDataElementImpl, kMetadata,      kGpValue,
    kGpDescribe,       kXmlSerialize,   kClone,       kPersist,         kPersistStream, kDocumentVersionSupportGen,
    kXmlVersionSupport};
template <GUID kMarker>
inline constexpr GUID kServerType[] = {kMarker,       kDEServerObjectType, kDataElementType,
                                       kGxFilterInfo, kGPDataType,         kClone};
inline constexpr GUID kDEServerConnectionIids[] = {"{668AFA47-33F8-4902-9737-72F01C5FC6C4}"_guid,
                                                   kDataElement,
                                                   kDataElementImpl,
                                                   kMetadata,
                                                   kGpValue,
                                                   kGpDescribe,
                                                   kXmlSerialize,
                                                   kClone,
                                                   kPersist,
                                                   kPersistStream,
                                                   kDocumentVersionSupportGen,
                                                   kXmlVersionSupport};
inline constexpr GUID kDEServerConnectionTypeIids[] = {"{9EABF516-88A8-4F31-9693-785F23D94A34}"_guid, kDataElementType,
                                                       kGxFilterInfo, kGPDataType, kClone};
inline constexpr GUID kDECatalogDatasetIids[] = {"{E34817DE-986C-41B2-A189-95B5F3B76817}"_guid,
                                                 kDataElement,
                                                 kDataElementImpl,
                                                 kDEDatasets[0],
                                                 kDEDatasets[1],
                                                 kDEDatasets[2],
                                                 kDEGeoDataset,
                                                 kMetadata,
                                                 kGpValue,
                                                 kXmlSerialize,
                                                 kPersist,
                                                 kPersistStream,
                                                 kClone,
                                                 kGpDescribe,
                                                 kGeodatabaseVersionSupport,
                                                 kDocumentVersionSupportGen};
#undef TALD_GDB_TABLES
#undef TALD_DATASETS
#undef TALD_FEATURE_CLASSES

// A value of the newest documents: the geoprocessing value, its own interface, then the same five.
template <GUID kOwn>
inline constexpr GUID kNewestValue[] = {
    kGpValue, kOwn, kXmlSerialize, kPersist, kPersistStream, kDocumentVersionSupport, kXmlVersionSupport};

// Interfaces that some class answers: a class must refuse those it doesn't list.
inline constexpr GUID kCommon[] = {kClone,
                                   kXmlSerialize,
                                   kJsonObjectSerialize,
                                   kGpDescribe,
                                   kGpValue,
                                   kPersist,
                                   kPersistStream,
                                   kDocumentVersionSupport,
                                   kDocumentVersionSupportGen,
                                   kXmlVersionSupport,
                                   kSupportErrorInfo,
                                   kDispatch,
                                   kDEDelayLoadIndex,
                                   kDETableContingentValues,
                                   kDEGeoDataset,
                                   kDEFeatureClassBaseImpl,
                                   kDEFeatureClassType,
                                   kDEGeoDatasetType,
                                   kJsonArraySerialize,
                                   kXmlObjectArrayImpl};
}  // namespace iids

inline constexpr ExpectedClass kVarnholtClasses[] = {
    {u"DEFeatureDataTypeFactory", "{64A3EBFB-6DEC-45DF-86A5-5BE541C5DBB6}"_guid, iids::kDataTypeFactoryIids,
     kSingleton | kDataTypeFactory},
    {u"DEServerDataTypeFactory", "{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}"_guid, iids::kDataTypeFactoryIids,
     kSingleton | kDataTypeFactory},
    {u"GPDataTypeName", "{960CB02A-8CAF-442B-ACF7-6B6256FC19F9}"_guid, iids::kGPDataTypeNameIids},
    {u"GPMessage", "{FD0BB2D3-6C4E-43AF-B084-A806A6C8E66E}"_guid, iids::kGPMessage},
    {u"GPMessages", "{6D59957C-EAD2-491B-963C-2C41FEB79C2F}"_guid, iids::kGPMessages},
    {u"GPMessageManager", "{E1A80771-862A-494B-8AED-6D9125F5AFAC}"_guid, iids::kGPMessageManager, kSingleton},
    {u"GPSubtype", "{741B5302-2917-4AAB-952A-DF5F0E019EB6}"_guid, iids::kGPSubtype},
    {u"GPSubtypeFieldInfo", "{F5351B60-2A69-4789-B36C-672FF6297718}"_guid, iids::kGPSubtypeFieldInfo},
    {u"GPAttributeRule", "{58C03C3B-853D-454F-8EE3-ADED64752CF5}"_guid, iids::kGPAttributeRule},
    {u"GPRelationshipClassKey", "{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid, iids::kGPRelationshipClassKey},
    {u"GPGeometricNetworkMembership", "{7EE891D6-6ACD-4687-9BF4-FCE49FC47157}"_guid,
     iids::kGPGeometricNetworkMembership},
    {u"GPTopologyMembership", "{5DA78FF6-546B-4AF0-84B8-50B68484D9D5}"_guid, iids::kGPTopologyMembership},
    {u"GPFieldInfoEx", "{4BC6F3FB-4666-425D-BBB5-F09BE77A4E5E}"_guid, iids::kGPFieldInfoEx},
    {u"Names", "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid, iids::kNames},
    {u"EditingTemplate", "{776FA8E9-0974-4C4E-948E-2E2C2A0E84D9}"_guid, iids::kEditingTemplate, kFormsNotImplemented},
    {u"DataElementHelper", "{52865BC9-81C0-4AEC-B339-047C0A6CB425}"_guid, iids::kDataElementHelper},
    {u"DEBrowseOptions", "{0592F426-4F2C-4016-ADC7-0A84ED2E1BC0}"_guid, iids::kDEBrowseOptions},
    {u"DEGdbUtilities", "{48F71B4D-72CE-42AA-A45C-5C180F6E78E8}"_guid, iids::kDEGdbUtilities, kSingleton},
    {u"WorkspaceDefinition", "{BADE4285-63ED-495C-AC57-435DD4687B31}"_guid, iids::kWorkspaceDefinition},
    {u"DEQualifier", "{14D31324-EF5A-49CD-BB18-8F679E4829B1}"_guid, iids::kDEQualifier},
    {u"DEMapper", "{33A0A35C-4DDA-431B-878A-21761C3A353D}"_guid, iids::kDEMapper},
    {u"DataElements", "{796A16FE-2F8F-4971-B14B-E42F041F6703}"_guid,
     iids::kTypedCollection<"{98252E86-5228-4BCE-8034-E07E0B2EBA94}"_guid>},
    {u"GPVersionInfos", "{A3003C8D-E092-4BE7-AB7D-AE5CCB94DA84}"_guid,
     iids::kTypedCollection<"{96CD2DFF-41C3-4D2C-9619-0A96E21AE341}"_guid>},
    {u"GPReplica", "{E5524DFC-66E0-49B0-88E7-094040C98F74}"_guid, iids::kGPReplica},
    {u"GPReplicas", "{CE61437F-0CAE-4148-AF5B-CD8832213CF1}"_guid,
     iids::kTypedCollection<"{12AE744E-EB1D-46F5-8E94-650EA55BC9F9}"_guid>},
    {u"GPReplicaDataset", "{72477E3C-85CE-49DE-AA3E-5D55909C22EA}"_guid, iids::kGPReplicaDataset},
    {u"GPReplicaDescription", "{F163839A-58B8-45B9-93AD-88803E0FA50F}"_guid, iids::kGPReplicaDescription},
    {u"GPReplicaDatasets", "{FC68EC62-CDA0-4497-9977-B45820268A43}"_guid,
     iids::kTypedCollection<"{871E789A-BB4D-4CF6-822E-6B6BEFA4E76E}"_guid>},
    {u"GPReplicaOptions", "{5F18882D-8E9E-4A36-B566-071EE728298A}"_guid, iids::kGPReplicaOptions},
    {u"GPSyncReplica", "{D9005BC6-4041-4688-9671-99F2214CB7B4}"_guid, iids::kGPSyncReplica},
    {u"GPSyncReplicas", "{3F75AB9E-34C6-45A3-9468-18CD840990B5}"_guid,
     iids::kTypedCollection<"{1B1C3C78-9E65-4D5C-AEB7-73B047D795B3}"_guid>},
    {u"GPSyncDataset", "{BD36DB40-DCC5-4C14-9FE5-FD77B641F1FF}"_guid, iids::kGPSyncDataset},
    {u"GPSyncDatasets", "{2C4B9C15-AE10-43CE-866E-2C97B42BCC97}"_guid,
     iids::kTypedCollection<"{3BDD5E0F-861D-4211-B9CE-E055F0EDA316}"_guid>},
    {u"GPVersionInfo", "{4FF43CDC-CBF0-4ECF-A31B-6B80433AD46D}"_guid, iids::kGPVersionInfo},
    {u"ResultPortionInfo", "{EF14FD40-8890-4674-9941-D00EB91B0E44}"_guid, iids::kResultPortionInfo},
    {u"GPHistoricalMarker", "{177BAF01-FF42-4E08-B1E9-866C4E61CD1E}"_guid, iids::kGPHistoricalMarker},
    {u"GPWorkspaceExtension", "{8B233DBE-0591-459B-BFD1-468D2DB5267D}"_guid, iids::kGPWorkspaceExtension},
    {u"GPGenerateGeodatabaseParams", "{75C85E76-B3DF-4D03-A228-AEEAD620BC2B}"_guid,
     iids::kNewestValue<"{CFA84BFD-639B-444F-8155-4C867E2BB516}"_guid>},
    {u"GPSyncGeodatabaseParams", "{9B0F7CB1-3C29-4CF0-8238-FA842D5E3DA0}"_guid,
     iids::kNewestValue<"{2A1C978D-3DF0-4242-860B-F217E70427B4}"_guid>},
    {u"GPGenerateLayerOption", "{F9143262-209C-4A89-A40C-C18319747371}"_guid,
     iids::kNewestValue<"{299FB4E6-FC59-42B3-942D-00D996B9477A}"_guid>},
    {u"GPSyncLayerOption", "{FC49B275-5A7A-46EF-9088-5F71624B1E12}"_guid,
     iids::kNewestValue<"{C365FB8C-8F5C-4354-80FC-E37424324925}"_guid>},
    {u"GPGenerateLayerOptions", "{7831CCA2-5C58-4A36-8CF1-E1EEC2F9467A}"_guid,
     iids::kTypedCollection<"{6EDD7CFA-922E-4D60-9217-7976330C33CD}"_guid>},
    {u"GPSyncLayerOptions", "{2D97F821-2E60-4998-8A12-35D2C94F577E}"_guid,
     iids::kTypedCollection<"{182281C8-6C23-4F93-8125-33C9838C6348}"_guid>},
    {u"GPPreplannedMapAreaInfo", "{91C35339-C59F-4903-908F-F3D0BC87810A}"_guid, iids::kGPPreplannedMapAreaInfo},
    {u"GPPreplannedMapAreaUpdateInfo", "{89EBD004-0154-4487-898C-FE84E5300CEB}"_guid,
     iids::kGPPreplannedMapAreaUpdateInfo},
    {u"GPFieldGroup", "{EBED7805-93C6-4920-9B77-F835263AA134}"_guid, iids::kGPFieldGroup},
    {u"GPSequence", "{494FA471-5565-4829-85CA-EAB13999A3E7}"_guid, iids::kGPSequence},
    {u"GPRangeDomain2", "{2BFAEDBF-D251-452F-B39D-5C7A9D318478}"_guid, iids::kGPRangeDomain2},
    {u"GPCodedValueDomain2", "{83B0AAE8-01AC-4C74-949C-DCB8C2BBD629}"_guid, iids::kGPCodedValueDomain2},
    {u"DEFeatureClass", "{00BB7F40-3E51-4864-A66C-7F0C8EE9A842}"_guid, iids::kDEFeatureClassIids},
    {u"DEFeatureClassInfo", "{A735FC17-D50D-4D63-AA98-45E7C598CEC3}"_guid, iids::kDEFeatureClassInfoIids},
    {u"DEFeatureClassType", "{E87C2F50-7758-4A34-BD92-D66BEB2DF03E}"_guid, iids::kDEFeatureClassTypeIids},
    {u"DETable", "{9C8405DB-BB87-4BD6-932D-7FFB35B04BA0}"_guid, iids::kDETableIids},
    {u"DETableInfo", "{3D44C434-B67C-4FD0-A7C9-A20685AB6795}"_guid, iids::kDETableInfoIids},
    {u"DETableType", "{D19DD6FC-2460-42C0-9197-5D2E840AC485}"_guid, iids::kDETableTypeIids},
    {u"DEFeatureDataset", "{6AC619FE-191F-432D-B1A3-28CE85A591AF}"_guid, iids::kDEFeatureDatasetIids},
    {u"DEFeatureDatasetType", "{B073022C-969E-4E42-BCB4-8CE637CA2332}"_guid, iids::kDEFeatureDatasetTypeIids},
    {u"DEGeometricNetwork", "{FE68BA8C-935D-4F6F-80D5-7957F8DBEFDF}"_guid, iids::kDEGeometricNetworkIids},
    {u"DEGeometricNetworkType", "{D2BA94EF-A424-4FCF-A6D2-5015A1B2080E}"_guid, iids::kDEGeometricNetworkTypeIids},
    {u"DETopology", "{ACC4637D-D5E0-47D5-ABCD-9F25AB326E6F}"_guid, iids::kDETopologyIids},
    {u"DETopologyType", "{4C008436-C283-408F-B5F9-F6804C7E3635}"_guid, iids::kDETopologyTypeIids},
    {u"DERelationshipClass", "{D41F5487-6B16-42FD-AB61-63A55B519B71}"_guid, iids::kDERelationshipClassIids},
    {u"DERelationshipClassInfo", "{3128F0B6-517E-4AA3-A222-20441F2CB302}"_guid, iids::kDERelationshipClassInfoIids},
    {u"DERelationshipClassType", "{7693BF47-9E32-40A3-B643-0B093C2A6CFC}"_guid, iids::kDERelationshipClassTypeIids},
    {u"DEWorkspace", "{2127AF36-CAE1-427E-B1A8-BF0F1AD19F6E}"_guid, iids::kDEWorkspaceIids},
    {u"DEWorkspaceType", "{DE546F38-3266-48D2-BFE8-61FA0BAEF5D1}"_guid, iids::kDEWorkspaceTypeIids},
    {u"DERasterBand", "{37C63B33-C7D6-4311-91D5-9E98A2A0E39A}"_guid, iids::kDERasterBandIids},
    {u"DERasterBandType", "{14114930-A62A-11D5-931D-0080C71A3226}"_guid, iids::kDERasterBandTypeIids},
    {u"DERasterDataset", "{8295BB68-F200-4CA6-803F-979952D732BD}"_guid, iids::kDERasterDatasetIids},
    {u"DERasterDatasetType", "{71414275-578C-466D-B0BE-699747D0D502}"_guid, iids::kDERasterDatasetTypeIids},
    {u"DERasterCatalog", "{80207192-7CE8-4D06-9542-763E78518FFB}"_guid, iids::kDERasterCatalogIids},
    {u"DERasterCatalogInfo", "{6B445CE3-EB63-4296-9A11-E6E1D1C05200}"_guid, iids::kDERasterCatalogInfoIids},
    {u"DERasterCatalogType", "{46EE5B40-1292-4C56-B27C-A1F6DFBC0287}"_guid, iids::kDERasterCatalogTypeIids},
    {u"DEGeoDataServer", "{D6E941E4-9EF4-438D-AE31-2FB082A2814D}"_guid,
     iids::kServerElement<"{D8DE3B6C-8231-43CA-A442-D6536B755B3F}"_guid>},
    {u"DEGeoDataServerType", "{64FF9C15-FC3F-40FE-B311-765B801F08AB}"_guid,
     iids::kServerType<"{878BA0F9-A1B9-4D80-9F50-B8E5C9071B24}"_guid>},
    {u"DEMapServer", "{69D74387-7684-458E-84A3-BD9E013669C0}"_guid,
     iids::kServerElement<"{1EA10704-31F3-4106-B8CA-CD30773FBD13}"_guid>},
    {u"DEMapServerType", "{0AC3C41D-FEF8-4DE7-A3A3-7E0E5FDDBF76}"_guid,
     iids::kServerType<"{9904715E-E833-45BE-9259-21E2278EAB13}"_guid>},
    {u"DEGlobeServer", "{9ADF8E53-B3FC-4348-B0C1-27BF1A5F5F39}"_guid,
     iids::kServerElement<"{37F862C8-BD6C-4840-A0E9-5F0B5CAADBBD}"_guid>},
    {u"DEGlobeServerType", "{7EF7D3E7-D2EE-4B19-AF27-56DDEE7E0B14}"_guid,
     iids::kServerType<"{DC951E00-7D11-4BCF-8D9B-B9B861354DAB}"_guid>},
    {u"DEGPServer", "{A8177ADA-390D-420C-A433-EE67DD2E8638}"_guid,
     iids::kServerElement<"{10612C92-49BE-43B1-907D-81661A62DCB6}"_guid>},
    {u"DEGeometryServer", "{1388334D-11A5-4BC0-8C5E-77F8123DA43B}"_guid,
     iids::kServerElement<"{CE77B268-A9F3-4454-8B91-9B24BCE35448}"_guid>},
    {u"DEGPServerType", "{8A479029-0746-4A99-B443-BBF390F82E0C}"_guid,
     iids::kServerType<"{A287264F-E612-4E00-B0BF-12FBA71A4F90}"_guid>},
    {u"DEServerConnection", "{887D4940-9343-42A3-8C8F-5C41D4DCFAFD}"_guid, iids::kDEServerConnectionIids},
    {u"DEServerConnectionType", "{0E88A630-36B2-4623-9A54-A1CF4D654D63}"_guid, iids::kDEServerConnectionTypeIids},
    {u"DECatalogDataset", "{74549FCD-9FEA-480F-A974-AE003684564D}"_guid, iids::kDECatalogDatasetIids},
};

// The host's geodatabase objects, in its table's order.
namespace iids {
// A value object answers its own interfaces, then its copy and its three stored forms.
template <GUID... Own>
inline constexpr GUID kHostValue[] = {Own..., kClone, kPersistStream, kPersist, kXmlSerialize, kJsonObjectSerialize};
inline constexpr GUID kHostDataType[] = {"{172A93A9-AFC1-432D-8F04-54B7309BA432}"_guid, kClone};
inline constexpr GUID kHostBrowseFilter[] = {"{EDA1CBEB-1C2A-48B2-A70F-FB7C450087EE}"_guid};
inline constexpr GUID kInMemoryWorkspaceFactory[] = {"{F323D9ED-55F6-4D8E-A335-A3F585210323}"_guid,
                                                     "{AB48FA3B-B367-477A-A5FF-78ABAF15E2D9}"_guid};
inline constexpr GUID kRasterElementProvider[] = {"{52469F9D-77E1-459F-89D0-D400B2E2495D}"_guid};
}  // namespace iids

inline constexpr ExpectedClass kHostGeodatabaseClasses[] = {
    {u"Field", "{CB2A72B9-91B6-4E21-8D22-6490CC0D077A}"_guid,
     iids::kHostValue<"{ECF5D743-2235-4BEE-84C0-261A63F6E5AA}"_guid, "{300AA631-B207-11D0-BECA-00805F7C4268}"_guid,
                      "{3B425887-6D0C-4C4F-A4F3-8119FAFC236A}"_guid, "{3295F34C-FC6C-45F3-9CE8-4908E744B61D}"_guid,
                      "{A61FB483-94D6-4B3D-9721-D17538E3220B}"_guid, "{F22B88D1-6347-4102-AB0D-A786731C7E62}"_guid,
                      "{92EE08B6-C757-4178-803C-67CD665AC801}"_guid>,
     kHostClass},
    {u"Fields", "{1402BD56-E18C-4FF5-822F-05B4A88BB650}"_guid,
     iids::kHostValue<"{6B2072E3-23F7-11D1-89D8-006097AFF44E}"_guid, "{28A5A557-9714-4FCE-B4C1-8B5D48B72C21}"_guid>,
     kHostClass},
    {u"Index", "{C98D47F7-1706-4767-9D7C-9D7A936AE358}"_guid,
     iids::kHostValue<"{29994CC2-B4FB-4CFB-B3FE-22D1FD1549B9}"_guid, "{2063FD02-4CE0-11D1-89DB-006097AFF44E}"_guid,
                      "{41924F49-BDC8-4AFE-98DD-61C1766AC381}"_guid, "{92EE08B6-C757-4178-803C-67CD665AC801}"_guid>,
     kHostClass},
    {u"Indexes", "{FB6A11EE-87F1-4E0B-8A73-D5472412B469}"_guid,
     iids::kHostValue<"{00A0ABE1-9E4D-4284-AA06-3099D3B53406}"_guid, "{88E77BA9-CD7A-4164-8929-9D9FA5164034}"_guid>,
     kHostClass},
    {u"CodedValueDomain", "{457C94CF-B241-4419-AAB6-D86711F1EED7}"_guid,
     iids::kHostValue<"{DF18FE0A-84BA-11D2-AB61-000000000000}"_guid, "{FCB6BF33-475D-11D2-9932-0000F80372B4}"_guid,
                      "{B285459D-A687-4166-8D89-362B8F9622D0}"_guid, "{7E901851-FF92-4F1A-AABA-77F8D059C775}"_guid>,
     kHostClass},
    {u"RangeDomain", "{68F4B4F5-3BC3-4821-82EF-03DF97C9D106}"_guid,
     iids::kHostValue<"{DF18FE0A-84BA-11D2-AB61-000000000000}"_guid, "{CA898BA8-4F3B-435A-8208-BA4C3E08191A}"_guid,
                      "{B285459D-A687-4166-8D89-362B8F9622D0}"_guid>,
     kHostClass},
    {u"RelationshipRule", "{52C9AD3B-B48C-4E07-AAB5-C6024061EAC2}"_guid,
     iids::kHostValue<"{EB3B2F82-7E5C-11D2-AAB5-00C04FA37B82}"_guid, "{FF6C4AD7-E4AD-42BB-AF86-9A37456B8D14}"_guid>,
     kHostClass},
    {u"ConnectivityRule", "{4DCA3C90-73E1-406C-A92F-DE0B3E7C330F}"_guid,
     iids::kHostValue<"{F366A3FA-5362-11D2-AB1B-000000000000}"_guid, "{811504FB-2A60-456C-B2FF-8C30CE8023D9}"_guid>,
     kHostClass},
    {u"NetworkWeight", "{015438C1-6AAD-468E-A445-51DE0166A745}"_guid,
     iids::kHostValue<"{027E7415-981B-11D1-B264-0000F878229E}"_guid, "{39F0B0E8-4A0E-4CA0-9204-2EBA9678514D}"_guid>,
     kHostClass},
    {u"WeightAssociation", "{E6B87117-E0B1-4866-A367-65816786A8E1}"_guid,
     iids::kHostValue<"{19BDC490-6201-11D1-B255-0000F878229E}"_guid, "{13D15D40-1119-11D2-B284-0000F878229E}"_guid,
                      "{8C9E2263-7D61-451A-8EB5-B8D732888A66}"_guid>,
     kHostClass},
    {u"TopologyRule", "{8AD43889-F2A4-43B2-83DC-6D1D38DDBCC8}"_guid,
     iids::kHostValue<"{A53B59A5-2EFC-41C4-9769-C0FAA13E62E9}"_guid, "{215633C5-DCE7-479D-8BEF-23726002CD8A}"_guid>,
     kHostClass},
    {u"RasterStorageDef", "{F24211BF-7D58-4D37-B084-40687422345B}"_guid,
     iids::kHostValue<"{30B9828A-85A6-4228-A7A4-7AFB8A9842CC}"_guid, "{C17195C3-8135-443B-AE66-CB865875F7CC}"_guid>,
     kHostClass},
    {u"FieldGroup", "{189B4C13-FD52-4A9D-8D7B-7ED5D9385E90}"_guid,
     iids::kHostValue<"{977D604F-E12F-4F35-B4BD-223D8B94279A}"_guid, "{4226AB96-B734-4A44-AA66-3C9B55BD0A51}"_guid>,
     kHostClass},
    {u"FieldGroupList", "{71A81F01-9C8E-475F-988D-0E65748C3E6B}"_guid,
     iids::kHostValue<"{D258B0CA-B65A-46DE-BAC2-6CF382DB8503}"_guid>, kHostClass},
    {u"FieldType", "{B44EF553-FA9F-4987-804C-FCAA537024ED}"_guid, iids::kHostDataType, kHostClass},
    {u"IndexType", "{37B22058-107E-4BCE-9A52-81B31FB2F0A4}"_guid, iids::kHostDataType, kHostClass},
    {u"RelationshipClassFilter", "{B3A06038-A008-4F16-B3BC-1B1B78DB68F1}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"GeometricNetworkFilter", "{A0D451BB-CC31-4C9E-BF07-2AAFFFC50512}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"TopologyFilter", "{E9F5D571-12DC-47AE-9048-6666D8C95014}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"WorkspaceFilter", "{9E14BC32-19F4-11D3-9F55-00C04F6BC69E}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"WorkspaceFilter2", "{52F78821-299B-11D3-9F5B-00C04F6BC69E}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"RasterFilter", "{B9EA9FDB-1AB7-11D3-9F55-00C04F6BC69E}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"RasterCatalogFilter", "{5517B69B-6714-4DF3-AA43-4283382DA5C3}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"GeoDataServerFilter", "{1208F728-F2D1-4AF1-97C7-6E8FCEC94DD1}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"GlobeServerFilter", "{214F0F87-F421-4CFC-BE6F-3DE1EB4C6C98}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"GPServerFilter", "{AB49479B-2F39-44F8-89F8-246DFF78D276}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"MapServerFilter", "{D5222D62-3809-4863-8E81-FDB2C9047EB8}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"ServerConnectionFilter", "{E0BBF5D7-5C0F-4EEB-B29D-0E84B32AC1BB}"_guid, iids::kHostBrowseFilter, kHostClass},
    {u"WorkspaceName", "{5A350011-E371-11D1-AA82-00C04FA33A15}"_guid,
     iids::kHostValue<"{FADD975C-E36F-11D1-AA81-00C04FA33A15}"_guid, "{05FC30E9-3007-11D4-8140-00C04F686238}"_guid,
                      "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid, "{045CB660-BC34-4F07-9A3D-9E9913B7B5D4}"_guid>,
     kHostClass},
    {u"FeatureDatasetName", "{198846CF-CA42-11D1-AA7C-00C04FA33A15}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"FeatureClassName", "{198846D0-CA42-11D1-AA7C-00C04FA33A15}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{3C5BBE8F-C9C3-11D1-AA7C-00C04FA33A15}"_guid,
                      "{5B4B95C8-A6EF-4218-9E6E-5CD7605E1291}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"AlternateFeatureClassName", "{75E10086-4226-42AC-AFEC-CBB9B748F847}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{3C5BBE8F-C9C3-11D1-AA7C-00C04FA33A15}"_guid,
                      "{5B4B95C8-A6EF-4218-9E6E-5CD7605E1291}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"GeometricNetworkName", "{F452B4D2-9A95-11D2-AACF-00C04FA37B82}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{CEB75D36-9A95-11D2-AACF-00C04FA37B82}"_guid,
                      "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid, "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"TopologyName", "{9FCA50EC-C413-440C-B453-49A591440096}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{505B6FDD-9E6E-42F9-B705-53355B2F1DEF}"_guid,
                      "{EC5F9BA9-98A8-4633-B042-83933D1969D2}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"TableName", "{06783DB1-E5EE-11D1-B0A2-0000F8780820}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{6B98BE17-30AC-4BBF-A9C8-BBB13CA148FF}"_guid,
                      "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid, "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"AlternateTableName", "{846C88C5-6CC5-49C7-A6FE-8FA03D79BD07}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{6B98BE17-30AC-4BBF-A9C8-BBB13CA148FF}"_guid,
                      "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid, "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"RelationshipClassName", "{311C2EE1-DA65-11D2-8A54-000000000000}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{311C2EE2-DA65-11D2-8A54-000000000000}"_guid,
                      "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid, "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"RasterDatasetName", "{75BCE6E2-8AF5-478E-8892-FA45CA50AF4D}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"RasterElementDatasetName", "{343EB024-5F47-4813-8D4C-66AA8A6D2F19}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"RasterBandName", "{BC25E113-168B-11D2-8D25-0000F8780535}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{BC25E121-168B-11D2-8D25-0000F8780535}"_guid,
                      "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid, "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"RasterCatalogName", "{33FF62FC-D7D6-48E8-82D9-77C0AADBF5D1}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"FallbackDatasetName", "{06783DB1-E5EE-11D1-B0A2-0000F878082E}"_guid,
     iids::kHostValue<"{89E75917-C287-11D1-AA77-00C04FA33A15}"_guid, "{4BA33331-D55F-11D1-8882-0000F877762D}"_guid,
                      "{075DD0E3-C1DD-46EA-BFC9-F7550106B777}"_guid>,
     kHostClass},
    {u"InMemoryWorkspaceFactory", "{6EDA1679-058A-49AA-A2D1-16C74B984CAD}"_guid, iids::kInMemoryWorkspaceFactory,
     kHostClass},
    {u"RasterElementProvider", "{DF5DAF98-6E9D-4703-81B8-F543AC47FAAF}"_guid, iids::kRasterElementProvider, kHostClass},
};
}  // namespace tald::test
