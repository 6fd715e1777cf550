// The classes a client expects of Varnholt, written out from its contract, in table order:
// identifiers, the interfaces each answers and the forms it persists in.
#pragma once

#include <span>

#include "varnholt/identity.h"

namespace tald::test {

// What every class is checked for beyond the interfaces it answers.
enum Trait : unsigned {
  kSingleton = 1u << 0,             // one instance per thread, never aggregated
  kDataTypeFactory = 1u << 1,       // registered in the data-type factories' category
  kUncheckedXmlArgument = 1u << 2,  // its XML pair doesn't refuse a null serialize-data object
  kFormsNotImplemented = 1u << 3,   // answers IClone and IJSONObjectSerialize only to say E_NOTIMPL
};

struct ExpectedClass {
  const char16_t* name;
  GUID clsid;
  std::span<const GUID> interfaces;  // in the order QueryInterface tests them
  unsigned traits = 0;

  bool Has(Trait trait) const { return (traits & trait) != 0; }
};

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

inline constexpr GUID kGPAttributeRule[] = {"{236F4DE4-4761-11D2-9932-0000F80372B4}"_guid,
                                            "{40EEEEA0-E6E0-4A80-8202-6D6DD84438BC}"_guid,
                                            "{F2DA3BC1-152E-48B1-AF13-87BBCC3D2487}"_guid,
                                            kXmlSerialize,
                                            kClone,
                                            kJsonObjectSerialize,
                                            kGpDescribe};
inline constexpr GUID kEditingTemplate[] = {"{E43590E7-3E23-4159-A26D-F82F3CEEA9E5}"_guid,
                                            "{65264990-1BF2-4A52-B89D-5291993116BF}"_guid, kClone,
                                            kJsonObjectSerialize, kGpDescribe};
inline constexpr GUID kWorkspaceDefinition[] = {"{4F1D89CE-C93A-4733-9926-7022A7576D2A}"_guid,
                                                "{FB6B7E43-30F9-4C2F-9920-D145CE9F92DB}"_guid, kXmlSerialize,
                                                "{5DE04A82-24E4-11D3-A641-0008C7D3AE50}"_guid};
inline constexpr GUID kGPVersionInfo[] = {"{E349FCDE-57E2-4FAB-9094-7675D1ADD79D}"_guid,
                                          kXmlSerialize,
                                          kPersistStream,
                                          kPersist,
                                          kDocumentVersionSupport,
                                          kXmlVersionSupport};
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
                                   kDispatch};
}  // namespace iids

inline constexpr ExpectedClass kVarnholtClasses[] = {
    {u"GPAttributeRule", "{58C03C3B-853D-454F-8EE3-ADED64752CF5}"_guid, iids::kGPAttributeRule},
    {u"GPRelationshipClassKey", "{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid, iids::kGPRelationshipClassKey},
    {u"Names", "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid, iids::kNames},
    {u"EditingTemplate", "{776FA8E9-0974-4C4E-948E-2E2C2A0E84D9}"_guid, iids::kEditingTemplate,
     kFormsNotImplemented},
    {u"DataElementHelper", "{52865BC9-81C0-4AEC-B339-047C0A6CB425}"_guid, iids::kDataElementHelper},
    {u"DEBrowseOptions", "{0592F426-4F2C-4016-ADC7-0A84ED2E1BC0}"_guid, iids::kDEBrowseOptions},
    {u"DEGdbUtilities", "{48F71B4D-72CE-42AA-A45C-5C180F6E78E8}"_guid, iids::kDEGdbUtilities, kSingleton},
    {u"WorkspaceDefinition", "{BADE4285-63ED-495C-AC57-435DD4687B31}"_guid, iids::kWorkspaceDefinition},
    {u"DEQualifier", "{14D31324-EF5A-49CD-BB18-8F679E4829B1}"_guid, iids::kDEQualifier},
    {u"GPVersionInfo", "{4FF43CDC-CBF0-4ECF-A31B-6B80433AD46D}"_guid, iids::kGPVersionInfo},
    {u"ResultPortionInfo", "{EF14FD40-8890-4674-9941-D00EB91B0E44}"_guid, iids::kResultPortionInfo},
    {u"GPPreplannedMapAreaInfo", "{91C35339-C59F-4903-908F-F3D0BC87810A}"_guid, iids::kGPPreplannedMapAreaInfo},
    {u"GPPreplannedMapAreaUpdateInfo", "{89EBD004-0154-4487-898C-FE84E5300CEB}"_guid,
     iids::kGPPreplannedMapAreaUpdateInfo},
    {u"GPFieldGroup", "{EBED7805-93C6-4920-9B77-F835263AA134}"_guid, iids::kGPFieldGroup},
    {u"GPSequence", "{494FA471-5565-4829-85CA-EAB13999A3E7}"_guid, iids::kGPSequence},
};

}  // namespace tald::test
