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
#include "host/geodatabase/fields.h"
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
};
}  // namespace

std::span<const ClassEntry> HostClasses() { return kClasses; }

}  // namespace tald::host
