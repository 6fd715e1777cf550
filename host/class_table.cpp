#include "host/class_table.h"

#include "host/xml/xml_reader.h"
#include "host/xml/xml_writer.h"

namespace tald::host {

namespace {
// Each class joins by its row here.
constexpr ClassEntry kClasses[] = {
    Plain<xml::XmlWriter>(u"XMLWriter"),
    Plain<xml::XmlReader>(u"XMLReader"),
};
}  // namespace

std::span<const ClassEntry> HostClasses() { return kClasses; }

}  // namespace tald::host
