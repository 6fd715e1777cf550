/*
 * Builds one constant table with a row for each class the host offers and hands it out as a
 * read-only view. A row names only the C++ type; classes such as CodedValue and ObjectArray hold
 * their kClsid and kClassName as constants of their own. The array stays private to this file, so
 * callers reach it through HostClasses alone. The rows are constant expressions, so the table is
 * ready before any code runs and needs no set-up call or lock. Row order matters, because
 * registration, unregistration and lookup follow it.
 */
#include "host/class_table.h"

#include "host/xml/xml_file_stream.h"
#include "host/xml/xml_reader.h"
#include "host/xml/xml_writer.h"

#include "host/collections/coded_values.h"
#include "host/collections/identifier.h"
#include "host/collections/object_array.h"
#include "host/collections/property_set.h"
#include "host/collections/timestamp_offset.h"
#include "host/collections/value_lists.h"
#include "host/collections/xml_property_set.h"
#include "host/errors/error_objects.h"
#include "host/geodatabase/model/raster_provider.h"
#include "host/geodatabase/model/views.h"
#include "host/geometry/date_texts.h"
#include "host/geometry/geo_transformations.h"
#include "host/geometry/geometry.h"
#include "host/geodatabase/browse_filters.h"
#include "host/geodatabase/data_types.h"
#include "host/geodatabase/domains.h"
#include "host/geodatabase/field_groups.h"
#include "host/geodatabase/fields.h"
#include "host/geodatabase/names.h"
#include "host/geodatabase/raster_storage.h"
#include "host/geodatabase/rules.h"
#include "host/json/json_objects.h"

namespace tald::host {

namespace {
// Each class joins by its row here.
constexpr ClassEntry kClasses[] = {
    Plain<json::JsonObject>(),
    Plain<json::JsonArray>(),
    Plain<ObjectArray>(),
    Plain<StringList>(),
    Plain<IntegerList>(),
    Plain<PropertySet>(),
    Plain<Identifier>(),
    Plain<CodedValue>(),
    Plain<CodedValueArray>(),
    Plain<TimestampOffset>(),
    Plain<XmlPropertySet>(),
    Plain<ErrorBuilder>(),
    Plain<DateTexts>(),
    Plain<Envelope>(),
    Plain<SpatialReference>(),
    Plain<GeoTransformations>(),
    Plain<GeometryJSONConverter>(),
    Plain<xml::XmlWriter>(),
    Plain<xml::XmlReader>(),
    Plain<xml::XmlFileStream>(),
    Plain<gdb::Field>(),
    Plain<gdb::Fields>(),
    Plain<gdb::Index>(),
    Plain<gdb::Indexes>(),
    Plain<gdb::CodedValueDomain>(),
    Plain<gdb::RangeDomain>(),
    Plain<gdb::RelationshipRule>(),
    Plain<gdb::ConnectivityRule>(),
    Plain<gdb::NetworkWeight>(),
    Plain<gdb::WeightAssociation>(),
    Plain<gdb::TopologyRule>(),
    Plain<gdb::RasterStorageDef>(),
    Plain<gdb::FieldGroup>(),
    Plain<gdb::FieldGroupList>(),
    Plain<gdb::FieldType>(),
    Plain<gdb::IndexType>(),
    Plain<gdb::RelationshipClassFilter>(),
    Plain<gdb::GeometricNetworkFilter>(),
    Plain<gdb::TopologyFilter>(),
    Plain<gdb::WorkspaceFilter>(),
    Plain<gdb::WorkspaceFilter2>(),
    Plain<gdb::RasterFilter>(),
    Plain<gdb::RasterCatalogFilter>(),
    Plain<gdb::GeoDataServerFilter>(),
    Plain<gdb::GlobeServerFilter>(),
    Plain<gdb::GPServerFilter>(),
    Plain<gdb::MapServerFilter>(),
    Plain<gdb::ServerConnectionFilter>(),
    Plain<gdb::WorkspaceName>(),
    Plain<gdb::FeatureDatasetName>(),
    Plain<gdb::FeatureClassName>(),
    Plain<gdb::AlternateFeatureClassName>(),
    Plain<gdb::GeometricNetworkName>(),
    Plain<gdb::TopologyName>(),
    Plain<gdb::TableName>(),
    Plain<gdb::AlternateTableName>(),
    Plain<gdb::RelationshipClassName>(),
    Plain<gdb::RasterDatasetName>(),
    Plain<gdb::RasterElementDatasetName>(),
    Plain<gdb::RasterBandName>(),
    Plain<gdb::RasterCatalogName>(),
    Plain<gdb::FallbackDatasetName>(),
    Plain<tald::gdb::WorkspaceFactory>(),
    Plain<tald::gdb::RasterProvider>(),
};
}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere, only
// the header that defines its class. It points into static storage and stays valid for as long as
// the module is loaded; callers neither free nor copy it. In the table, the last two rows write
// tald::gdb in full, because inside tald::host a bare gdb is looked up in tald::host first.
std::span<const ClassEntry> HostClasses() { return kClasses; }

}  // namespace tald::host
