// The class identifiers of Varnholt's classes, in the order of its class table.
#pragma once

#include "varnholt/identity.h"

namespace tald {

inline constexpr CLSID CLSID_DataElementHelper = "{52865BC9-81C0-4AEC-B339-047C0A6CB425}"_guid;
inline constexpr CLSID CLSID_DEGdbUtilities = "{48F71B4D-72CE-42AA-A45C-5C180F6E78E8}"_guid;
inline constexpr CLSID CLSID_GPSequence = "{494FA471-5565-4829-85CA-EAB13999A3E7}"_guid;
inline constexpr CLSID CLSID_GPPreplannedMapAreaInfo = "{91C35339-C59F-4903-908F-F3D0BC87810A}"_guid;
inline constexpr CLSID CLSID_GPPreplannedMapAreaUpdateInfo = "{89EBD004-0154-4487-898C-FE84E5300CEB}"_guid;

// The type library every class names at registration.
inline constexpr GUID LIBID_Varnholt = "{4531FBF8-7249-463A-9DD3-E619473577CA}"_guid;

// The component category of the geoprocessing data-type factories.
inline constexpr CATID CATID_GPDataTypeFactories = "{9E9B6AB1-38E8-46BE-B5B2-C0B1AD46E8D5}"_guid;
inline constexpr CATID CATID_Programmable = "{40FC6ED5-2438-11CF-A3DB-080036F12502}"_guid;

}  // namespace tald
