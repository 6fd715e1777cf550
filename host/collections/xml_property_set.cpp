/*
 * Presents an XML document as a property set: each child element of the root is a property, its
 * name the key and its text the value. The only content kept is the document's text, which is
 * parsed afresh for each lookup or edit, so no node outlives a call. New text enters through
 * TakeText, which checks it and keeps it as given; single edits go through Change, which parses,
 * edits the tree and writes it back as text. Empty text stands for an empty set.
 */
#include "host/collections/xml_property_set.h"

#include <pugixml.hpp>
#include <sstream>

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "host/xml/xml_text.h"
#include "kvcore/bstring.h"
#include "kvcore/stream_io.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "host/common/xml_find.h"

namespace tald::host {

namespace {

using xml::IsElementName;
using xml::ToUtf16;
using xml::ToUtf8;

constexpr uint16_t kVersion = 1;
// Blank texts, line ends, comments and processing instructions come back exactly.
constexpr unsigned kParse =
    (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi) & ~pugi::parse_eol;

// The document of a text; false when the text is no document with one root element.
bool Parse(const std::u16string& text, pugi::xml_document& document) {
  // Leaves the document without a root; lookups in it then simply find nothing, as pugixml accepts
  // calls on null nodes.
  if (text.empty()) return true;
  std::string utf8;
  if (ToUtf8(text, utf8)) return false;
  // load_buffer works on its own copy, so the document stays usable after utf8 is gone.
  if (!document.load_buffer(utf8.data(), utf8.size(), kParse, pugi::encoding_utf8)) return false;
  return document.document_element() != nullptr;
}

std::u16string Utf16(const char* text) {
  std::u16string out;
  ToUtf16(text ? text : "", out);
  return out;
}

// The index-th property (child element of the root), or none.
pugi::xml_node PropertyAt(const pugi::xml_document& document, LONG index) {
  LONG i = 0;
  for (pugi::xml_node child : document.document_element().children()) {
    // The parse options keep blank texts and comments as nodes, and these must not use up an
    // index. With the children blank, a, comment, b, index 1 is b.
    if (child.type() != pugi::node_element) continue;
    if (i++ == index) return child;
  }
  return {};
}

// Unlike the lookup in PropertySet, this one minds case, and it takes the first of several
// children with the same name.
pugi::xml_node PropertyNamed(const pugi::xml_document& document, const std::string& name) {
  return document.document_element().child(name.c_str());
}

HRESULT HandOutText(const char* text, VARIANT* value) {
  ::VariantClear(value);
  // The value goes out as text, whatever type was once set. The caller's VARIANT is cleared
  // beforehand and so must have been initialised.
  return Variant(std::u16string_view(Utf16(text))).CopyTo(value);
}

}  // namespace

HRESULT XmlPropertySet::TakeText(std::u16string text) {
  return Barrier([&]() -> HRESULT {
    pugi::xml_document document;
    // The parsed tree is only a test and is dropped. Text that fails it leaves the old text and
    // mark in place.
    if (!Parse(text, document)) return E_INVALIDARG;
    text_ = std::move(text);
    dirty_ = true;
    return S_OK;
  });
}

// Has no Barrier of its own, so callers must run it inside one. The edit gets the root node, and
// its failure drops the tree before text_ is changed.
template <class Edit>
HRESULT XmlPropertySet::Change(Edit&& edit) {
  pugi::xml_document document;
  if (!Parse(text_, document)) return E_FAIL;
  // Setting "a" in an empty set thus yields a root "metadata" with the one child "a".
  if (!document.document_element()) document.append_child("metadata");
  RETURN_IF_FAILED(edit(document.document_element()));
  std::ostringstream out;
  // Raw format adds no indentation or line breaks. Blank texts are kept by the parser, so
  // indenting would pile up more of them with each edit.
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  text_ = Utf16(out.str().c_str());
  dirty_ = true;
  return S_OK;
}

HRESULT XmlPropertySet::get_XmlText(BSTR* text) { return BString(text_).CopyTo(text); }

HRESULT XmlPropertySet::put_XmlText(BSTR text) {
  return Barrier([&] { return TakeText(std::u16string(View(text))); });
}

HRESULT XmlPropertySet::get_Count(LONG* count) {
  RETURN_IF_NULL(count, E_POINTER);
  return Barrier([&] {
    pugi::xml_document document;
    Parse(text_, document);
    LONG n = 0;
    // Adds 1 for an element and 0 for a text, comment or processing instruction, in step with
    // PropertyAt.
    for (pugi::xml_node child : document.document_element().children()) n += child.type() == pugi::node_element;
    *count = n;
    return S_OK;
  });
}

HRESULT XmlPropertySet::GetProperty(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&] {
    pugi::xml_document document;
    std::string key;
    Parse(text_, document);
    if (ToUtf8(View(name), key)) return E_INVALIDARG;
    const pugi::xml_node property = PropertyNamed(document, key);
    // An element without text gives an empty string, which is different from the E_FAIL for an
    // absent property.
    return property ? HandOutText(property.text().get(), value) : E_FAIL;
  });
}

