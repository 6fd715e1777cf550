// The classes a client expects of Varnholt, written out from its contract, in table order.
#pragma once

#include "varnholt/identity.h"

namespace tald::test {

struct ExpectedClass {
  const char16_t* name;
  GUID clsid;
  bool singleton;
  bool data_type_factory;  // implements the data-type factories' category
};

inline constexpr ExpectedClass kVarnholtClasses[] = {
    {u"DataElementHelper", "{52865BC9-81C0-4AEC-B339-047C0A6CB425}"_guid, false, false},
    {u"DEGdbUtilities", "{48F71B4D-72CE-42AA-A45C-5C180F6E78E8}"_guid, true, false},
    {u"GPPreplannedMapAreaInfo", "{91C35339-C59F-4903-908F-F3D0BC87810A}"_guid, false, false},
    {u"GPPreplannedMapAreaUpdateInfo", "{89EBD004-0154-4487-898C-FE84E5300CEB}"_guid, false, false},
};

}  // namespace tald::test
