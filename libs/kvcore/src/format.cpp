// Run-time formats over typed arguments: nothing a format text says can reach past the arguments.
#include "kvcore/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "kvcore/bstring.h"
#include "kvcore/string.h"

namespace tald {

FormatArg::FormatArg(const BString& text) : FormatArg(text.view()) {}
FormatArg::FormatArg(const String& text) : FormatArg(text.view()) {}

namespace {

constexpr int kMaxWidth = 512;

struct Spec {
  std::string flags;  // any of "-+ 0#"
  int width = -1;
  int precision = -1;
  char conversion = 0;
  bool left() const { return flags.find('-') != std::string::npos; }
};

void AppendAscii(std::u16string& out, std::string_view text) {
  for (const char c : text) out += static_cast<char16_t>(static_cast<unsigned char>(c));
}

// One code point as UTF-16; anything that is no character becomes U+FFFD.
void AppendCodePoint(std::u16string& out, uint64_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
  } else {
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  }
}

void Pad(std::u16string& out, std::u16string_view body, const Spec& spec) {
  const size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
  const size_t fill = body.size() < width ? width - body.size() : 0;
  if (!spec.left()) out.append(fill, u' ');
  out += body;
  if (spec.left()) out.append(fill, u' ');
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
std::u16string TextOf(const FormatArg& arg);

void AppendText(std::u16string& out, const FormatArg& arg, const Spec& spec) {
  std::u16string text = TextOf(arg);
  if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision)) {
    size_t keep = static_cast<size_t>(spec.precision);
    if (keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;  // never split a pair
    text.resize(keep);
  }
  Pad(out, text, spec);
}

// snprintf with a format we built ourselves around one value of the matching type.
template <class T>
void AppendPrintf(std::u16string& out, const Spec& spec, std::string_view length, char conversion, T value) {
  std::string format = "%" + spec.flags;
  if (spec.width >= 0) format += std::to_string(spec.width);
  if (spec.precision >= 0) format += "." + std::to_string(spec.precision);
  format += length;
  format += conversion;
  char buffer[2 * kMaxWidth + 400];  // widest double in %f with the largest width and precision
  const int n = std::snprintf(buffer, sizeof(buffer), format.c_str(), value);
  if (n > 0) AppendAscii(out, std::string_view(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof(buffer) - 1)));
}

// An integer argument as the unsigned value a conversion like %x shows: negative values in the
// two's complement of their own width.
uint64_t UnsignedOf(const FormatArg& arg) {
  if (arg.kind() != FormatArg::Kind::Signed) return arg.unsigned_value();
  const uint64_t bits = static_cast<uint64_t>(arg.signed_value());
  return arg.bits() >= 64 ? bits : bits & ((uint64_t{1} << arg.bits()) - 1);
}

