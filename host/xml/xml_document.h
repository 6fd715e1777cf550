// One XML document being written or read, shared by the serialize-data objects of its elements.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "com.h"
#include "host/xml/type_table.h"
#include "kvcore/com_ptr.h"

namespace tald::host::xml {

inline constexpr char16_t kXsiNamespace[] = u"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr char16_t kXsNamespace[] = u"http://www.w3.org/2001/XMLSchema";
// The variant kinds that XML Schema has no type for: our own small vocabulary.
inline constexpr char16_t kVariantNamespace[] = u"urn:varnholt:variant";
// The namespace of the current release, in which a document is written unless it names another.
inline constexpr char16_t kCurrentNamespace[] = u"urn:varnholt:schema:12.3";

// Elements deeper than this are refused, in documents read and in objects written.
inline constexpr size_t kMaxDepth = 256;

// Named flags of one serialisation, set by whoever starts it.
using Flags = std::vector<std::pair<std::u16string, VARIANT_BOOL>>;
// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
void SetFlag(Flags& flags, std::u16string_view name, VARIANT_BOOL value);
// Null when the flag was never set.
const VARIANT_BOOL* FindFlag(const Flags& flags, std::u16string_view name);

// Sets the thread's error description (through CreateErrorInfo and SetErrorInfo) and answers hr.
HRESULT SetError(HRESULT hr, const std::u16string& description);

// A text for messages: UTF-8 of unknown quality made readable.
std::u16string Quote(std::string_view utf8);
std::u16string HexResult(HRESULT hr);
// "line 3, column 7" for an offset into UTF-8 text.
std::u16string LineAndColumn(std::string_view text, size_t offset);

class Document {
 public:
  // A document to write, in the given namespace (empty: the current release's).
  Document(std::u16string_view document_namespace, Flags flags);
  // A document to read, with the reader's own type rows.
  Document(Flags flags, std::vector<ExtraType> extra_types);

  // Parses UTF-8 text and checks what the host accepts: one root element, no DOCTYPE, bounded depth.
  HRESULT Parse(std::string text);
  // The document as UTF-8 in pieces, each ending on a whole character, so that a large document is never copied
  // while it grows; carriage returns as references so that any reader keeps them.
  std::vector<std::string> Text() const;

  pugi::xml_document& dom() { return dom_; }
  pugi::xml_node root() const { return dom_.document_element(); }
  bool reading() const { return reading_; }
  // Whether an element below the root of a document read declares a namespace; documents written may.
  bool declares_below_root() const { return declares_below_root_; }
  const std::u16string& document_namespace() const { return namespace_; }

  Flags& flags() { return flags_; }

  // The first failure of the document: set as the thread's error description, kept for the end of the whole
  // write or read so that a failure an object ignored still fails it.
  HRESULT Fail(HRESULT hr, const std::u16string& description);
  // The same, saying where: line and column of a document read, and the element's path.
  HRESULT Fail(HRESULT hr, pugi::xml_node where, const std::u16string& description);
  HRESULT failure() const { return failure_; }
  const std::u16string& failure_description() const { return failure_description_; }
  std::u16string Where(pugi::xml_node node) const;

  // The class of a type, and a new object of it; factories are kept for the document's life.
  const CLSID* ClassOf(std::u16string_view type_namespace, std::u16string_view type_name) const;
  HRESULT Create(const CLSID& clsid, IUnknown** object);

  // What a namespace declaration names, decoded once for the document; none when it can't be read.
  template <class Decode>
  const std::optional<std::u16string>& DeclaredNamespace(pugi::xml_attribute declaration, Decode decode) {
    const auto [found, added] = declared_.try_emplace(declaration.internal_object());
    if (added) found->second = decode();
    return found->second;
  }

  // What a prefix stands for in a document whose root alone declares namespaces: resolved once, for the few
  // prefixes a document uses.
  template <class Resolve>
  const std::optional<std::u16string>& RootPrefix(std::string_view prefix, Resolve resolve) {
    for (const auto& [known, name_space] : root_prefixes_) {
      if (known == prefix) return *name_space;
    }
    const std::optional<std::u16string>& found = resolve();
    if (root_prefixes_.size() < kRememberedPrefixes) root_prefixes_.emplace_back(prefix, &found);
    return found;
  }

  // Prefixes the writer used, declared on the root when the document is finished.
  bool uses_xs = false;
  bool uses_variant_types = false;

 private:
  std::u16string LineAndColumn(ptrdiff_t offset) const;

  bool reading_;
  bool declares_below_root_ = true;
  std::u16string namespace_;
  Flags flags_;
  std::vector<ExtraType> extra_types_;
  std::string source_;  // the parsed text: pugixml works in place, and offsets point into it
  pugi::xml_document dom_;
  HRESULT failure_ = S_OK;
  std::u16string failure_description_;
  std::vector<std::pair<CLSID, ComPtr<IClassFactory>>> factories_;
  std::unordered_map<const void*, std::optional<std::u16string>> declared_;  // by declaring attribute
  static constexpr size_t kRememberedPrefixes = 8;
  std::vector<std::pair<std::string, const std::optional<std::u16string>*>> root_prefixes_;
};

}  // namespace tald::host::xml
