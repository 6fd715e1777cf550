/*
 * Turns an XML document, held in a BSTR or read from a stream, into the object it describes. Both
 * ways in first bring the input to UTF-8 that XML can carry, reporting a bad character by line and
 * column, and then meet in Read, which parses the text and builds the object from the root
 * element. Flags and types gathered by SetFlag and AddType are handed to the document when it is
 * created, so they must be set before the read. The namespace of the document last parsed stays
 * behind for get_DocumentNamespace.
 */
#include "host/xml/xml_reader.h"

#include <memory>

#include "frame/barrier.h"
#include "host/xml/serialize_data.h"
#include "host/xml/xml_text.h"
#include "kvcore/bstring.h"

namespace tald::host::xml {

namespace {

std::u16string CharacterCode(char32_t code) {
  // BadChar carries 0xFFFFFFFF for malformed UTF-8, which lies above the last code point and so
  // names no character.
  if (code > 0x10FFFF) return u"a malformed UTF-8 sequence";
  return u"the character U+" + HexResult(static_cast<HRESULT>(code)).substr(6 - (code > 0xFFFF ? 2 : 0));
}

// A document handed over as UTF-16: its text as UTF-8, or where it holds what XML can't carry.
HRESULT FromUtf16(std::u16string_view text, std::string& utf8) {
  if (const auto bad = ToUtf8(text, utf8)) {
    // The position counts UTF-16 units while the line and column are worked out on UTF-8, so the
    // part before the bad character is converted again: after "aé" the position is 2 but the
    // offset is 3.
    std::string before;
    ToUtf8(text.substr(0, bad->position), before);
    return SetError(E_FAIL, u"The XML document holds " + CharacterCode(bad->code) + u" at " +
                                LineAndColumn(before, before.size()) + u", which XML can't carry.");
  }
  return S_OK;
}

}  // namespace

// A mark of UTF-8 is skipped.
HRESULT FromBytes(std::string bytes, std::string& utf8) {
  const auto starts = [&](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
  if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
    const bool little = bytes[0] == '\xFF';
    std::u16string wide;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const auto first = static_cast<unsigned char>(bytes[i]);
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      wide += static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
    }
    if (bytes.size() % 2 != 0) return SetError(E_FAIL, u"The UTF-16 document ends in half a character.");
    return FromUtf16(wide, utf8);
  }
  if (starts("\xEF\xBB\xBF")) bytes.erase(0, 3);
  // The UTF-16 is thrown away; the conversion runs only to check the bytes.
  std::u16string ignored;
  if (const auto bad = ToUtf16(bytes, ignored)) {
    return SetError(E_FAIL, u"The XML document holds " + CharacterCode(bad->code) + u" at " +
                                LineAndColumn(bytes, bad->position) + u", which XML can't carry.");
  }
  utf8 = std::move(bytes);
  return S_OK;
}

HRESULT ReadAllBytes(IStream* stream, std::string& bytes) {
  constexpr ULONG kChunk = 64 * 1024;
  for (;;) {
    const size_t start = bytes.size();
    bytes.resize(start + kChunk);
    ULONG read = 0;
    const HRESULT hr = stream->Read(bytes.data() + start, kChunk, &read);
    if (FAILED(hr)) return SetError(hr, u"The stream could not be read (" + HexResult(hr) + u").");
    // Cuts the buffer back to what arrived, and never beyond the chunk even if the stream reports
    // more. A short read doesn't end the loop, only one of zero bytes does.
    bytes.resize(start + std::min(read, kChunk));
    if (read == 0) return S_OK;
  }
}

HRESULT XmlReader::SetFlag(BSTR flag, VARIANT_BOOL value) {
  return Barrier([&] {
    // Qualified because the member of the same name hides the function.
    xml::SetFlag(flags_, View(flag), value);
    return S_OK;
  });
}

HRESULT XmlReader::AddType(BSTR type_namespace, BSTR type_name, REFCLSID clsid) {
  if (View(type_name).empty()) return SetError(E_INVALIDARG, u"A type needs a name.");
  return Barrier([&] {
    types_.push_back({std::u16string(View(type_namespace)), std::u16string(View(type_name)), clsid});
    return S_OK;
  });
}

HRESULT XmlReader::Read(std::string text, BSTR type_namespace, BSTR type_name, IUnknown** object) {
  return Barrier([&]() -> HRESULT {
    auto document = std::make_shared<Document>(flags_, types_);
    RETURN_IF_FAILED(document->Parse(std::move(text)));
    // Set as soon as parsing succeeds, so it holds even when building the object then fails; a
    // failed parse leaves the former value.
    namespace_ = document->document_namespace();
    const HRESULT hr = ReadObjectElement(document, document->root(), 1, View(type_namespace), View(type_name), object);
    if (FAILED(hr) && FAILED(document->failure())) return SetError(hr, document->failure_description());
    return hr;
  });
}

HRESULT XmlReader::ReadObject(BSTR document, BSTR type_namespace, BSTR type_name, IUnknown** object) {
  RETURN_IF_NULL(object, E_POINTER);
  *object = nullptr;
  return Barrier([&] {
    std::string text;
    RETURN_IF_FAILED(FromUtf16(View(document), text));
    return Read(std::move(text), type_namespace, type_name, object);
  });
}

HRESULT XmlReader::ReadObjectFromStream(IStream* stream, BSTR type_namespace, BSTR type_name, IUnknown** object) {
  RETURN_IF_NULL(object, E_POINTER);
  *object = nullptr;
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    std::string bytes;
    RETURN_IF_FAILED(ReadAllBytes(stream, bytes));
    std::string text;
    RETURN_IF_FAILED(FromBytes(std::move(bytes), text));
    return Read(std::move(text), type_namespace, type_name, object);
  });
}

HRESULT XmlReader::get_DocumentNamespace(BSTR* document_namespace) {
  return BString(namespace_).CopyTo(document_namespace);
}

HRESULT XmlReader::InterfaceSupportsErrorInfo(REFIID riid) {
  return IsEqualGUID(riid, iid_of<IXMLObjectReader>) ? S_OK : S_FALSE;
}

}  // namespace tald::host::xml
