/*
 * Holds one XML document as a pugixml tree and either reads it from UTF-8 text or writes it back
 * out. Parse takes ownership of the text, lets pugixml work inside it, then walks the tree once to
 * bound its depth and learn whether namespaces are declared below the root. Text goes the other
 * way and streams the tree into pieces. Both directions share the failure state: Fail keeps the
 * first error and sets the thread's error object, with Where and LineAndColumn giving the place.
 * Create serves objects from class factories kept per document.
 */
#include "host/xml/xml_document.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "host/xml/xml_text.h"
#include "kvcore/bstring.h"

namespace tald::host::xml {

namespace {

// Widens byte by byte, which is right for ASCII alone: a byte of 0x80 or more would become a wrong
// UTF-16 unit. The callers here pass decimal and hexadecimal digits.
std::u16string Ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::u16string Number(int64_t value) { return Ascii(std::to_string(value)); }

// What pugixml reports, in words of our own.
std::u16string ParseProblem(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_unrecognized_tag:
      return u"the document breaks off or holds an unrecognised tag";
    case pugi::status_bad_pi:
      return u"a malformed processing instruction or declaration";
    case pugi::status_bad_comment:
      return u"a malformed comment";
    case pugi::status_bad_cdata:
      return u"a malformed CDATA section";
    case pugi::status_bad_doctype:
      return u"a malformed DOCTYPE";
    case pugi::status_bad_pcdata:
      return u"malformed text";
    case pugi::status_bad_start_element:
      return u"a malformed start tag";
    case pugi::status_bad_attribute:
      return u"a malformed attribute";
    case pugi::status_bad_end_element:
      return u"a malformed end tag";
    case pugi::status_end_element_mismatch:
      return u"an end tag that does not match its start tag, or elements left open at the end";
    case pugi::status_no_document_element:
      return u"no root element";
    case pugi::status_out_of_memory:
      return u"not enough memory to read the document";
    default:
      return u"a malformed document";
  }
}

// Where a node starts in the text read: pugixml points at an element's name, we at its '<'.
ptrdiff_t StartOf(pugi::xml_node node) {
  const ptrdiff_t offset = node.offset_debug();
  // In "<r><a/></r>" the name of a stands at offset 4, so 3 is returned. A negative offset,
  // pugixml's answer when it knows no position, passes through unchanged for the caller to deal
  // with.
  return node.type() == pugi::node_element && offset > 0 ? offset - 1 : offset;
}

// The colon is part of the test, so that an ordinary attribute such as "xmlnsx" isn't taken for a
// declaration.
bool IsDeclaration(std::string_view attribute) { return attribute == "xmlns" || attribute.starts_with("xmlns:"); }

// Checks the depth of the elements, and notes whether any below the root declares a namespace; that is looked
// for only where the text may hold a declaration.
struct DepthCheck : pugi::xml_tree_walker {
  explicit DepthCheck(bool may_declare) : look_for_declarations(may_declare) {}

  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    // The walker puts the root element at depth 0; the root is the first of the levels allowed.
    if (static_cast<size_t>(depth()) >= kMaxDepth) {
      // Depths 0 to 255 pass, which makes 256 levels; an element at depth 256 lands here.
      // Returning false ends the walk, so this is the first such element in document order.
      too_deep = node;
      return false;
    }
    // Declarations on the root don't count: they hold for the whole document and leave the lookup
    // by root alone valid.
    if (depth() == 0 || !look_for_declarations) return true;
    for (pugi::xml_attribute a = node.first_attribute(); a && !declares_below_root; a = a.next_attribute()) {
      declares_below_root = IsDeclaration(a.name());
    }
    // One declaration settles the question, so the rest of the walk checks depth alone.
    look_for_declarations = !declares_below_root;
    return true;
  }
  bool look_for_declarations;
  pugi::xml_node too_deep;
  bool declares_below_root = false;
};

// Whether the text below the root's start tag says "xmlns" anywhere: where it doesn't, no element there declares
// a namespace. Parsing leaves names where they stood.
bool MayDeclareBelowRoot(std::string_view source, pugi::xml_node root) {
  const pugi::xml_node first = root.first_child();
  // A root without children has nothing below it that could declare anything.
  if (!first) return false;
  const ptrdiff_t start = first.offset_debug();
  // Without a usable offset the answer is the cautious one: true costs a look at the attributes,
  // while a wrong false would make NamespaceOf ignore a declaration.
  if (start < 0 || static_cast<size_t>(start) > source.size()) return true;
  // The search runs to the end of the text and also hits "xmlns" in plain content. That is
  // harmless, since DepthCheck then looks at the real attributes. The view has an explicit length,
  // so the terminators pugixml writes into the buffer don't stop it.
  return source.find("xmlns", static_cast<size_t>(start)) != std::string_view::npos;
}

// Collects pugixml's output in pieces of about a megabyte.
struct PieceWriter : pugi::xml_writer {
  static constexpr size_t kPiece = size_t{1} << 20;

