// The manager's message catalogue: texts by numeric code and by name, each in a table of 500 buckets whose
// chains are sorted by a 32-bit key.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kvcore/string.h"

namespace tald {

// Key is the code (uint32_t) or the name (String); the sort key is the code itself, or the name's hash.
template <class Key>
class CatalogTable {
 public:
  static constexpr uint32_t kBuckets = 500;

  // False, and nothing changes, when the key is there already: the first definition stays.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  bool Insert(uint32_t sort_key, Key key, String text) {
    std::vector<Entry>& chain = buckets_[sort_key % kBuckets];
    auto at = chain.begin();
    for (; at != chain.end() && at->sort_key <= sort_key; ++at) {
      if (at->sort_key == sort_key && at->key == key) return false;
    }
    chain.insert(at, Entry{sort_key, std::move(key), std::move(text)});
    ++count_;
    return true;
  }

  const String* Find(uint32_t sort_key, const Key& key) const {
    for (const Entry& entry : buckets_[sort_key % kBuckets]) {
      if (entry.sort_key > sort_key) break;
      if (entry.sort_key == sort_key && entry.key == key) return &entry.text;
    }
    return nullptr;
  }

  uint32_t count() const { return count_; }

  // Every entry, chain by chain, as (key, text).
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const std::vector<Entry>& chain : buckets_) {
      for (const Entry& entry : chain) visit(entry.key, entry.text);
    }
  }

 private:
  // NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
  struct Entry {
    uint32_t sort_key;
    Key key;
    String text;
  };
  std::array<std::vector<Entry>, kBuckets> buckets_;
  uint32_t count_ = 0;
};

// hash = hash * 33 + unit over the name's UTF-16 units, modulo 2^32.
constexpr uint32_t NameHash(std::u16string_view name) {
  uint32_t hash = 0;
  for (const char16_t unit : name) hash = hash * 33 + unit;
  return hash;
}

struct MessageCatalog {
  CatalogTable<uint32_t> numeric;
  CatalogTable<String> named;

  const String* FindNumericMessage(LONG code) const {
    return numeric.Find(static_cast<uint32_t>(code), static_cast<uint32_t>(code));
  }
  const String* FindNamedMessage(std::u16string_view name) const { return named.Find(NameHash(name), String(name)); }
  bool AddNumeric(LONG code, String text) {
    return numeric.Insert(static_cast<uint32_t>(code), static_cast<uint32_t>(code), std::move(text));
  }
  bool AddNamed(String name, String text) {
    const uint32_t hash = NameHash(name.view());
    return named.Insert(hash, std::move(name), std::move(text));
  }
};

}  // namespace tald