HRESULT XmlPropertySet::SetProperty(BSTR name, VARIANT value) {
  return Barrier([&] {
    std::string key, content;
    // The name becomes an element's tag, so one that could not be a tag is refused before the
    // document is parsed.
    if (!IsElementName(View(name)) || ToUtf8(View(name), key)) return E_INVALIDARG;
    Variant text;
    // Everything is stored as text: a VT_I4 of 12 is kept as "12" and read back as a string. A
    // value that cannot be converted fails here, with the document untouched.
    RETURN_IF_FAILED(::VariantChangeTypeEx(text.Out(), &value, 0, 0, VT_BSTR));
    if (ToUtf8(View(text.get().bstrVal), content)) return E_INVALIDARG;
    return Change([&](pugi::xml_node root) {
      pugi::xml_node property = root.child(key.c_str());
      // A known property keeps its place among the children; a new one goes last.
      if (!property) property = root.append_child(key.c_str());
      return property.text().set(content.c_str()) ? S_OK : E_OUTOFMEMORY;
    });
  });
}

HRESULT XmlPropertySet::RemoveProperty(BSTR name) {
  return Barrier([&] {
    std::string key;
    if (ToUtf8(View(name), key)) return E_INVALIDARG;
    // Removing an absent name fails, where PropertySet answers S_FALSE. The failure also stops
    // Change from writing back a root it has just added to an empty document.
    return Change([&](pugi::xml_node root) { return root.remove_child(key.c_str()) ? S_OK : E_FAIL; });
  });
}

HRESULT XmlPropertySet::HasProperty(BSTR name, VARIANT_BOOL* has) {
  RETURN_IF_NULL(has, E_POINTER);
  return Barrier([&] {
    pugi::xml_document document;
    std::string key;
    Parse(text_, document);
    *has = !ToUtf8(View(name), key) && PropertyNamed(document, key) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT XmlPropertySet::get_Name(LONG index, BSTR* name) {
  RETURN_IF_NULL(name, E_POINTER);
  return Barrier([&] {
    pugi::xml_document document;
    Parse(text_, document);
    // An index below zero or past the last element yields a null node, reported as E_INVALIDARG.
    const pugi::xml_node property = PropertyAt(document, index);
    return property ? BString(Utf16(property.name())).CopyTo(name) : E_INVALIDARG;
  });
}

HRESULT XmlPropertySet::get_Value(LONG index, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&] {
    pugi::xml_document document;
    Parse(text_, document);
    const pugi::xml_node property = PropertyAt(document, index);
    return property ? HandOutText(property.text().get(), value) : E_INVALIDARG;
  });
}

HRESULT XmlPropertySet::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
  RETURN_IF_FAILED(WriteText(stream, text_));
  if (clear_dirty) dirty_ = false;
  return S_OK;
}

HRESULT XmlPropertySet::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    std::u16string text;
    RETURN_IF_FAILED(ReadText(stream, text));
    RETURN_IF_FAILED(TakeText(std::move(text)));
    // Must follow TakeText, which marks the set as changed on success.
    dirty_ = false;
    return S_OK;
  });
}

HRESULT XmlPropertySet::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(data->put_TypeName(u"XmlPropertySet"_bstr));
    RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
    // The document travels as one string element, not as nested XML, so its text is carried as it
    // stands.
    return data->AddString(u"XmlDoc"_bstr, BString(text_).get());
  });
}

// Without its document element the set is empty.
HRESULT XmlPropertySet::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    LONG index = -1;
    const HRESULT found = FindChild(data, u"XmlDoc"_bstr, &index);
    RETURN_IF_FAILED(found);
    // Errors have already been returned, so what is left here is a success code that means the
    // element is absent.
    if (found != S_OK) return TakeText({});
    BString text;
    RETURN_IF_FAILED(data->GetString(index, &text));
    // Goes through the same check as put_XmlText, so malformed text is refused and the present
    // content stays.
    return TakeText(text.str());
  });
}

}  // namespace tald::host
