// VARIANTs as JSON values.
//
// Texts, booleans, 32-bit integers, doubles and null are plain JSON values. Every other kind carries
// its type: {"$type":"i8","value":"9007199254740993"}. The tags are "empty", "i1", "ui1", "i2",
// "ui2", "ui4", "int", "uint" and "error" (a number), "r4" (a number), "i8" and "ui8" (a decimal
// text, so that no reader rounds them), "currency" and "decimal" (a decimal text such as "-12.3400"),
// and "date" (an ISO 8601 text, or the automation date as a number when no text gives it exactly).
// Objects that are JSON objects or arrays themselves are nested as they are. A value JSON cannot carry
// (a double that is not finite, an interface of another kind, a SAFEARRAY) is refused, not altered.
#pragma once

#include "host/json/json_text.h"

namespace tald::host::json {

inline constexpr char kTypeKey[] = "$type";
inline constexpr char kValueKey[] = "value";

// A VARIANT (references followed) as a JSON value.
Failure FromVariant(const VARIANT& value, Json& out);

// A plain or tagged JSON value as a VARIANT; objects and arrays are left to the caller (answers
// S_FALSE with `out` untouched). Integers that fit 32 bits come back as VT_I4, wider ones as VT_I8.
Failure ToVariant(const Json& value, VARIANT& out);

// True when `value` is an object in the tagged form above.
bool IsTagged(const Json& value);

// The deepest nesting of objects and arrays in a value (a scalar is 0).
int Depth(const Json& value);

// The kind of a value as a reader would name it: "a string", "an object", ...
std::u16string KindText(const Json& value);

}  // namespace tald::host::json

namespace tald::host::json {

// Reads of one kind. A value of another kind is DISP_E_TYPEMISMATCH and one out of range
// DISP_E_OVERFLOW, each with a description naming `where`. Typed values count as their kind
// (an "i2" as an integer, a "date" as a date); a plain text in ISO 8601 form reads as a date too.
Failure AsString(const Json& value, std::u16string_view where, std::u16string& out);
Failure AsBoolean(const Json& value, std::u16string_view where, bool& out);
Failure AsInteger(const Json& value, std::u16string_view where, int64_t low, int64_t high, int64_t& out);
Failure AsDouble(const Json& value, std::u16string_view where, double& out);
Failure AsDate(const Json& value, std::u16string_view where, DATE& out);

}  // namespace tald::host::json