int64_t TruncatedOf(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
std::u16string TextOf(const FormatArg& arg) {
  std::u16string out;
  switch (arg.kind()) {
    case FormatArg::Kind::Text:
      out = arg.text();
      break;
    case FormatArg::Kind::NarrowText:
      out = FromUtf8(arg.narrow_text());
      break;
    case FormatArg::Kind::Character:
      AppendCodePoint(out, arg.unsigned_value());
      break;
    case FormatArg::Kind::Signed:
      AppendAscii(out, std::to_string(arg.signed_value()));
      break;
    case FormatArg::Kind::Unsigned:
      AppendAscii(out, std::to_string(arg.unsigned_value()));
      break;
    case FormatArg::Kind::Double: {
      char buffer[64];
      const auto result = std::to_chars(buffer, buffer + sizeof(buffer), arg.double_value());
      AppendAscii(out, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
      break;
    }
  }
  return out;
}

bool IsText(const FormatArg& arg) {
  return arg.kind() == FormatArg::Kind::Text || arg.kind() == FormatArg::Kind::NarrowText;
}

void AppendInteger(std::u16string& out, const FormatArg& arg, Spec spec) {
  const char c = spec.conversion == 'i' ? 'd' : spec.conversion;
  if (c == 'd' || c == 'u') std::erase(spec.flags, '#');  // '#' means nothing to decimal conversions
  if (arg.kind() == FormatArg::Kind::Double) {
    const int64_t value = TruncatedOf(arg.double_value());
    if (c == 'd') return AppendPrintf(out, spec, "ll", c, static_cast<long long>(value));
    return AppendPrintf(out, spec, "ll", c, static_cast<unsigned long long>(value));
  }
  if (c == 'd' && arg.kind() == FormatArg::Kind::Signed) {
    return AppendPrintf(out, spec, "ll", c, static_cast<long long>(arg.signed_value()));
  }
  // Unsigned values stay unsigned under %d, so that the largest ones keep their sign.
  return AppendPrintf(out, spec, "ll", c == 'd' ? 'u' : c, static_cast<unsigned long long>(UnsignedOf(arg)));
}

void AppendDouble(std::u16string& out, const FormatArg& arg, const Spec& spec) {
  double value = arg.double_value();
  if (arg.kind() == FormatArg::Kind::Signed) value = static_cast<double>(arg.signed_value());
  if (arg.kind() == FormatArg::Kind::Unsigned || arg.kind() == FormatArg::Kind::Character) {
    value = static_cast<double>(arg.unsigned_value());
  }
  AppendPrintf(out, spec, "", spec.conversion, value);
}

void AppendCharacter(std::u16string& out, const FormatArg& arg, const Spec& spec) {
  std::u16string body;
  switch (arg.kind()) {
    case FormatArg::Kind::Text:
    case FormatArg::Kind::NarrowText: {
      const std::u16string text = TextOf(arg);
      if (!text.empty()) body = text.substr(0, text[0] >= 0xD800 && text[0] <= 0xDBFF ? 2 : 1);
      break;
    }
    case FormatArg::Kind::Double:
      AppendCodePoint(body, static_cast<uint64_t>(std::max<int64_t>(0, TruncatedOf(arg.double_value()))));
      break;
    case FormatArg::Kind::Signed:
      AppendCodePoint(body, arg.signed_value() < 0 ? 0xFFFD : static_cast<uint64_t>(arg.signed_value()));
      break;
    default:
      AppendCodePoint(body, arg.unsigned_value());
      break;
  }
  Pad(out, body, spec);
}

class ArgCursor {
 public:
  explicit ArgCursor(std::span<const FormatArg> args) : args_(args) {}
  const FormatArg* Next() { return next_ < args_.size() ? &args_[next_++] : nullptr; }

 private:
  std::span<const FormatArg> args_;
  size_t next_ = 0;
};

int ReadNumber(std::u16string_view format, size_t& i) {
  int value = 0;
  while (i < format.size() && format[i] >= u'0' && format[i] <= u'9') {
    value = std::min(kMaxWidth, value * 10 + (format[i] - u'0'));
    ++i;
  }
  return value;
}

// A width or precision given as '*': the next argument, taken as an integer.
int StarValue(ArgCursor& args) {
  const FormatArg* arg = args.Next();
  if (!arg || IsText(*arg)) return 0;
  int64_t value = arg->kind() == FormatArg::Kind::Double ? TruncatedOf(arg->double_value())
                  : arg->kind() == FormatArg::Kind::Signed
                      ? arg->signed_value()
                      : static_cast<int64_t>(std::min<uint64_t>(arg->unsigned_value(), kMaxWidth));
  return static_cast<int>(std::clamp<int64_t>(value, -kMaxWidth, kMaxWidth));
}

}  // namespace

std::u16string FormatText(std::u16string_view format, std::span<const FormatArg> args) {
  std::u16string out;
  ArgCursor cursor(args);
  size_t i = 0;
  while (i < format.size()) {
    const size_t percent = format.find(u'%', i);
    out += format.substr(i, percent == std::u16string_view::npos ? std::u16string_view::npos : percent - i);
    if (percent == std::u16string_view::npos) break;
    const size_t start = percent;
    i = percent + 1;
    Spec spec;
    while (i < format.size() && std::u16string_view(u"-+ 0#").find(format[i]) != std::u16string_view::npos) {
      spec.flags += static_cast<char>(format[i++]);
    }
    if (i < format.size() && format[i] == u'*') {
      ++i;
      spec.width = StarValue(cursor);
      if (spec.width < 0) {
        spec.flags += '-';
        spec.width = -spec.width;
      }
    } else if (i < format.size() && format[i] >= u'0' && format[i] <= u'9') {
      spec.width = ReadNumber(format, i);
    }
    if (i < format.size() && format[i] == u'.') {
      ++i;
      if (i < format.size() && format[i] == u'*') {
        ++i;
        spec.precision = StarValue(cursor);
      } else {
        spec.precision = ReadNumber(format, i);
      }
    }
    // Length modifiers say nothing here: every argument carries its own width.
    while (i < format.size() && std::u16string_view(u"hlLqjztwI").find(format[i]) != std::u16string_view::npos) {
      if (format[i] == u'I' && format.substr(i + 1, 2) == u"64") i += 2;
      if (format[i] == u'I' && format.substr(i + 1, 2) == u"32") i += 2;
      ++i;
    }
    if (i >= format.size()) {  // a directive cut off by the end of the text stays as written
      out += format.substr(start);
      break;
    }
    const char16_t conversion = format[i++];
    spec.conversion = static_cast<char>(conversion);
    switch (conversion) {
      case u'%':
        out += u'%';
        continue;
      case u'n':  // never executed: it would write into the caller's memory
        continue;
      case u'd':
      case u'i':
      case u'u':
      case u'x':
      case u'X':
      case u'o':
      case u'f':
      case u'F':
      case u'e':
      case u'E':
      case u'g':
      case u'G':
      case u'a':
      case u'A':
      case u'c':
      case u's':
      case u'S':
        break;
      default:
        out += format.substr(start, i - start);
        continue;
    }
    const FormatArg* arg = cursor.Next();
    if (!arg) continue;  // a missing argument formats as nothing
    switch (conversion) {
      case u's':
      case u'S':
        AppendText(out, *arg, spec);
        break;
      case u'c':
        AppendCharacter(out, *arg, spec);
        break;
      case u'd':
      case u'i':
      case u'u':
      case u'x':
      case u'X':
      case u'o':
        if (IsText(*arg)) {
          AppendText(out, *arg, Spec{spec.flags, spec.width, -1, 's'});
        } else {
          AppendInteger(out, *arg, spec);
        }
        break;
      default:
        if (IsText(*arg)) {
          AppendText(out, *arg, Spec{spec.flags, spec.width, -1, 's'});
        } else {
          AppendDouble(out, *arg, spec);
        }
        break;
    }
  }
  return out;
}

std::u16string FormatMessageText(std::u16string_view format, std::span<const FormatArg> args) {
  std::u16string out;
  size_t i = 0;
  while (i < format.size()) {
    const size_t percent = format.find(u'%', i);
    out += format.substr(i, percent == std::u16string_view::npos ? std::u16string_view::npos : percent - i);
    if (percent == std::u16string_view::npos) break;
    i = percent + 1;
    if (i < format.size() && format[i] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    if (i >= format.size() || format[i] < u'1' || format[i] > u'9') {
      out += u'%';
      continue;
    }
    const size_t index = static_cast<size_t>(format[i++] - u'1');
    std::u16string conversion = u"%s";
    if (i < format.size() && format[i] == u'!') {
      const size_t close = format.find(u'!', i + 1);
      if (close != std::u16string_view::npos) {
        conversion = u"%";
        conversion += format.substr(i + 1, close - i - 1);
        i = close + 1;
      }
    }
    if (index < args.size()) out += FormatText(conversion, args.subspan(index, 1));
  }
  return out;
}

}  // namespace tald
