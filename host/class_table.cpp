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
#include "host/geometry/date_texts.h"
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
    Plain<json::JsonObject>(u"JSONObject"),
    Plain<json::JsonArray>(u"JSONArray"),
    Plain<ObjectArray>(u"ObjectArray"),
    Plain<StringList>(u"StringList"),
    Plain<IntegerList>(u"IntegerList"),
    Plain<PropertySet>(u"PropertySet"),
    Plain<Identifier>(u"UID"),
    Plain<CodedValue>(u"CodedValue"),
    Plain<CodedValueArray>(u"CodedValueArray"),
    Plain<TimestampOffset>(u"TimestampOffset"),
    Plain<XmlPropertySet>(u"XmlPropertySet"),
    Plain<ErrorBuilder>(u"ErrorInfoBuilder"),
    Plain<DateTexts>(u"DateTexts"),
    Plain<Envelope>(u"Envelope"),
    Plain<SpatialReference>(u"SpatialReference"),
    Plain<GeometryJSONConverter>(u"GeometryJSONConverter"),
    Plain<xml::XmlWriter>(u"XMLWriter"),
    Plain<xml::XmlReader>(u"XMLReader"),
    Plain<xml::XmlFileStream>(u"XMLFileStream"),
    Plain<gdb::Field>(u"Field"),
    Plain<gdb::Fields>(u"Fields"),
    Plain<gdb::Index>(u"Index"),
    Plain<gdb::Indexes>(u"Indexes"),
    Plain<gdb::CodedValueDomain>(u"CodedValueDomain"),
    Plain<gdb::RangeDomain>(u"RangeDomain"),
    Plain<gdb::RelationshipRule>(u"RelationshipRule"),
    Plain<gdb::ConnectivityRule>(u"ConnectivityRule"),
    Plain<gdb::NetworkWeight>(u"NetworkWeight"),
    Plain<gdb::WeightAssociation>(u"WeightAssociation"),
    Plain<gdb::TopologyRule>(u"TopologyRule"),
    Plain<gdb::RasterStorageDef>(u"RasterStorageDef"),
    Plain<gdb::FieldGroup>(u"FieldGroup"),
    Plain<gdb::FieldGroupList>(u"FieldGroupList"),
    Plain<gdb::FieldType>(u"FieldType"),
    Plain<gdb::IndexType>(u"IndexType"),
    Plain<gdb::RelationshipClassFilter>(u"RelationshipClassFilter"),
    Plain<gdb::GeometricNetworkFilter>(u"GeometricNetworkFilter"),
    Plain<gdb::TopologyFilter>(u"TopologyFilter"),
    Plain<gdb::WorkspaceFilter>(u"WorkspaceFilter"),
    Plain<gdb::WorkspaceFilter2>(u"WorkspaceFilter2"),
    Plain<gdb::RasterFilter>(u"RasterFilter"),
    Plain<gdb::RasterCatalogFilter>(u"RasterCatalogFilter"),
    Plain<gdb::GeoDataServerFilter>(u"GeoDataServerFilter"),
    Plain<gdb::GlobeServerFilter>(u"GlobeServerFilter"),
    Plain<gdb::GPServerFilter>(u"GPServerFilter"),
    Plain<gdb::MapServerFilter>(u"MapServerFilter"),
    Plain<gdb::ServerConnectionFilter>(u"ServerConnectionFilter"),
    Plain<gdb::WorkspaceName>(u"WorkspaceName"),
    Plain<gdb::FeatureDatasetName>(u"FeatureDatasetName"),
    Plain<gdb::FeatureClassName>(u"FeatureClassName"),
    Plain<gdb::AlternateFeatureClassName>(u"AlternateFeatureClassName"),
    Plain<gdb::GeometricNetworkName>(u"GeometricNetworkName"),
    Plain<gdb::TopologyName>(u"TopologyName"),
    Plain<gdb::TableName>(u"TableName"),
    Plain<gdb::AlternateTableName>(u"AlternateTableName"),
    Plain<gdb::RelationshipClassName>(u"RelationshipClassName"),
    Plain<gdb::RasterDatasetName>(u"RasterDatasetName"),
    Plain<gdb::RasterElementDatasetName>(u"RasterElementDatasetName"),
    Plain<gdb::RasterBandName>(u"RasterBandName"),
    Plain<gdb::RasterCatalogName>(u"RasterCatalogName"),
    Plain<gdb::FallbackDatasetName>(u"FallbackDatasetName"),
};
}  // namespace

std::span<const ClassEntry> HostClasses() { return kClasses; }

}  // namespace tald::host
