/*
 * Reads and writes the parts of an element that need more than pugixml offers: decoded text,
 * namespaces, and the xsi:nil and xsi:type marks. Parsed values still hold their references, so
 * they go through Decoded before use, while values of a document being written are plain already.
 * Prefixes are resolved by NamespaceOf, on which attribute lookup and type names both build. Its
 * answers are references to entries kept by the document or to constants, so they can be held
 * while the document lives.
 */
#include "host/xml/xml_nodes.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "frame/barrier.h"
#include "host/xml/xml_text.h"

namespace tald::host::xml {

namespace {
// A BSTR keeps its length in bytes in 32 bits.
constexpr size_t kLongestBstr = std::numeric_limits<uint32_t>::max() / sizeof(char16_t);
}  // namespace

// "t:Order" gives "Order", and a name without a colon comes back whole. The result is a view into
// the argument.
std::string_view LocalName(std::string_view qualified) {
  const size_t colon = qualified.find(':');
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

HRESULT Decoded(Document& document, pugi::xml_node where, std::string_view raw, std::string& text) {
  if (!document.reading()) {
    text.assign(raw);
    return S_OK;
  }
  if (const auto bad = DecodeReferences(raw, text)) {
    const size_t end = raw.find(';', *bad);
    // Quotes the reference through its semicolon: in "a&foo;b" the bad one starts at 1 and the
    // semicolon is at 5, so 5 bytes are shown. Without a semicolon at most 12 bytes are.
    return document.Fail(E_FAIL, where,
                         u"The reference " +
                             Quote(raw.substr(*bad, end == std::string_view::npos ? 12 : end - *bad + 1)) +
                             u" is none of the five predefined entities or a character XML can hold.");
  }
  return S_OK;
}

// The text is a view either into the document or into storage, so both must outlive its use. On
// the short paths storage isn't touched and may still hold an earlier value.
HRESULT TextOf(Document& document, pugi::xml_node element, std::string& storage, std::string_view& text) {
  return Barrier([&]() -> HRESULT {
    const pugi::xml_node first = element.first_child();
    // Most elements hold one run of text without references: it is read where it stands.
    if (!first) {
      text = {};
      return S_OK;
    }
    if (!first.next_sibling() &&
        (first.type() == pugi::node_cdata || (first.type() == pugi::node_pcdata && !std::strchr(first.value(), '&')))) {
      text = first.value();
      return S_OK;
    }
    storage.clear();
    std::string part;
    // Text can come in several runs: comments aren't kept as nodes, so "12<!-- x -->34" arrives as
    // two texts and is joined to "1234".
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
      switch (child.type()) {
        case pugi::node_pcdata:
          RETURN_IF_FAILED(Decoded(document, element, child.value(), part));
          storage += part;
          break;
        case pugi::node_cdata:
          storage += child.value();
          break;
        case pugi::node_element:
          return document.Fail(E_FAIL, element, u"The element holds elements where a value was expected.");
        default:
          break;
      }
    }
    text = storage;
    return S_OK;
  });
}

HRESULT NewBstr(std::string_view utf8, BString& out) { return NewBstr(std::span(&utf8, 1), out); }

HRESULT NewBstr(std::span<const std::string_view> pieces, BString& out) {
  // UTF-8 never takes fewer bytes than UTF-16 takes units: room for them all, trimmed when it was more.
  size_t bytes = 0;
  for (const std::string_view piece : pieces) bytes += piece.size();
  // Checked before the cast to UINT below, which would otherwise cut a larger sum down and
  // allocate too little for the pieces.
  if (bytes > kLongestBstr) return E_OUTOFMEMORY;
  BString text = BString::Adopt(::SysAllocStringLen(nullptr, static_cast<UINT>(bytes)));
  if (!text.get()) return E_OUTOFMEMORY;
  size_t units = 0;
  for (const std::string_view piece : pieces) {
    size_t written = 0;
    // Each piece is converted on its own and written behind the units before it, so a character
    // must not be split between two pieces.
    if (ToUtf16(piece, platform::u16(text.get()) + units, written)) return E_FAIL;
    units += written;
  }
  // "é" takes 2 bytes but 1 unit, so the string is made anew at its real length; plain ASCII fills
  // the room exactly and skips this. Without it the BSTR's stored length would count unused units.
  if (units < bytes) {
    text = std::u16string_view(platform::u16(text.get()), units);
    if (!text.get()) return E_OUTOFMEMORY;
  }
  out = std::move(text);
  return S_OK;
}

namespace {

// The declaration of a prefix nearest to an element, on it or above.
const std::optional<std::u16string>& DeclaredAt(Document& document, pugi::xml_node element, std::string_view prefix) {
  static const std::optional<std::u16string> kNoNamespace = std::u16string();
  // Two different answers: an unprefixed name with no default declaration is validly in no
  // namespace, while a prefix nobody declares has no value at all. Both are static because
  // RootPrefix keeps the address of what it gets.
  static const std::optional<std::u16string> kUndeclared;
  const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  for (pugi::xml_node at = element; at && at.type() == pugi::node_element; at = at.parent()) {
    if (pugi::xml_attribute declared = at.attribute(attribute.c_str())) {
      // Kept by the declaring attribute, not by prefix, so the same prefix declared again further
      // down has an entry of its own. A declaration that can't be decoded is remembered as having
      // no value.
      return document.DeclaredNamespace(declared, [&]() -> std::optional<std::u16string> {
        std::string text;
        std::u16string name_space;
        if (FAILED(Decoded(document, at, declared.value(), text)) || ToUtf16(text, name_space)) return std::nullopt;
        return name_space;
      });
    }
  }
  return prefix.empty() ? kNoNamespace : kUndeclared;
}

}  // namespace

const std::optional<std::u16string>& NamespaceOf(Document& document, pugi::xml_node element, std::string_view prefix) {
  if (document.declares_below_root()) return DeclaredAt(document, element, prefix);
  // Where only the root declares namespaces, as in the documents the host writes in one namespace, a prefix
  // stands for the same everywhere: it is looked up on the root once.
  return document.RootPrefix(
      prefix, [&]() -> const auto& { return DeclaredAt(document, document.root(), prefix); });
}

pugi::xml_attribute AttributeIn(Document& document, pugi::xml_node element, std::u16string_view name_space,
                                std::string_view local) {
  for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    const std::string_view name = attribute.name();
    const size_t colon = name.find(':');
    // An attribute without a prefix is in no namespace, whatever the default one is, so it can't
    // match here.
    if (colon == std::string_view::npos || name.substr(colon + 1) != local) continue;
    const std::string_view prefix = name.substr(0, colon);
    if (prefix == "xmlns") continue;
    // An undeclared prefix has no value and so equals no namespace, not even an empty one.
    if (NamespaceOf(document, element, prefix) == name_space) return attribute;
  }
  return {};
}

