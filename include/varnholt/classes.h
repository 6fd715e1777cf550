// The class identifiers of Varnholt's classes, in the order of its class table, and the type library and component
// categories they register.
#pragma once

#include "varnholt/identity.h"

namespace tald {

// An inline constexpr variable is one object with one address across the whole program, so it can
// be bound to a REFCLSID in several source files without a separate definition. The literal
// becomes a GUID at compile time. These values are what clients and the registry know the classes
// by: changing one cuts off whoever creates the class by its old identifier.
inline constexpr CLSID CLSID_DEFeatureDataTypeFactory = "{64A3EBFB-6DEC-45DF-86A5-5BE541C5DBB6}"_guid;
inline constexpr CLSID CLSID_DEServerDataTypeFactory = "{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}"_guid;
inline constexpr CLSID CLSID_GPDataTypeName = "{960CB02A-8CAF-442B-ACF7-6B6256FC19F9}"_guid;
inline constexpr CLSID CLSID_GPMessage = "{FD0BB2D3-6C4E-43AF-B084-A806A6C8E66E}"_guid;
// A class of its own, one letter away from CLSID_GPMessage. Both are plain CLSID values, so the
// compiler accepts either where the other is meant.
inline constexpr CLSID CLSID_GPMessages = "{6D59957C-EAD2-491B-963C-2C41FEB79C2F}"_guid;
inline constexpr CLSID CLSID_GPMessageManager = "{E1A80771-862A-494B-8AED-6D9125F5AFAC}"_guid;
// A dataset kind has up to three classes: the element, an Info variant and a Type. Feature class,
// relationship class, table and raster catalog have all three; feature dataset, geometric network,
// workspace, topology, raster band and raster dataset have no Info. Code that goes from an
// element's class to its Info must allow for there being none.
inline constexpr CLSID CLSID_DEFeatureClass = "{00BB7F40-3E51-4864-A66C-7F0C8EE9A842}"_guid;
inline constexpr CLSID CLSID_DEFeatureClassInfo = "{A735FC17-D50D-4D63-AA98-45E7C598CEC3}"_guid;
inline constexpr CLSID CLSID_DEFeatureClassType = "{E87C2F50-7758-4A34-BD92-D66BEB2DF03E}"_guid;
inline constexpr CLSID CLSID_DEFeatureDataset = "{6AC619FE-191F-432D-B1A3-28CE85A591AF}"_guid;
inline constexpr CLSID CLSID_DEFeatureDatasetType = "{B073022C-969E-4E42-BCB4-8CE637CA2332}"_guid;
inline constexpr CLSID CLSID_DEGeometricNetwork = "{FE68BA8C-935D-4F6F-80D5-7957F8DBEFDF}"_guid;
inline constexpr CLSID CLSID_DEGeometricNetworkType = "{D2BA94EF-A424-4FCF-A6D2-5015A1B2080E}"_guid;
inline constexpr CLSID CLSID_DERelationshipClass = "{D41F5487-6B16-42FD-AB61-63A55B519B71}"_guid;
inline constexpr CLSID CLSID_DERelationshipClassInfo = "{3128F0B6-517E-4AA3-A222-20441F2CB302}"_guid;
inline constexpr CLSID CLSID_DERelationshipClassType = "{7693BF47-9E32-40A3-B643-0B093C2A6CFC}"_guid;
inline constexpr CLSID CLSID_DETable = "{9C8405DB-BB87-4BD6-932D-7FFB35B04BA0}"_guid;
// Given a live table element, IDETableInfo::get_IsInfoElement tells the Info variant from the full
// one, without a comparison of class identifiers.
inline constexpr CLSID CLSID_DETableInfo = "{3D44C434-B67C-4FD0-A7C9-A20685AB6795}"_guid;
inline constexpr CLSID CLSID_DETableType = "{D19DD6FC-2460-42C0-9197-5D2E840AC485}"_guid;
inline constexpr CLSID CLSID_DEWorkspace = "{2127AF36-CAE1-427E-B1A8-BF0F1AD19F6E}"_guid;
inline constexpr CLSID CLSID_DEWorkspaceType = "{DE546F38-3266-48D2-BFE8-61FA0BAEF5D1}"_guid;
inline constexpr CLSID CLSID_DETopology = "{ACC4637D-D5E0-47D5-ABCD-9F25AB326E6F}"_guid;
inline constexpr CLSID CLSID_DETopologyType = "{4C008436-C283-408F-B5F9-F6804C7E3635}"_guid;
inline constexpr CLSID CLSID_DERasterCatalog = "{80207192-7CE8-4D06-9542-763E78518FFB}"_guid;
inline constexpr CLSID CLSID_DERasterCatalogInfo = "{6B445CE3-EB63-4296-9A11-E6E1D1C05200}"_guid;
inline constexpr CLSID CLSID_DERasterCatalogType = "{46EE5B40-1292-4C56-B27C-A1F6DFBC0287}"_guid;
inline constexpr CLSID CLSID_DERasterBand = "{37C63B33-C7D6-4311-91D5-9E98A2A0E39A}"_guid;
// The last three groups of this identifier also end several marker interfaces in data_elements.h,
// IDERasterBandType among them. Only the leading groups tell them apart, so a comparison must
// cover the whole GUID.
inline constexpr CLSID CLSID_DERasterBandType = "{14114930-A62A-11D5-931D-0080C71A3226}"_guid;
inline constexpr CLSID CLSID_DERasterDataset = "{8295BB68-F200-4CA6-803F-979952D732BD}"_guid;
inline constexpr CLSID CLSID_DERasterDatasetType = "{71414275-578C-466D-B0BE-699747D0D502}"_guid;
inline constexpr CLSID CLSID_GPSubtype = "{741B5302-2917-4AAB-952A-DF5F0E019EB6}"_guid;
inline constexpr CLSID CLSID_GPSubtypeFieldInfo = "{F5351B60-2A69-4789-B36C-672FF6297718}"_guid;
inline constexpr CLSID CLSID_GPAttributeRule = "{58C03C3B-853D-454F-8EE3-ADED64752CF5}"_guid;
inline constexpr CLSID CLSID_GPRelationshipClassKey = "{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid;
inline constexpr CLSID CLSID_Names = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;
inline constexpr CLSID CLSID_EditingTemplate = "{776FA8E9-0974-4C4E-948E-2E2C2A0E84D9}"_guid;
// The helper class served by two interfaces of data_elements.h: IDataElementHelperImpl parks an
// object in it and IDataElementHelper hands that object out.
inline constexpr CLSID CLSID_DataElementHelper = "{52865BC9-81C0-4AEC-B339-047C0A6CB425}"_guid;
inline constexpr CLSID CLSID_DEBrowseOptions = "{0592F426-4F2C-4016-ADC7-0A84ED2E1BC0}"_guid;
inline constexpr CLSID CLSID_GPGeometricNetworkMembership = "{7EE891D6-6ACD-4687-9BF4-FCE49FC47157}"_guid;
inline constexpr CLSID CLSID_GPTopologyMembership = "{5DA78FF6-546B-4AF0-84B8-50B68484D9D5}"_guid;
inline constexpr CLSID CLSID_DEGdbUtilities = "{48F71B4D-72CE-42AA-A45C-5C180F6E78E8}"_guid;
inline constexpr CLSID CLSID_WorkspaceDefinition = "{BADE4285-63ED-495C-AC57-435DD4687B31}"_guid;
inline constexpr CLSID CLSID_DEQualifier = "{14D31324-EF5A-49CD-BB18-8F679E4829B1}"_guid;
inline constexpr CLSID CLSID_DEMapper = "{33A0A35C-4DDA-431B-878A-21761C3A353D}"_guid;
inline constexpr CLSID CLSID_DataElements = "{796A16FE-2F8F-4971-B14B-E42F041F6703}"_guid;
// The plural class; the single CLSID_GPVersionInfo is not its neighbour but stands twelve entries
// further down.
inline constexpr CLSID CLSID_GPVersionInfos = "{A3003C8D-E092-4BE7-AB7D-AE5CCB94DA84}"_guid;
inline constexpr CLSID CLSID_GPFieldInfoEx = "{4BC6F3FB-4666-425D-BBB5-F09BE77A4E5E}"_guid;
inline constexpr CLSID CLSID_GPReplica = "{E5524DFC-66E0-49B0-88E7-094040C98F74}"_guid;
inline constexpr CLSID CLSID_GPReplicas = "{CE61437F-0CAE-4148-AF5B-CD8832213CF1}"_guid;
inline constexpr CLSID CLSID_GPReplicaDataset = "{72477E3C-85CE-49DE-AA3E-5D55909C22EA}"_guid;
inline constexpr CLSID CLSID_GPReplicaDescription = "{F163839A-58B8-45B9-93AD-88803E0FA50F}"_guid;
// Differs from CLSID_GPReplicaDataset by its final letter, with CLSID_GPReplicaDescription between
// the two.
inline constexpr CLSID CLSID_GPReplicaDatasets = "{FC68EC62-CDA0-4497-9977-B45820268A43}"_guid;
inline constexpr CLSID CLSID_GPReplicaOptions = "{5F18882D-8E9E-4A36-B566-071EE728298A}"_guid;
inline constexpr CLSID CLSID_GPSyncReplica = "{D9005BC6-4041-4688-9671-99F2214CB7B4}"_guid;
inline constexpr CLSID CLSID_GPSyncReplicas = "{3F75AB9E-34C6-45A3-9468-18CD840990B5}"_guid;
inline constexpr CLSID CLSID_GPSyncDataset = "{BD36DB40-DCC5-4C14-9FE5-FD77B641F1FF}"_guid;
inline constexpr CLSID CLSID_GPSyncDatasets = "{2C4B9C15-AE10-43CE-866E-2C97B42BCC97}"_guid;
inline constexpr CLSID CLSID_GPVersionInfo = "{4FF43CDC-CBF0-4ECF-A31B-6B80433AD46D}"_guid;
inline constexpr CLSID CLSID_GPRangeDomain2 = "{2BFAEDBF-D251-452F-B39D-5C7A9D318478}"_guid;
inline constexpr CLSID CLSID_GPCodedValueDomain2 = "{83B0AAE8-01AC-4C74-949C-DCB8C2BBD629}"_guid;
// The server resources start here. They share the IDEServerObject properties, and empty marker
// interfaces such as IDEGeoDataServer and IDEMapServer tell them apart at run time.
inline constexpr CLSID CLSID_DEGeoDataServer = "{D6E941E4-9EF4-438D-AE31-2FB082A2814D}"_guid;
inline constexpr CLSID CLSID_DEGeoDataServerType = "{64FF9C15-FC3F-40FE-B311-765B801F08AB}"_guid;
inline constexpr CLSID CLSID_DEMapServer = "{69D74387-7684-458E-84A3-BD9E013669C0}"_guid;
inline constexpr CLSID CLSID_DEMapServerType = "{0AC3C41D-FEF8-4DE7-A3A3-7E0E5FDDBF76}"_guid;
inline constexpr CLSID CLSID_DEGlobeServer = "{9ADF8E53-B3FC-4348-B0C1-27BF1A5F5F39}"_guid;
inline constexpr CLSID CLSID_DEGlobeServerType = "{7EF7D3E7-D2EE-4B19-AF27-56DDEE7E0B14}"_guid;
// The usual order of an element followed by its Type breaks here: two elements come first, then
// their Types in reverse, the geometry server's before this one's. Pair them by name, not by
// taking the next entry.
inline constexpr CLSID CLSID_DEGPServer = "{A8177ADA-390D-420C-A433-EE67DD2E8638}"_guid;
// This element and CLSID_DECatalogDataset have a Type that lives in another module. Creating that
// Type through COM works only where the other module is registered too.
inline constexpr CLSID CLSID_DEGeometryServer = "{1388334D-11A5-4BC0-8C5E-77F8123DA43B}"_guid;
// The Type of the geometry server, of another module.
inline constexpr CLSID CLSID_DEGeometryServerType = "{99E8C17A-259F-4A66-A3A1-E0A24E1B461B}"_guid;
inline constexpr CLSID CLSID_DEGPServerType = "{8A479029-0746-4A99-B443-BBF390F82E0C}"_guid;
inline constexpr CLSID CLSID_DEServerConnection = "{887D4940-9343-42A3-8C8F-5C41D4DCFAFD}"_guid;
inline constexpr CLSID CLSID_DEServerConnectionType = "{0E88A630-36B2-4623-9A54-A1CF4D654D63}"_guid;
inline constexpr CLSID CLSID_ResultPortionInfo = "{EF14FD40-8890-4674-9941-D00EB91B0E44}"_guid;
inline constexpr CLSID CLSID_DECatalogDataset = "{74549FCD-9FEA-480F-A974-AE003684564D}"_guid;
// The Type of the catalog dataset, of another module.
inline constexpr CLSID CLSID_DECatalogDatasetType = "{E236778E-43EF-4043-9BA7-10E04BE1ECD3}"_guid;
inline constexpr CLSID CLSID_GPHistoricalMarker = "{177BAF01-FF42-4E08-B1E9-866C4E61CD1E}"_guid;
inline constexpr CLSID CLSID_GPWorkspaceExtension = "{8B233DBE-0591-459B-BFD1-468D2DB5267D}"_guid;
inline constexpr CLSID CLSID_GPGenerateGeodatabaseParams = "{75C85E76-B3DF-4D03-A228-AEEAD620BC2B}"_guid;
inline constexpr CLSID CLSID_GPSyncGeodatabaseParams = "{9B0F7CB1-3C29-4CF0-8238-FA842D5E3DA0}"_guid;
// The generate and sync classes run in parallel: a Params class, a LayerOption and a LayerOptions
// for each. The singular and plural names differ by one letter and share one C++ type, so a mix-up
// shows only at run time.
inline constexpr CLSID CLSID_GPGenerateLayerOption = "{F9143262-209C-4A89-A40C-C18319747371}"_guid;
inline constexpr CLSID CLSID_GPSyncLayerOption = "{FC49B275-5A7A-46EF-9088-5F71624B1E12}"_guid;
inline constexpr CLSID CLSID_GPGenerateLayerOptions = "{7831CCA2-5C58-4A36-8CF1-E1EEC2F9467A}"_guid;
inline constexpr CLSID CLSID_GPSyncLayerOptions = "{2D97F821-2E60-4998-8A12-35D2C94F577E}"_guid;
inline constexpr CLSID CLSID_GPPreplannedMapAreaInfo = "{91C35339-C59F-4903-908F-F3D0BC87810A}"_guid;
inline constexpr CLSID CLSID_GPPreplannedMapAreaUpdateInfo = "{89EBD004-0154-4487-898C-FE84E5300CEB}"_guid;
inline constexpr CLSID CLSID_GPFieldGroup = "{EBED7805-93C6-4920-9B77-F835263AA134}"_guid;
// The compiler does not check this list against the class table, so a class added or moved in one
// needs the same change in the other to keep the order true.
inline constexpr CLSID CLSID_GPSequence = "{494FA471-5565-4829-85CA-EAB13999A3E7}"_guid;

// The type library every class names at registration.
inline constexpr GUID LIBID_Varnholt = "{4531FBF8-7249-463A-9DD3-E619473577CA}"_guid;

// The component category of the geoprocessing data-type factories, and the one every class implements.
inline constexpr CATID CATID_GPDataTypeFactories = "{9E9B6AB1-38E8-46BE-B5B2-C0B1AD46E8D5}"_guid;
// The value is the one Windows itself defines for this category. Being declared in tald, it hides
// a global CATID_Programmable from the SDK's headers for code inside the namespace; code outside
// that pulls in both with a using-directive gets an ambiguous name. CATID, CLSID and GUID are one
// and the same type, so passing a category where a class is expected compiles.
inline constexpr CATID CATID_Programmable = "{40FC6ED5-2438-11CF-A3DB-080036F12502}"_guid;

}  // namespace tald
