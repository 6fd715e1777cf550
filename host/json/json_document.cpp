/*
 * Finds a value in a shared JSON document by walking a stored path of keys and indexes, and spells
 * that path for messages. Member and Element add one step to a copy of the path without checking
 * it; a step that leads nowhere shows only in Resolve.
 */
#include "host/json/json_document.h"

#include "kvcore/format.h"

namespace tald::host::json {

namespace {

// A key as a JSON pointer writes it: "~" as "~0", "/" as "~1".
std::u16string Escaped(std::string_view key) {
  std::u16string out;
  for (char16_t c : ToUtf16(key)) {
    if (c == u'~') {
      out += u"~0";
    } else if (c == u'/') {
      out += u"~1";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

Node::Node(Value root) : document_(std::make_shared<Value>(std::move(root))) {}

Json* Node::Resolve() const {
  // The result points into the document itself, so a change there can invalidate it. Hold the
  // Node, not the pointer.
  Json* at = &**document_;
  for (const Step& step : path_) {
    if (const auto* key = std::get_if<std::string>(&step)) {
      if (!at->is_object()) return nullptr;
      const auto found = at->find(*key);
      if (found == at->end()) return nullptr;
      at = &*found;
    } else {
      const size_t index = std::get<size_t>(step);
      if (!at->is_array() || index >= at->size()) return nullptr;
      at = &(*at)[index];
    }
  }
  return at;
}

Node Node::Member(std::string key) const {
  std::vector<Step> path = path_;
  path.emplace_back(std::move(key));
  return Node(document_, std::move(path));
}

Node Node::Element(size_t index) const {
  std::vector<Step> path = path_;
  path.emplace_back(index);
  return Node(document_, std::move(path));
}

std::u16string Node::Where() const {
  if (path_.empty()) return u"/";
  std::u16string out;
  for (const Step& step : path_) {
    out += u"/";
    if (const auto* key = std::get_if<std::string>(&step)) {
      out += Escaped(*key);
    } else {
      out += Formatted(u"%u", static_cast<uint64_t>(std::get<size_t>(step)));
    }
  }
  return out;
}

std::u16string Node::WhereMember(std::string_view key) const {
  // Where gives "/" for the root, so it is left out here: the root's member "a" is "/a", not
  // "//a".
  return (path_.empty() ? u"" : Where()) + u"/" + Escaped(key);
}

std::u16string Node::WhereElement(size_t index) const {
  return (path_.empty() ? u"" : Where()) + Formatted(u"/%u", static_cast<uint64_t>(index));
}

}  // namespace tald::host::json
