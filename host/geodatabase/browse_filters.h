// The catalog browsing filters that the data types hand out: each shows the data elements of some kinds,
// known by their element type text. They keep no state and persist nothing.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald::host::gdb {

struct FilterKind {
  const char16_t* description;
  const char16_t* element_types[2];  // unused entries are null
};

HRESULT ShowsElement(const FilterKind& kind, IUnknown* element, VARIANT_BOOL* can_display);

// T names its class (kClsid, kClassName) and gives its kind in Kind().
template <class T>
class BrowseFilter : public GdbBrowseFilter {
 public:
  using Interfaces = Answers<GdbBrowseFilter>;

  HRESULT STDMETHODCALLTYPE get_Description(BSTR* description) override {
    return HandOut(BString(T::Kind().description), description);
  }
  HRESULT STDMETHODCALLTYPE CanDisplayObject(IUnknown* element, VARIANT_BOOL* can_display) override {
    return ShowsElement(T::Kind(), element, can_display);
  }
};

#define TALD_BROWSE_FILTER(Class, Description, ...)                             \
  class Class : public BrowseFilter<Class> {                                    \
   public:                                                                      \
    static constexpr CLSID kClsid = CLSID_##Class;                              \
    static constexpr const char16_t* kClassName = u"" #Class;                   \
    static constexpr FilterKind Kind() { return {Description, {__VA_ARGS__}}; } \
  }

TALD_BROWSE_FILTER(RelationshipClassFilter, u"Relationship classes", u"DERelationshipClass");
TALD_BROWSE_FILTER(GeometricNetworkFilter, u"Geometric networks", u"DEGeometricNetwork");
TALD_BROWSE_FILTER(TopologyFilter, u"Topologies", u"DETopology");
TALD_BROWSE_FILTER(WorkspaceFilter, u"Workspaces", u"DEWorkspace");
TALD_BROWSE_FILTER(WorkspaceFilter2, u"Workspaces and feature datasets", u"DEWorkspace", u"DEFeatureDataset");
TALD_BROWSE_FILTER(RasterFilter, u"Raster datasets and bands", u"DERasterDataset", u"DERasterBand");
TALD_BROWSE_FILTER(RasterCatalogFilter, u"Raster catalogs", u"DERasterCatalog");
TALD_BROWSE_FILTER(GeoDataServerFilter, u"Geodata services", u"DEGeoDataServer");
TALD_BROWSE_FILTER(GlobeServerFilter, u"Globe services", u"DEGlobeServer");
TALD_BROWSE_FILTER(GPServerFilter, u"Geoprocessing services", u"DEGPServer");
TALD_BROWSE_FILTER(MapServerFilter, u"Map services", u"DEMapServer");
TALD_BROWSE_FILTER(ServerConnectionFilter, u"Server connections", u"DEServerConnection");

#undef TALD_BROWSE_FILTER

}  // namespace tald::host::gdb
