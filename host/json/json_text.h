// JSON documents as text: UTF-16 in and out, parsed and written through nlohmann::ordered_json.
//
// Members keep the order in which they were added or read. A key given twice keeps its first place
// and takes the last value, in a parsed text as in a document being written. Parsing is strict: one
// value, no comments, no trailing commas; nesting is bounded; integers keep all their 64 bits and a
// number that does not fit a double or a 64-bit integer is refused rather than rounded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/common/failure.h"
#include "kvcore/bstring.h"

namespace tald::host::json {

using Json = nlohmann::ordered_json;

// Objects and arrays nested deeper than this are refused, in texts and in documents being built.
inline constexpr int kMaxDepth = 256;

// UTF-16 to UTF-8. A lone surrogate fails and names its position (a UTF-16 offset).
Failure ToUtf8(std::u16string_view text, std::string& out);
// UTF-8 (valid, as everything in a document is) to UTF-16.
std::u16string ToUtf16(std::string_view text);

// Parses one JSON value. On failure `out` is left as it was and the description says where.
Failure Parse(std::u16string_view text, Json& out);

// The compact text of a value: no spaces, members in order, doubles in their shortest exact form.
std::u16string Dump(const Json& value);
// The same as a new BSTR, widened straight from the library's text; null when memory runs out.
BString DumpText(const Json& value);

}  // namespace tald::host::json
