// The fillers of the mapper's full-property retrieval: each copies what one kind of geodatabase object knows about
// itself into its data element. `extended` is false while the caller asked for full properties without the
// extended ones; the fillers then write only their basic properties.
#pragma once

#include "com.h"
#include "varnholt/geodatabase.h"

struct IDataElement;

namespace tald::mapping {

HRESULT FillTableProperties(GdbObjectClass* object_class, IDataElement* element, bool extended, bool skip_subtypes);
HRESULT FillFeatureClassProperties(GdbFeatureClass* feature_class, IDataElement* element, bool extended);
HRESULT FillGeometricNetworkProperties(GdbGeometricNetwork* network, IDataElement* element);
HRESULT FillTopologyProperties(GdbTopology* topology, IDataElement* element);
HRESULT FillRelationshipClassProperties(IRelationshipClass* relationship_class, IDataElement* element);

// Whether a workspace holds the catalog schema: it finds its datasets by their catalog identifiers.
bool IsCatalogSchema(IUnknown* workspace);

// Copies the editor-tracking properties of one element onto another.
HRESULT AssignEditorTrackingProperties(IDataElement* from, IDataElement* to);

}  // namespace tald::mapping
