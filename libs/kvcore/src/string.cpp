// String and the text helpers around it.
#include "kvcore/string.h"

#include <algorithm>
#include <vector>

#include "kvcore/bstring.h"
#include "kvcore/stream_io.h"

namespace tald {

BString::BString(const String& text) : b_(Allocate(text.view())) {}
BString::BString(UINT id, HMODULE module) : b_(Allocate(LoadResourceText(id, module))) {}

String::String(const BString& text) : text_(text.view()) {}

BSTR String::MakeBSTR() const { return BString::Allocate(text_); }

int String::Compare(std::u16string_view other) const {
  const int order = std::u16string_view(text_).compare(other);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int String::CompareNoCase(std::u16string_view other) const { return tald::CompareNoCase(text_, other); }

namespace {
size_t Start(int32_t start) { return start < 0 ? 0 : static_cast<size_t>(start); }
int32_t Position(size_t found) { return found == std::u16string::npos ? -1 : static_cast<int32_t>(found); }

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
  const size_t n = std::min(Start(count), text_.size());
  return String(text_.substr(text_.size() - n));
}

String String::Mid(int32_t start, int32_t count) const {
  const size_t from = std::min(Start(start), text_.size());
  return String(text_.substr(from, count < 0 ? std::u16string::npos : static_cast<size_t>(count)));
}

int32_t String::Replace(std::u16string_view what, std::u16string_view with) {
  if (what.empty()) return 0;
  int32_t replaced = 0;
  std::u16string result;
  size_t from = 0;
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
  text_.erase(0, std::min(text_.find_first_not_of(characters), text_.size()));
  return *this;
}

String& String::TrimRight(std::u16string_view characters) {
  const size_t last = text_.find_last_not_of(characters);
  text_.erase(last == std::u16string::npos ? 0 : last + 1);
  return *this;
}

bool String::LoadString(UINT id, HMODULE module) {
  text_ = LoadResourceText(id, module);
  return !text_.empty();
}

HRESULT String::Read(IStream* stream) {
  std::u16string read;
  if (const HRESULT hr = ReadText(stream, read); FAILED(hr)) return hr;
  text_ = std::move(read);
  return S_OK;
}

HRESULT String::Write(IStream* stream) const { return WriteText(stream, text_); }

std::u16string LoadResourceText(UINT id, HMODULE module) {
  // A resource string holds at most 65535 code units; a full buffer may mean a cut-off text.
  for (int capacity = 256; capacity <= 65536; capacity *= 4) {
    std::vector<char16_t> buffer(static_cast<size_t>(capacity));
    const int length = ::LoadStringW(module, id, platform::ole(buffer.data()), capacity);
    if (length <= 0) return {};
    if (length < capacity - 1) return std::u16string(buffer.data(), static_cast<size_t>(length));
  }
  return {};
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t code = text[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : -1;
    uint32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool valid = extra >= 0 && text.size() - i > static_cast<size_t>(extra);
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no characters.
    if (valid && ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
                  (code >= 0xD800 && code <= 0xDFFF))) {
      valid = false;
    }
    if (!valid) {
      out += u'\xFFFD';
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    if (code < 0x10000) {
      out += static_cast<char16_t>(code);
    } else {
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
  }
  return out;
}

}  // namespace tald
