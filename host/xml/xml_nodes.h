// Reading and marking the elements of a document: texts, namespaces, xsi:type and xsi:nil.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "com.h"
#include "kvcore/bstring.h"
#include "host/xml/xml_document.h"

namespace tald::host::xml {

std::string_view LocalName(std::string_view qualified);

// A text of the document as it stands in the DOM: references decoded when the document was read.
HRESULT Decoded(Document& document, pugi::xml_node where, std::string_view raw, std::string& text);

// An element's text: its character data and CDATA sections. An element with child elements holds no text.
// The text stays where it stands in the document when it can, else it is put together in `storage`.
HRESULT TextOf(Document& document, pugi::xml_node element, std::string& storage, std::string_view& text);

// A new BSTR of UTF-8 from the document: E_FAIL when it is not UTF-8 that XML can carry.
HRESULT NewBstr(std::string_view utf8, BString& out);
// The same of a text in pieces, each ending on a whole character.
HRESULT NewBstr(std::span<const std::string_view> pieces, BString& out);

// The namespace a prefix stands for at an element (the empty prefix: the default namespace); none when the
// prefix is undeclared.
// The answer lives as long as the document.
const std::optional<std::u16string>& NamespaceOf(Document& document, pugi::xml_node element, std::string_view prefix);

// An attribute in a namespace, by whatever prefix the document binds to it.
pugi::xml_attribute AttributeIn(Document& document, pugi::xml_node element, std::u16string_view name_space,
                                std::string_view local);

bool IsNil(Document& document, pugi::xml_node element);

// An element's xsi:nil, and its xsi:type attribute when it is not nil, found in one pass over its attributes.
struct XsiMarks {
  bool nil = false;
  pugi::xml_attribute type;
};
XsiMarks XsiOf(Document& document, pugi::xml_node element);

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
struct TypeName {
  std::u16string type_namespace;
  std::u16string name;
};

// A qualified name in an attribute's value, its prefix resolved at the element.
HRESULT ResolveName(Document& document, pugi::xml_node element, pugi::xml_attribute attribute, TypeName& type);

// Marks a written element with xsi:type: unprefixed in the document's namespace, else with a prefix declared on
// the element.
void SetType(Document& document, pugi::xml_node element, std::u16string_view type_namespace, std::u16string_view name);
void SetNil(pugi::xml_node element);

// UTF-8 of a text already known to be one XML can carry.
std::string Utf8(std::u16string_view text);

}  // namespace tald::host::xml
