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
#include <utility>

#include <nlohmann/json.hpp>

#include "host/common/failure.h"
#include "kvcore/bstring.h"

namespace tald::host::json {

using Json = nlohmann::ordered_json;

// Objects and arrays nested deeper than this are refused, in texts and in documents being built.
inline constexpr int kMaxDepth = 256;

// Takes a value apart and leaves it null, allocating nothing. The library's own destructor first gathers the
// children of an object or array into a new list, and an allocation failing there, inside a destructor, ends the
// process: every value that may hold children is taken apart this way before it goes.
// NOLINTNEXTLINE(bugprone-exception-escape): moves only, within room the lists already have
void Dismantle(Json& value) noexcept;

// A value being built, read or held as a document, taken apart when it goes, also when a failure cuts its
// building short.
class Value {
 public:
  // NOLINTNEXTLINE(bugprone-exception-escape): a null value allocates nothing
  Value() = default;
  explicit Value(Json&& value) noexcept : value_(std::move(value)) {}
  Value(Value&& other) noexcept : value_(std::move(other.value_)) {}
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
  Value& operator=(Value&&) = delete;
  // NOLINTNEXTLINE(bugprone-exception-escape): taking apart allocates nothing
  ~Value() { Dismantle(value_); }

  Json& operator*() { return value_; }
  const Json& operator*() const { return value_; }
  Json* operator->() { return &value_; }
  const Json* operator->() const { return &value_; }

  // Moves the value into `slot`, taking apart what the slot held; this one is left null.
  // NOLINTNEXTLINE(bugprone-exception-escape): taking apart and moving allocate nothing
  void MoveTo(Json& slot) noexcept {
    Dismantle(slot);
    slot = std::move(value_);
  }

 private:
  Json value_;
};

// The member `key` of an object, added as null at its end when absent. The library grows an object by copying
// every member and destroying the originals, which allocates while they go: here the values move instead.
Json& MemberOf(Json& object, const std::string& key);

// A copy of `from` into `to` (taken apart first), built one value at a time: a copy cut short by a failing
// allocation leaves only whole values in `to`, for its owner to take apart.
void CopyInto(const Json& from, Json& to);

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