  void write(const void* data, size_t size) override {
    std::string_view bytes(static_cast<const char*>(data), size);
    while (!bytes.empty()) {
      // A piece can end up longer than kPiece, so the test is >=. It also keeps the subtraction
      // below from wrapping and leaves room for at least one byte, so each round makes progress.
      if (pieces.empty() || pieces.back().size() >= kPiece) {
        pieces.emplace_back();
        // The spare bytes take the end of a character that crosses the limit and a few expanded
        // carriage returns; with more of those the string simply grows.
        pieces.back().reserve(kPiece + 64);
      }
      std::string& piece = pieces.back();
      // With one byte of room left and a three-byte character next, take starts at 1 and the loop
      // below raises it to 3, so the piece ends two bytes over kPiece.
      size_t take = std::min(bytes.size(), kPiece - piece.size());
      while (take < bytes.size() && (static_cast<unsigned char>(bytes[take]) & 0xC0) == 0x80) ++take;  // whole
      Append(piece, bytes.substr(0, take));
      bytes.remove_prefix(take);
    }
  }

  // Texts are the only place a raw carriage return can stand in the output (attributes escape it already).
  static void Append(std::string& piece, std::string_view bytes) {
    for (size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r')) {
      piece.append(bytes.substr(0, at)).append("&#13;");
      bytes.remove_prefix(at + 1);
    }
    piece.append(bytes);
  }

  std::vector<std::string> pieces;
};

}  // namespace

HRESULT SetError(HRESULT hr, const std::u16string& description) {
  ComPtr<ICreateErrorInfo> create;
  // The description is a courtesy: if no error object can be made, the caller still gets its own
  // hr.
  if (FAILED(::CreateErrorInfo(create.put()))) return hr;
  BString text(description);
  create->SetDescription(text.get());
  BString source(u"VarnholtHost.XML");
  create->SetSource(source.get());
  if (ComPtr<IErrorInfo> info = create.Query<IErrorInfo>()) ::SetErrorInfo(0, info.get());
  return hr;
}

std::u16string Quote(std::string_view utf8) {
  // The limit counts bytes of UTF-8, not characters, so the cut may fall inside a character before
  // Readable sees it.
  constexpr size_t kLongest = 60;
  std::u16string text = Readable(utf8.substr(0, kLongest));
  return u"\"" + text + (utf8.size() > kLongest ? u"...\"" : u"\"");
}

std::u16string HexResult(HRESULT hr) {
  std::array<char, 16> buffer{};
  // The cast to unsigned keeps a failure code from being printed as a negative number. 0x8007000E
  // gives "8007000e", which is then put in capitals; S_FALSE gives "1" and is padded with seven
  // zeros.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<uint32_t>(hr), 16).ptr;
  std::string digits(buffer.data(), end);
  std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) { return c >= 'a' ? c - 32 : c; });
  return u"0x" + Ascii(std::string(8 - digits.size(), '0') + digits);
}

Document::Document(std::u16string_view document_namespace, Flags flags)
    : reading_(false),
      namespace_(document_namespace.empty() ? kCurrentNamespace : document_namespace),
      flags_(std::move(flags)) {}

// The namespace set here is provisional: Parse replaces it when the root declares a default one.
Document::Document(Flags flags, std::vector<ExtraType> extra_types)
    : reading_(true), namespace_(kCurrentNamespace), flags_(std::move(flags)), extra_types_(std::move(extra_types)) {}

HRESULT Document::Parse(std::string text) {
  // The text has to be in the member before parsing, because names and values in dom_ point into
  // this buffer. Changing source_ afterwards would leave them dangling.
  source_ = std::move(text);
  // Blank texts and line ends stay as they are; entities are decoded by the host, which knows only the five
  // predefined ones; a DOCTYPE is parsed only to be refused.
  constexpr unsigned kParse = pugi::parse_cdata | pugi::parse_ws_pcdata | pugi::parse_doctype;
  const pugi::xml_parse_result result =
      dom_.load_buffer_inplace(source_.data(), source_.size(), kParse, pugi::encoding_utf8);
  if (!result) {
    return Fail(result.status == pugi::status_out_of_memory ? E_OUTOFMEMORY : E_FAIL,
                u"The XML document is malformed at " + LineAndColumn(result.offset) + u": " +
                    ParseProblem(result.status) + u".");
  }
  size_t roots = 0;
  for (pugi::xml_node node : dom_.children()) {
    if (node.type() == pugi::node_doctype) {
      return Fail(E_FAIL, u"The XML document holds a DOCTYPE at " + LineAndColumn(node.offset_debug()) +
                              u": no entity or external file is ever resolved.");
    }
    if (node.type() == pugi::node_element) ++roots;
    if (node.type() == pugi::node_pcdata && !Trim(node.value()).empty()) {
      return Fail(E_FAIL, u"The XML document holds text outside its root element at " +
                              LineAndColumn(node.offset_debug()) + u".");
    }
  }
  // pugixml accepts several elements at the top level, so they are counted here. The steps below
  // rely on there being exactly one, as root() answers just the first.
  if (roots != 1) {
    return Fail(E_FAIL, roots == 0 ? u"The XML document has no root element."
                                   : u"The XML document has more than one root element.");
  }
  DepthCheck depth(MayDeclareBelowRoot(source_, root()));
  dom_.traverse(depth);
  if (depth.too_deep) {
    return Fail(E_FAIL, u"The XML document nests elements deeper than " + Number(kMaxDepth) + u" at " +
                            LineAndColumn(StartOf(depth.too_deep)) + u".");
  }
  // Reached only when the depth check passed; until then the member keeps its initial true, which
  // makes NamespaceOf search every ancestor.
  declares_below_root_ = depth.declares_below_root;
  // The root's default namespace is the document's; a document that names none is in the current release's.
  std::string declared;
  std::u16string name_space;
  if (const pugi::xml_attribute xmlns = root().attribute("xmlns");
      xmlns && !DecodeReferences(xmlns.value(), declared) && !ToUtf16(declared, name_space) && !name_space.empty()) {
    namespace_ = std::move(name_space);
  }
  return S_OK;
}

