// The class identifiers of the classes outside the module that it creates: the host's collections, documents and
// utilities, and the geodatabase's name classes, browse filters, data types and data elements of other kinds.
#pragma once

#include "varnholt/identity.h"

namespace tald {

// ---- The host's collections and utilities ------------------------------------------------------------------------

inline constexpr CLSID CLSID_ObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;
inline constexpr CLSID CLSID_StringList = "{A7F92065-36CE-47B6-A463-4763DA947CC2}"_guid;
inline constexpr CLSID CLSID_IntegerList = "{98BFB808-E91F-11D2-9F81-00C04F8ECE27}"_guid;
inline constexpr CLSID CLSID_PropertySet = "{588E5A11-D09B-11D1-AA7C-00C04FA33A15}"_guid;
inline constexpr CLSID CLSID_UID = "{78FF7FA1-FB2F-11D1-94A2-080009EEBECB}"_guid;
inline constexpr CLSID CLSID_DateFormatter = "{DCB0F748-2D17-40B5-90C2-7D0B39660405}"_guid;
inline constexpr CLSID CLSID_CodedValue = "{D92DD225-463F-4383-937D-B314486FD817}"_guid;
inline constexpr CLSID CLSID_CodedValueArray = "{DE8297D3-035F-4A8B-9C87-B6ABA03DC314}"_guid;
inline constexpr CLSID CLSID_TimestampOffset = "{C4E73B3E-E247-4F4F-B665-ABE041F6F6D2}"_guid;
inline constexpr CLSID CLSID_XmlPropertySet = "{7CF39A4B-4B31-47F7-A408-2A34D561B0E3}"_guid;
inline constexpr CLSID CLSID_JSONObject = "{DB25E387-8D9F-4D79-B1DF-8F65694465F0}"_guid;
inline constexpr CLSID CLSID_JSONArray = "{7F763998-814E-45BD-9EBD-28CDA2A10FC6}"_guid;
inline constexpr CLSID CLSID_SpatialReference = "{2D3A5C47-D856-4CA5-8D6A-EC4B3D2E0FD4}"_guid;
inline constexpr CLSID CLSID_Envelope = "{30707212-52D5-11D0-A8F2-00608C85EDE5}"_guid;
inline constexpr CLSID CLSID_GeometryJSONConverter = "{AD041A31-21A7-4FB7-9309-3836A7333E6C}"_guid;
inline constexpr CLSID CLSID_ErrorInfoBuilder = "{8768D0C9-2423-11D3-80B2-00C04F686238}"_guid;
inline constexpr CLSID CLSID_XMLFileStream = "{DB2CDE6F-A264-4129-A4CE-99F9A47F1830}"_guid;
inline constexpr CLSID CLSID_XMLWriter = "{49710672-32F0-4E68-BF5D-9B41C765303E}"_guid;
inline constexpr CLSID CLSID_XMLReader = "{B853965E-FD52-4ED2-80C2-F0E27A2C6E8A}"_guid;

// ---- Name classes of the geodatabase ---------------------------------------------------------------------------

inline constexpr CLSID CLSID_FeatureDatasetName = "{198846CF-CA42-11D1-AA7C-00C04FA33A15}"_guid;
inline constexpr CLSID CLSID_FeatureClassName = "{198846D0-CA42-11D1-AA7C-00C04FA33A15}"_guid;
inline constexpr CLSID CLSID_GeometricNetworkName = "{F452B4D2-9A95-11D2-AACF-00C04FA37B82}"_guid;
inline constexpr CLSID CLSID_TopologyName = "{9FCA50EC-C413-440C-B453-49A591440096}"_guid;
inline constexpr CLSID CLSID_TableName = "{06783DB1-E5EE-11D1-B0A2-0000F8780820}"_guid;
inline constexpr CLSID CLSID_RelationshipClassName = "{311C2EE1-DA65-11D2-8A54-000000000000}"_guid;
inline constexpr CLSID CLSID_RasterDatasetName = "{75BCE6E2-8AF5-478E-8892-FA45CA50AF4D}"_guid;
inline constexpr CLSID CLSID_RasterBandName = "{BC25E113-168B-11D2-8D25-0000F8780535}"_guid;
inline constexpr CLSID CLSID_RasterCatalogName = "{33FF62FC-D7D6-48E8-82D9-77C0AADBF5D1}"_guid;
// The name of a new item that no workspace extension handles.
inline constexpr CLSID CLSID_FallbackDatasetName = "{06783DB1-E5EE-11D1-B0A2-0000F878082E}"_guid;
// The workspace factory whose new feature classes and tables take the two alternate name classes below.
inline constexpr CLSID CLSID_AlternateNamesWorkspaceFactory = "{71FE75F0-EA0C-4406-873E-B7D53748AE7E}"_guid;
inline constexpr CLSID CLSID_AlternateFeatureClassName = "{75E10086-4226-42AC-AFEC-CBB9B748F847}"_guid;
inline constexpr CLSID CLSID_AlternateTableName = "{846C88C5-6CC5-49C7-A6FE-8FA03D79BD07}"_guid;
// The names by which a raster dataset element makes its full name.
inline constexpr CLSID CLSID_RasterElementDatasetName = "{343EB024-5F47-4813-8D4C-66AA8A6D2F19}"_guid;
inline constexpr CLSID CLSID_WorkspaceName = "{5A350011-E371-11D1-AA82-00C04FA33A15}"_guid;
// The class extension whose datasets become children of a feature class.
inline constexpr GUID kClassExtensionDatasetsId = "{FD05270A-8E0B-4823-9DEE-F149347C32B6}"_guid;

// ---- Geodatabase objects the elements hold -----------------------------------------------------------------------

inline constexpr CLSID CLSID_Field = "{CB2A72B9-91B6-4E21-8D22-6490CC0D077A}"_guid;
inline constexpr CLSID CLSID_Fields = "{1402BD56-E18C-4FF5-822F-05B4A88BB650}"_guid;
inline constexpr CLSID CLSID_Index = "{C98D47F7-1706-4767-9D7C-9D7A936AE358}"_guid;
inline constexpr CLSID CLSID_Indexes = "{FB6A11EE-87F1-4E0B-8A73-D5472412B469}"_guid;
inline constexpr CLSID CLSID_CodedValueDomain = "{457C94CF-B241-4419-AAB6-D86711F1EED7}"_guid;
inline constexpr CLSID CLSID_RangeDomain = "{68F4B4F5-3BC3-4821-82EF-03DF97C9D106}"_guid;
inline constexpr CLSID CLSID_RelationshipRule = "{52C9AD3B-B48C-4E07-AAB5-C6024061EAC2}"_guid;
inline constexpr CLSID CLSID_ConnectivityRule = "{4DCA3C90-73E1-406C-A92F-DE0B3E7C330F}"_guid;
inline constexpr CLSID CLSID_NetworkWeight = "{015438C1-6AAD-468E-A445-51DE0166A745}"_guid;
inline constexpr CLSID CLSID_WeightAssociation = "{E6B87117-E0B1-4866-A367-65816786A8E1}"_guid;
inline constexpr CLSID CLSID_RasterStorageDef = "{F24211BF-7D58-4D37-B084-40687422345B}"_guid;
inline constexpr CLSID CLSID_TopologyRule = "{8AD43889-F2A4-43B2-83DC-6D1D38DDBCC8}"_guid;
inline constexpr CLSID CLSID_FieldGroupList = "{71A81F01-9C8E-475F-988D-0E65748C3E6B}"_guid;
inline constexpr CLSID CLSID_FieldGroup = "{189B4C13-FD52-4A9D-8D7B-7ED5D9385E90}"_guid;

// ---- Catalog browsing filters of the data types ------------------------------------------------------------------

inline constexpr CLSID CLSID_RelationshipClassFilter = "{B3A06038-A008-4F16-B3BC-1B1B78DB68F1}"_guid;
inline constexpr CLSID CLSID_GeometricNetworkFilter = "{A0D451BB-CC31-4C9E-BF07-2AAFFFC50512}"_guid;
inline constexpr CLSID CLSID_TopologyFilter = "{E9F5D571-12DC-47AE-9048-6666D8C95014}"_guid;
inline constexpr CLSID CLSID_WorkspaceFilter = "{9E14BC32-19F4-11D3-9F55-00C04F6BC69E}"_guid;
inline constexpr CLSID CLSID_WorkspaceFilter2 = "{52F78821-299B-11D3-9F5B-00C04F6BC69E}"_guid;
inline constexpr CLSID CLSID_RasterFilter = "{B9EA9FDB-1AB7-11D3-9F55-00C04F6BC69E}"_guid;
inline constexpr CLSID CLSID_RasterCatalogFilter = "{5517B69B-6714-4DF3-AA43-4283382DA5C3}"_guid;
inline constexpr CLSID CLSID_GeoDataServerFilter = "{1208F728-F2D1-4AF1-97C7-6E8FCEC94DD1}"_guid;
inline constexpr CLSID CLSID_GlobeServerFilter = "{214F0F87-F421-4CFC-BE6F-3DE1EB4C6C98}"_guid;
inline constexpr CLSID CLSID_GPServerFilter = "{AB49479B-2F39-44F8-89F8-246DFF78D276}"_guid;
inline constexpr CLSID CLSID_MapServerFilter = "{D5222D62-3809-4863-8E81-FDB2C9047EB8}"_guid;
inline constexpr CLSID CLSID_ServerConnectionFilter = "{E0BBF5D7-5C0F-4EEB-B29D-0E84B32AC1BB}"_guid;

// ---- Data types and factories of other modules -------------------------------------------------------------------

// The control that edits every data element value.
inline constexpr CLSID CLSID_DataElementControl = "{330553E6-A5FD-11D5-A682-0008C711C8C1}"_guid;
inline constexpr CLSID CLSID_RasterDataTypeFactory = "{F5B8BC0A-7E4A-4AB8-8671-88C43BA03BC7}"_guid;
inline constexpr CLSID CLSID_FieldType = "{B44EF553-FA9F-4987-804C-FCAA537024ED}"_guid;
inline constexpr CLSID CLSID_IndexType = "{37B22058-107E-4BCE-9A52-81B31FB2F0A4}"_guid;
inline constexpr CLSID CLSID_GeometryServerType = "{99E8C17A-259F-4A66-A3A1-E0A24E1B461B}"_guid;
inline constexpr CLSID CLSID_CatalogDatasetType = "{E236778E-43EF-4043-9BA7-10E04BE1ECD3}"_guid;
// The data type a raster dataset element hands its validation to.
inline constexpr CLSID CLSID_RasterValidationType = "{31C46933-B2CF-4226-A708-B798DA44EA51}"_guid;

// ---- Data elements of other modules, by the dataset type they describe ---------------------------------------

inline constexpr CLSID CLSID_NetworkDatasetElement = "{FF8808B7-E50C-45FE-84EA-1C061D7431F6}"_guid;
inline constexpr CLSID CLSID_TerrainElement = "{546543B6-327A-4D3C-AC15-8122C8B6680A}"_guid;
inline constexpr CLSID CLSID_RepresentationClassElement = "{ABA829A6-9C55-41EE-8C15-2DAA3821D565}"_guid;
inline constexpr CLSID CLSID_CadastralFabricElement = "{B0F868C0-BFBC-4669-B263-CD348D65D7AE}"_guid;
inline constexpr CLSID CLSID_UtilityNetworkElement = "{2B5E7662-CC77-45F7-8E69-54258186ACFC}"_guid;
inline constexpr CLSID CLSID_ParcelDatasetElement = "{33B115B8-00A5-4387-8D8A-7D3FF0E2A901}"_guid;
inline constexpr CLSID CLSID_LocationReferencingElement = "{442FFA58-78EF-4C34-B9AC-65E2C0E62BA7}"_guid;
inline constexpr CLSID CLSID_TraceNetworkElement = "{53B38CE7-78CC-4957-BD02-A3C769B42BC9}"_guid;

// Providers named by class-identifier text; the texts are kept as written, case included.
inline constexpr const char16_t* kProviderFileDatasets = u"{f0c2aa3e-b2f1-4208-9843-6a3c70a4680a}";
inline constexpr const char16_t* kProviderToolboxes = u"{4F3ACFF5-E59F-404e-99DB-5DB5D24115F4}";
inline constexpr const char16_t* kProviderMosaicDatasets = u"{df5daf98-6e9d-4703-81b8-f543ac47faaf}";

}  // namespace tald
