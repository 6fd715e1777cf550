// String and the text helpers around it.
#include "kvcore/string.h"

#include <algorithm>
#include <vector>

#include "kvcore/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/stream_io.h"
#include "kvcore/utf.h"

namespace tald {

// Implements String, UTF-16 text in a std::u16string addressed by signed 32-bit indexes, with its
// stream form, resource loading and the UTF-8 conversions. Negative starts count as 0, and a
// search without a match gives -1. Replace and Read build the new text apart from text_ and move
// it in at the end, so a failure on the way leaves the old text. The UTF-8 conversions put U+FFFD
// where the input is malformed instead of reporting an error.
BString::BString(const String& text) : b_(Made(text.view())) {}
BString::BString(UINT id, HMODULE module) : b_(Made(LoadResourceText(id, module))) {}

String::String(const BString& text) : text_(text.view()) {}

BSTR String::MakeBSTR() const { return BString::Allocate(text_); }

int String::Compare(std::u16string_view other) const {
  const int order = std::u16string_view(text_).compare(other);
  // Narrows the result to -1, 0 or 1, since compare promises only a sign.
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int String::CompareNoCase(std::u16string_view other) const { return tald::CompareNoCase(text_, other); }

namespace {
// Also serves for counts, so Left(-3) gives an empty text.
size_t Start(int32_t start) { return start < 0 ? 0 : static_cast<size_t>(start); }
int32_t Position(size_t found) { return found == std::u16string::npos ? -1 : static_cast<int32_t>(found); }

// Folds each code unit in its place, so the length stays the same and an index found in the folded
// text is valid in the original.
std::u16string Folded(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = FoldCase(c);
  return folded;
}
}  // namespace

int32_t String::Find(std::u16string_view what, int32_t start) const { return Position(text_.find(what, Start(start))); }
int32_t String::Find(char16_t what, int32_t start) const { return Position(text_.find(what, Start(start))); }

int32_t String::FindNoCase(std::u16string_view what, int32_t start) const {
  return Position(Folded(text_).find(Folded(what), Start(start)));
}

String String::Left(int32_t count) const { return String(text_.substr(0, Start(count))); }

String String::Right(int32_t count) const {
  // Without the limit, a count above the length would wrap the subtraction below.
  const size_t n = std::min(Start(count), text_.size());
  return String(text_.substr(text_.size() - n));
}

String String::Mid(int32_t start, int32_t count) const {
  // substr throws for a start past the end; limited to the length, it gives an empty text.
  const size_t from = std::min(Start(start), text_.size());
  // A negative count means the rest: Mid(2, -1) of "abcde" gives "cde".
  return String(text_.substr(from, count < 0 ? std::u16string::npos : static_cast<size_t>(count)));
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
int32_t String::Replace(std::u16string_view what, std::u16string_view with) {
  // An empty text is found at every position without moving on, so the loop would never end.
  if (what.empty()) return 0;
  int32_t replaced = 0;
  std::u16string result;
  size_t from = 0;
  // Searches only the old text, so inserted text is not replaced again: "a" to "aa" in "aaa" gives
  // six letters and returns 3. As text_ stays unchanged until the end, both arguments may be views
  // into it.
  for (size_t found = text_.find(what); found != std::u16string::npos; found = text_.find(what, from)) {
    result.append(text_, from, found - from);
    result += with;
    from = found + what.size();
    ++replaced;
  }
  if (replaced == 0) return 0;
  result.append(text_, from);
  text_ = std::move(result);
  return replaced;
}

String& String::TrimLeft(std::u16string_view characters) {
  // If all characters are to be trimmed, the search gives npos, and the minimum makes that the
  // whole length.
  text_.erase(0, std::min(text_.find_first_not_of(characters), text_.size()));
  return *this;
}

String& String::TrimRight(std::u16string_view characters) {
  const size_t last = text_.find_last_not_of(characters);
  text_.erase(last == std::u16string::npos ? 0 : last + 1);
  return *this;
}

// The old text is replaced in any case; false means that the resource is missing or empty.
bool String::LoadString(UINT id, HMODULE module) {
  text_ = LoadResourceText(id, module);
  return !text_.empty();
}

HRESULT String::Read(IStream* stream) {
  return Barrier([&]() -> HRESULT {
    std::u16string read;
    if (const HRESULT hr = ReadText(stream, read); FAILED(hr)) return hr;
    text_ = std::move(read);
    return S_OK;
  });
}

HRESULT String::Write(IStream* stream) const { return WriteText(stream, text_); }

std::u16string LoadResourceText(UINT id, HMODULE module) {
  // A resource string holds at most 65535 code units; a full buffer may mean a cut-off text.
  for (int capacity = 256; capacity <= 65536; capacity *= 4) {
    std::vector<char16_t> buffer(static_cast<size_t>(capacity));
    const int length = ::LoadStringW(module, id, platform::ole(buffer.data()), capacity);
    if (length <= 0) return {};
    // LoadStringW cuts the text to capacity - 1 units without saying so. A text of exactly 255
    // units therefore takes a second round with 1024.
    if (length < capacity - 1) return std::u16string(buffer.data(), static_cast<size_t>(length));
  }
  return {};
}

// Lone surrogates and malformed sequences become U+FFFD.
std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] < 0x80) {  // plain characters, most of any text, go straight across
      out.push_back(static_cast<char>(text[i++]));
      continue;
    }
    const char32_t c = NextCodePoint(text, i);
    AppendUtf8(IsSurrogate(c) ? U'\uFFFD' : c, out);
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {  // a run of plain characters, widened at once
      size_t end = i;
      while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
      const size_t at = out.size();
      out.resize(at + (end - i));
      for (size_t k = i; k < end; ++k) out[at + (k - i)] = static_cast<unsigned char>(text[k]);
      i = end;
      continue;
    }
    const char32_t c = DecodeUtf8(text, i);
    // The decoder leaves `i` in place on failure, so without this step the loop would stand still.
    // A cut-off sequence E2 82 becomes two U+FFFD, one for each byte.
    if (c == kMalformedUtf8) ++i;  // one byte at a time past what can't be read
    AppendUtf16(c == kMalformedUtf8 ? U'\uFFFD' : c, out);
  }
  return out;
}

}  // namespace tald
