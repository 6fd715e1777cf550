#include "host/json/json_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "kvcore/format.h"
#include "kvcore/string.h"
#include "kvcore/utf.h"

namespace tald::host::json {

namespace {

// Where a byte offset of the UTF-8 text lies in the UTF-16 text it came from.
size_t Utf16Offset(std::string_view utf8, size_t byte) {
  size_t offset = 0;
  for (size_t i = 0; i < byte && i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) != 0x80) offset += c >= 0xF0 ? 2 : 1;
  }
  return offset;
}

// An input iterator over the UTF-8 text that counts what the parser has taken, so that a refusal
// raised from inside the parse can say where it happened.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  size_t* taken;

  reference operator*() const { return *at; }
  CountingIterator& operator++() {
    ++at;
    ++*taken;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at == other.at; }
};

// Builds the document from the parser's events, refusing what a document must not hold.
class Builder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  Builder(std::string_view text, const size_t& taken) : text_(text), taken_(taken) {}

  bool null() { return Put(Json(nullptr)) != nullptr; }
  bool boolean(bool value) { return Put(Json(value)) != nullptr; }
  bool number_integer(number_integer_t value) { return Put(Json(value)) != nullptr; }
  bool number_unsigned(number_unsigned_t value) { return Put(Json(value)) != nullptr; }
  bool number_float(number_float_t value, const string_t& literal) {
    if (literal.find_first_of(".eE") == string_t::npos) return Refuse(u"an integer that does not fit 64 bits");
    if (!std::isfinite(value)) return Refuse(u"a number beyond the range of a double");
    return Put(Json(value)) != nullptr;
  }
  bool string(string_t& value) { return Put(Json(std::move(value))) != nullptr; }
  bool binary(binary_t&) { return Refuse(u"binary data"); }
  bool start_object(size_t) { return Open(Json::object()); }
  bool key(string_t& key) {
    key_ = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) {
    const size_t at = position == 0 ? 0 : position - 1;
    const size_t where = Utf16Offset(text_, at);
    failure_ =
        at >= text_.size()
            ? Failure{E_INVALIDARG, Formatted(u"The JSON text ends at character %u before its value is complete.",
                                              static_cast<uint64_t>(where))}
            : Failure{E_INVALIDARG,
                      Formatted(u"The JSON text is malformed at character %u.", static_cast<uint64_t>(where))};
    return false;
  }

  Json& root() { return *root_; }
  const Failure& failure() const { return failure_; }

 private:
  Json* Put(Json value) {
    if (open_.empty()) {
      Dismantle(*root_);
      *root_ = std::move(value);
      return &*root_;
    }
    Json& parent = *open_.back();
    if (parent.is_object()) {
      Json& slot = MemberOf(parent, key_);
      Dismantle(slot);  // a key given again: its last value wins
      slot = std::move(value);
      return &slot;
    }
    parent.push_back(std::move(value));
    return &parent.back();
  }
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  bool Open(Json container) {
    if (open_.size() >= static_cast<size_t>(kMaxDepth)) {
      return Refuse(Formatted(u"nesting deeper than %d levels", kMaxDepth));
    }
    Json* placed = Put(std::move(container));
    open_.push_back(placed);
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
  bool Refuse(std::u16string_view what) {
    const size_t at = taken_ == 0 ? 0 : taken_ - 1;
    failure_ = {E_INVALIDARG, Formatted(u"The JSON text holds %s at character %u.", what,
                                        static_cast<uint64_t>(Utf16Offset(text_, at)))};
    return false;
  }

  std::string_view text_;
  const size_t& taken_;
  Value root_;
  std::vector<Json*> open_;
  std::string key_;
  Failure failure_;
};

// The children of an object or array as one list, taken from and put back at its end within the room it already
// has: a list never grows while it is taken apart. A member's key goes with it; a member put back has none.
// NOLINTNEXTLINE(bugprone-exception-escape): asked only of an object or array that has a child
Json TakeLast(Json& list) noexcept {
  Json last;
  if (list.is_array()) {
    auto& elements = list.get_ref<Json::array_t&>();
    last = std::move(elements.back());
    elements.pop_back();
  } else {
    auto& members = list.get_ref<Json::object_t&>();
    last = std::move(members.back().second);
    members.pop_back();
  }
  return last;
}

// NOLINTNEXTLINE(bugprone-exception-escape): puts back within room the list already has
void PutLast(Json& list, Json&& value) noexcept {
  if (list.is_array()) {
    list.get_ref<Json::array_t&>().push_back(std::move(value));
  } else {
    auto& members = static_cast<Json::object_t::Container&>(list.get_ref<Json::object_t&>());
    members.emplace_back(std::string(), std::move(value));
  }
}

Json& First(Json& list) noexcept {
  return list.is_array() ? list.get_ref<Json::array_t&>().front() : list.get_ref<Json::object_t&>().front().second;
}

bool HasChildren(const Json& value) { return value.is_structured() && !value.empty(); }

}  // namespace

