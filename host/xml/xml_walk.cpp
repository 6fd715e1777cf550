// XMLReader's walk through a document, element by element.
#include <string>

#include "frame/barrier.h"
#include "host/xml/xml_nodes.h"
#include "host/xml/xml_reader.h"
#include "host/xml/xml_text.h"
#include "kvcore/bstring.h"

namespace tald::host::xml {

namespace {

// pugixml keeps text and other node kinds as siblings of the elements, so the first child is often
// not an element. For <a>hi<b/></a> the first child of a is the text; the loop passes it and
// returns b. With no element among the children the result is a null node, which tests false.
pugi::xml_node FirstElement(pugi::xml_node parent) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return child;
  }
  return {};
}

pugi::xml_node NextElementAfter(pugi::xml_node node) {
  for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling()) {
    if (sibling.type() == pugi::node_element) return sibling;
  }
  return {};
}

// Only E_FAIL is reworded into a message about the text; other failures go back unchanged. The
// caller's pointer is written on success alone.
HRESULT HandOutUtf8(std::string_view utf8, BSTR* out) {
  BString text;
  const HRESULT hr = NewBstr(utf8, text);
  if (hr == E_FAIL) return SetError(E_FAIL, u"The element's text is not readable.");
  RETURN_IF_FAILED(hr);
  *out = text.Detach();
  return S_OK;
}

}  // namespace

HRESULT XmlReader::ReadFrom(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    walked_.reset();
    // Nodes are bare pointers into the document that made them, so both must go when walked_ does,
    // or a failed load would leave them pointing into freed memory.
    opened_ = current_ = pugi::xml_node();
    std::string bytes, text;
    RETURN_IF_FAILED(ReadAllBytes(stream, bytes));
    RETURN_IF_FAILED(FromBytes(std::move(bytes), text));
    auto document = std::make_shared<Document>(flags_, types_);
    RETURN_IF_FAILED(document->Parse(std::move(text)));
    // The document is taken over only after it has parsed, so a failed ReadFrom leaves the reader
    // without a document rather than with half of one.
    walked_ = std::move(document);
    // The document node stands for "nothing opened yet"; CloseElement compares against it to know
    // when to stop.
    opened_ = walked_->dom();
    current_ = walked_->root();
    return S_OK;
  });
}

HRESULT XmlReader::Current(pugi::xml_node& element) const {
  if (!walked_) return SetError(E_FAIL, u"No document is being read.");
  if (!current_) return SetError(E_FAIL, u"The reader stands on no element.");
  element = current_;
  return S_OK;
}

HRESULT XmlReader::get_ElementName(BSTR* name) {
  RETURN_IF_NULL(name, E_POINTER);
  return Barrier([&] {
    pugi::xml_node element;
    RETURN_IF_FAILED(Current(element));
    return HandOutUtf8(element.name(), name);
  });
}

HRESULT XmlReader::get_ElementText(BSTR* text) {
  RETURN_IF_NULL(text, E_POINTER);
  return Barrier([&] {
    pugi::xml_node element;
    RETURN_IF_FAILED(Current(element));
    // TextOf gets both a buffer and a view, and the view may point into the buffer, so both have
    // to live until the text has been handed out.
    std::string storage;
    std::string_view utf8;
    RETURN_IF_FAILED(TextOf(*walked_, element, storage, utf8));
    return HandOutUtf8(utf8, text);
  });
}

HRESULT XmlReader::ReadInteger(LONG* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&] {
    pugi::xml_node element;
    RETURN_IF_FAILED(Current(element));
    std::string storage;
    std::string_view utf8;
    RETURN_IF_FAILED(TextOf(*walked_, element, storage, utf8));
    int32_t number = 0;
    if (ParseInteger(Trim(utf8), number) != Parsed::kOk) {
      return SetError(E_FAIL, u"The element's text is not a 32-bit integer.");
    }
    *value = number;
    return S_OK;
  });
}

// Asks about opened_, the level being walked, not about the element the reader stands on. Right
// after a load it answers true, since the document node holds the root; after opening <a/> it
// answers false. Without a document it is false, not an error.
HRESULT XmlReader::HasChildElements(VARIANT_BOOL* has_children) {
  RETURN_IF_NULL(has_children, E_POINTER);
  *has_children = walked_ && FirstElement(opened_) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// Standing on no element also counts as last, so a loop that tests this before NextElement ends on
// an empty level too.
HRESULT XmlReader::IsLastElement(VARIANT_BOOL* last) {
  RETURN_IF_NULL(last, E_POINTER);
  *last = !current_ || !NextElementAfter(current_) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT XmlReader::NextElement() {
  if (!current_) return SetError(E_FAIL, u"The reader stands on no element.");
  const pugi::xml_node next = NextElementAfter(current_);
  if (!next) return SetError(E_FAIL, u"The element is the last at its level.");
  current_ = next;
  return S_OK;
}

// Opening an element without child elements succeeds and leaves current_ null. Reads then fail
// until CloseElement brings the reader back.
HRESULT XmlReader::OpenElement() {
  pugi::xml_node element;
  RETURN_IF_FAILED(Current(element));
  opened_ = element;
  current_ = FirstElement(element);
  return S_OK;
}

// Undoes one OpenElement: the reader stands again on the element it had opened, not on the one
// after it. In <a><b><c/></b><d/></a>, closing b returns to b, and NextElement then moves to d.
HRESULT XmlReader::CloseElement() {
  if (!walked_ || opened_ == walked_->dom()) return SetError(E_FAIL, u"No element is open.");
  current_ = opened_;
  opened_ = opened_.parent();
  return S_OK;
}

}  // namespace tald::host::xml
