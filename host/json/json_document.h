// A JSON document shared by the objects that stand for its parts.
//
// The JSON object and array classes are views: a document and the path from its root to the value
// they stand for. A member handed out with AddNewObject or ReadArray edits the document it came from;
// it finds its value again by the path on every call, so a view whose value has been removed or
// replaced by one of another kind fails instead of editing something that is no longer there.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/json/json_text.h"
#include "varnholt/identity.h"

// Answered by this host's JSON objects and arrays: a copy of the value they stand for, so that one
// document can take in another without going through text. Never leaves the host.
TALD_IID(IJsonContent, "{548CD9D6-503F-493D-80E4-E11320C0A3BF}");
struct IJsonContent : IUnknown {
  virtual tald::host::Failure CopyContent(tald::host::json::Json& out) = 0;
};

namespace tald::host::json {

class Node {
 public:
  // The root of a new document holding `root`.
  explicit Node(Value root);

  // The value, or null when the path leads nowhere any more.
  Json* Resolve() const;
  Node Member(std::string key) const;
  Node Element(size_t index) const;

  // Steps from the root; the root itself is at 0.
  int depth() const { return static_cast<int>(path_.size()); }
  // The place as a JSON pointer ("/layers/0/name"); the root is "/".
  std::u16string Where() const;
  std::u16string WhereMember(std::string_view key) const;
  std::u16string WhereElement(size_t index) const;

 private:
  using Step = std::variant<std::string, size_t>;
  Node(std::shared_ptr<Value> document, std::vector<Step> path)
      : document_(std::move(document)), path_(std::move(path)) {}

  std::shared_ptr<Value> document_;
  std::vector<Step> path_;
};

}  // namespace tald::host::json