// The lists being taken apart form a chain: each list below the first holds the one above it in its first place.
// Going down into a child that has children of its own, the child's last child moves up into the place the child
// left, the child's first child moves to the place that frees at the child's end, and the list above takes the
// child's first place. Every move stays within room a list already has, and each value moves up at most once.
// NOLINTNEXTLINE(bugprone-exception-escape): moves only, within room the lists already have
void Dismantle(Json& value) noexcept {
  if (!HasChildren(value)) {
    value = nullptr;
    return;
  }
  Json list = std::move(value);
  size_t below_first = 0;  // lists above this one
  for (;;) {
    const size_t held = below_first == 0 ? 0 : 1;  // the place of the list above
    if (list.size() > held) {
      Json child = TakeLast(list);
      if (!HasChildren(child)) continue;  // goes here, with nothing left to gather
      PutLast(list, TakeLast(child));
      if (child.empty()) {
        PutLast(child, std::move(list));
      } else {
        PutLast(child, std::move(First(child)));
        First(child) = std::move(list);
      }
      list = std::move(child);
      ++below_first;
    } else if (below_first == 0) {
      return;  // an empty list goes without gathering anything
    } else {
      Json above = std::move(First(list));
      TakeLast(list);
      list = std::move(above);
      --below_first;
    }
  }
}

Json& MemberOf(Json& object, const std::string& key) {
  auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
  for (auto& member : members) {
    if (member.first == key) return member.second;
  }
  std::string name = key;
  if (members.size() == members.capacity()) {
    // A key can't be moved: the keys are copied first and the values then moved, once nothing can fail.
    std::vector<std::string> keys;
    keys.reserve(members.size());
    for (const auto& member : members) keys.push_back(member.first);
    Json::object_t::Container grown;
    grown.reserve(std::max<size_t>(4, members.size() * 2));
    for (size_t i = 0; i < members.size(); ++i) grown.emplace_back(std::move(keys[i]), std::move(members[i].second));
    members.swap(grown);
  }
  members.emplace_back(std::move(name), Json());
  return members.back().second;
}

void CopyInto(const Json& from, Json& to) {
  Dismantle(to);
  if (!from.is_structured()) {
    to = from;
    return;
  }
  to = Json(from.type());
  if (from.is_array()) {
    auto& elements = to.get_ref<Json::array_t&>();
    elements.reserve(from.size());
    for (const Json& element : from) {
      Value copy;
      CopyInto(element, *copy);
      elements.push_back(std::move(*copy));
    }
    return;
  }
  // Keys are copied as they stand: the source holds each once.
  auto& members = static_cast<Json::object_t::Container&>(to.get_ref<Json::object_t&>());
  members.reserve(from.size());
  for (const auto& [key, member] : from.get_ref<const Json::object_t&>()) {
    Value copy;
    CopyInto(member, *copy);
    members.emplace_back(key, std::move(*copy));
  }
}

Failure ToUtf8(std::u16string_view text, std::string& out) {
  // ASCII throughout, as nearly every text is: checked, then narrowed, in loops the compiler vectorises.
  char16_t wide = 0;
  for (const char16_t c : text) wide |= c;
  if (wide < 0x80) {
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i]);
    return {};
  }
  out.clear();
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] < 0x80) {  // a run of plain characters, most of every document, narrowed at once
      size_t end = i;
      while (end < text.size() && text[end] < 0x80) ++end;
      const size_t at = out.size();
      out.resize(at + (end - i));
      for (size_t k = i; k < end; ++k) out[at + (k - i)] = static_cast<char>(text[k]);
      i = end;
      continue;
    }
    const size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    if (IsSurrogate(c)) {
      return {E_INVALIDARG, Formatted(u"The text holds a lone surrogate at character %u.", uint64_t{start})};
    }
    AppendUtf8(c, out);
  }
  return {};
}

// The library writes only well-formed UTF-8.
std::u16string ToUtf16(std::string_view text) { return FromUtf8(text); }

Failure Parse(std::u16string_view text, Json& out) {
  std::string utf8;
  if (Failure bad = ToUtf8(text, utf8)) return bad;
  size_t taken = 0;
  Builder builder(utf8, taken);
  const CountingIterator first{utf8.data(), &taken};
  const CountingIterator last{utf8.data() + utf8.size(), &taken};
  const bool parsed = Json::sax_parse(first, last, &builder);
  if (!parsed) {
    if (builder.failure()) return builder.failure();
    return {E_INVALIDARG, u"The JSON text is malformed."};
  }
  Dismantle(out);
  out = std::move(builder.root());
  return {};
}

std::u16string Dump(const Json& value) { return ToUtf16(value.dump()); }

BString DumpText(const Json& value) {
  const std::string utf8 = value.dump();
  // A unit for every character, two for those of four bytes; the library writes only valid UTF-8.
  size_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    units += ((byte & 0xC0) != 0x80 ? 1 : 0) + (byte >= 0xF0 ? 1 : 0);
  }
  // A BSTR keeps its length in bytes in 32 bits.
  if (units > std::numeric_limits<uint32_t>::max() / sizeof(char16_t)) return {};
  BString text = BString::Adopt(::SysAllocStringLen(nullptr, static_cast<UINT>(units)));
  if (!text.get()) return text;
  char16_t* to = platform::u16(text.get());
  if (units == utf8.size()) {  // ASCII throughout, as nearly every document is
    for (size_t i = 0; i < utf8.size(); ++i) to[i] = static_cast<unsigned char>(utf8[i]);
    return text;
  }
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = DecodeUtf8(utf8, i);
    if (c == kMalformedUtf8) return {};  // the count above would not hold
    if (c < 0x10000) {
      *to++ = static_cast<char16_t>(c);
    } else {
      *to++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      *to++ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return text;
}

}  // namespace tald::host::json