std::vector<std::string> Document::Text() const {
  PieceWriter writer;
  // Raw format matters: indentation would add blank texts, and Parse keeps those as content.
  dom_.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(writer.pieces);
}

HRESULT Document::Fail(HRESULT hr, const std::u16string& description) {
  // Later failures still replace the thread's error object, but failure_ and its description stay
  // with the first, which is usually the cause of the rest.
  if (SUCCEEDED(failure_)) {
    failure_ = hr;
    failure_description_ = description;
  }
  return SetError(hr, description);
}

HRESULT Document::Fail(HRESULT hr, pugi::xml_node where, const std::u16string& description) {
  return Fail(hr, description + u" (" + Where(where) + u")");
}

std::u16string Document::Where(pugi::xml_node node) const {
  std::vector<std::u16string> steps;
  // Climbs from the node to the root, so the steps come out innermost first and are joined in
  // reverse below. The document node isn't an element and ends the loop.
  for (pugi::xml_node at = node; at && at.type() == pugi::node_element; at = at.parent()) {
    std::u16string step = Readable(at.name());
    size_t position = 1;
    bool repeated = false;
    for (pugi::xml_node sibling = at.previous_sibling(at.name()); sibling;
         sibling = sibling.previous_sibling(at.name())) {
      ++position;
    }
    // The position counts siblings of the same name from 1 and is shown only where there are
    // several. The first of two items gives "/list/item[1]", a lone one "/list/item".
    repeated = position > 1 || at.next_sibling(at.name());
    if (repeated) step += u"[" + Number(static_cast<int64_t>(position)) + u"]";
    steps.push_back(std::move(step));
  }
  std::u16string path;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) path += u"/" + *step;
  // Only a parsed document has a source text to point into; for one being written the path has to
  // do.
  if (reading_ && node.offset_debug() >= 0) return LineAndColumn(StartOf(node)) + u", " + path;
  return path;
}

std::u16string Document::LineAndColumn(ptrdiff_t offset) const {
  return xml::LineAndColumn(source_, static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
}

std::u16string LineAndColumn(std::string_view text, size_t offset) {
  const size_t end = std::min(offset, text.size());
  int64_t line = 1;
  int64_t column = 1;
  for (size_t i = 0; i < end; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++column;  // a character starts here
    }
  }
  return u"line " + Number(line) + u", column " + Number(column);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
void SetFlag(Flags& flags, std::u16string_view name, VARIANT_BOOL value) {
  for (auto& [known, set] : flags) {
    if (known == name) {
      set = value;
      return;
    }
  }
  flags.emplace_back(name, value);
}

// The pointer leads into the vector: a SetFlag that adds a name may move the entries and leave it
// dangling.
const VARIANT_BOOL* FindFlag(const Flags& flags, std::u16string_view name) {
  for (const auto& [known, set] : flags) {
    if (known == name) return &set;
  }
  return nullptr;
}

const CLSID* Document::ClassOf(std::u16string_view type_namespace, std::u16string_view type_name) const {
  return FindType(type_namespace, type_name, extra_types_);
}

HRESULT Document::Create(const CLSID& clsid, IUnknown** object) {
  auto found = std::find_if(factories_.begin(), factories_.end(),
                            [&](const auto& entry) { return IsEqualGUID(entry.first, clsid); });
  if (found == factories_.end()) {
    ComPtr<IClassFactory> factory;
    const HRESULT hr =
        ::CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, iid_of<IClassFactory>, factory.put_void());
    // A failed lookup isn't remembered, so the next object of the class tries again. The code goes
    // back as it is, without a call to Fail; recording it is up to the caller.
    if (FAILED(hr)) return hr;
    factories_.emplace_back(clsid, std::move(factory));
    // Adding an entry may move the vector's storage and invalidate found, so it is set anew to the
    // entry just added.
    found = factories_.end() - 1;
  }
  return found->second->CreateInstance(nullptr, iid_of<IUnknown>, reinterpret_cast<void**>(object));
}

}  // namespace tald::host::xml
