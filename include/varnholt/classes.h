// The class identifiers of Varnholt's classes, in the order of its class table.
#pragma once

#include "varnholt/identity.h"

namespace tald {

inline constexpr CLSID CLSID_DataElementHelper = "{52865BC9-81C0-4AEC-B339-047C0A6CB425}"_guid;
inline constexpr CLSID CLSID_DEGdbUtilities = "{48F71B4D-72CE-42AA-A45C-5C180F6E78E8}"_guid;
inline constexpr CLSID CLSID_GPSequence = "{494FA471-5565-4829-85CA-EAB13999A3E7}"_guid;
inline constexpr CLSID CLSID_GPPreplannedMapAreaInfo = "{91C35339-C59F-4903-908F-F3D0BC87810A}"_guid;
inline constexpr CLSID CLSID_GPPreplannedMapAreaUpdateInfo = "{89EBD004-0154-4487-898C-FE84E5300CEB}"_guid;
inline constexpr CLSID CLSID_Names = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;
inline constexpr CLSID CLSID_DEBrowseOptions = "{0592F426-4F2C-4016-ADC7-0A84ED2E1BC0}"_guid;
inline constexpr CLSID CLSID_DEQualifier = "{14D31324-EF5A-49CD-BB18-8F679E4829B1}"_guid;
inline constexpr CLSID CLSID_GPRelationshipClassKey = "{5DCA4E1F-81A4-41C3-B160-818D22FC50B0}"_guid;
inline constexpr CLSID CLSID_ResultPortionInfo = "{EF14FD40-8890-4674-9941-D00EB91B0E44}"_guid;

// The type library every class names at registration.
inline constexpr GUID LIBID_Varnholt = "{4531FBF8-7249-463A-9DD3-E619473577CA}"_guid;

// The component category of the geoprocessing data-type factories.
inline constexpr CATID CATID_GPDataTypeFactories = "{9E9B6AB1-38E8-46BE-B5B2-C0B1AD46E8D5}"_guid;
inline constexpr CATID CATID_Programmable = "{40FC6ED5-2438-11CF-A3DB-080036F12502}"_guid;

}  // namespace tald
