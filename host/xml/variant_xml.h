// VARIANTs as elements that name their type: xsi:type from XML Schema where it has one (xs:int, xs:double,
// xs:dateTime, ...), from our own vocabulary otherwise (vt:int, vt:unsignedInt, vt:currency, vt:array), xsi:nil for
// VT_NULL and an empty untyped element for VT_EMPTY. Objects in a VARIANT are written as nested objects.
#pragma once

#include <cstddef>
#include <string>

#include <pugixml.hpp>

#include "com.h"
#include "host/xml/xml_document.h"

namespace tald::host::xml {

// Writes the value into a new, empty element at the given depth.
HRESULT WriteVariant(const std::shared_ptr<Document>& document, pugi::xml_node element, const VARIANT& value,
                     size_t depth);
// Reads the element's value; the out VARIANT is cleared first.
HRESULT ReadVariant(const std::shared_ptr<Document>& document, pugi::xml_node element, size_t depth, VARIANT* value);

// One value of a kind at data (a VARIANT's value or an array element) as text, and back.
HRESULT FormatScalar(Document& document, pugi::xml_node where, VARTYPE kind, const void* data, std::string& text);
HRESULT ParseScalar(Document& document, pugi::xml_node where, VARTYPE kind, std::string_view text, void* data);

}  // namespace tald::host::xml