namespace {

bool IsTrue(pugi::xml_attribute nil) {
  const std::string_view value = nil ? Trim(nil.value()) : std::string_view();
  // The two spellings of true in XML Schema's boolean; case counts, and a missing attribute is
  // false.
  return value == "true" || value == "1";
}

}  // namespace

bool IsNil(Document& document, pugi::xml_node element) {
  return IsTrue(AttributeIn(document, element, kXsiNamespace, "nil"));
}

XsiMarks XsiOf(Document& document, pugi::xml_node element) {
  // One pass finds the attributes that may be xsi:nil and xsi:type by their local names. Where either name
  // comes twice, each is resolved in turn by AttributeIn; where it comes once, its prefix is resolved alone, in
  // the same order, so that the answers are the same.
  pugi::xml_attribute nil;
  pugi::xml_attribute type;
  bool more = false;
  for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    const std::string_view name = attribute.name();
    const size_t colon = name.find(':');
    if (colon == std::string_view::npos || name.substr(0, colon) == "xmlns") continue;
    const std::string_view local = name.substr(colon + 1);
    pugi::xml_attribute* slot = local == "nil" ? &nil : local == "type" ? &type : nullptr;
    if (!slot) continue;
    // Has to run before the slot is overwritten. With xsi:type followed by another prefix's type,
    // the slot ends up holding the second, and more sends the lookup to AttributeIn, which finds
    // the right one.
    more = more || *slot;
    *slot = attribute;
  }
  const auto in_xsi = [&](pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return NamespaceOf(document, element, name.substr(0, name.find(':'))) == kXsiNamespace;
  };
  XsiMarks marks;
  marks.nil = more ? IsNil(document, element) : nil && in_xsi(nil) && IsTrue(nil);
  // A nil element's type is left null without being looked at.
  if (!marks.nil)
    marks.type = more                   ? AttributeIn(document, element, kXsiNamespace, "type")
                 : type && in_xsi(type) ? type
                                        : pugi::xml_attribute();
  return marks;
}

HRESULT ResolveName(Document& document, pugi::xml_node element, pugi::xml_attribute attribute, TypeName& type) {
  // A type's name holds no reference nearly always: it is read where it stands.
  std::string decoded;
  std::string_view text = attribute.value();
  if (text.find('&') != std::string_view::npos) {
    RETURN_IF_FAILED(Decoded(document, element, text, decoded));
    text = decoded;
  }
  const std::string_view qualified = Trim(text);
  const size_t colon = qualified.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
  // Unlike an attribute's name, an unprefixed type name takes the default namespace in scope.
  const std::optional<std::u16string>& name_space = NamespaceOf(document, element, prefix);
  if (!name_space) {
    return document.Fail(E_FAIL, element, u"The type " + Quote(qualified) + u" has an undeclared prefix.");
  }
  std::u16string name;
  if (ToUtf16(LocalName(qualified), name) || name.empty()) {
    return document.Fail(E_FAIL, element, u"The type " + Quote(qualified) + u" is no type name.");
  }
  // The result is filled in only after every check, so a failure leaves the caller's value as it
  // was.
  type.type_namespace = *name_space;
  type.name = std::move(name);
  return S_OK;
}

void SetType(Document& document, pugi::xml_node element, std::u16string_view type_namespace, std::u16string_view name) {
  std::string value = Utf8(name);
  if (!type_namespace.empty() && type_namespace != document.document_namespace()) {
    // Declared on the element itself, so a nested element can use t for another namespace: the
    // nearest declaration wins. For type Order in "urn:a" the element gets xmlns:t="urn:a" and
    // xsi:type="t:Order".
    element.prepend_attribute("xmlns:t").set_value(Utf8(type_namespace).c_str());
    value = "t:" + value;
  }
  element.prepend_attribute("xsi:type").set_value(value.c_str());
}

void SetNil(pugi::xml_node element) { element.append_attribute("xsi:nil").set_value("true"); }

std::string Utf8(std::u16string_view text) {
  std::string out;
  ToUtf8(text, out);
  return out;
}

}  // namespace tald::host::xml
