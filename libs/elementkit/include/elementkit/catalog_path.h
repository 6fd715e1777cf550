// GPCatalogPath: the parts of a catalog path, split at its last separator ('\' or '/') and, in the file
// part, at the last '.'.
//
//   "C:\data\parcels.gdb\lots"  path "C:\data\parcels.gdb", file "lots", base name "lots", extension ""
//   "C:\data\roads.shp"         path "C:\data", file "roads.shp", base name "roads", extension "shp"
#pragma once

#include <string_view>

namespace tald {

class GPCatalogPath {
 public:
  explicit GPCatalogPath(std::u16string_view path) : whole_(path) {
    const size_t separator = whole_.find_last_of(u"\\/");
    split_ = separator == std::u16string_view::npos ? 0 : separator;
    file_start_ = separator == std::u16string_view::npos ? 0 : separator + 1;
  }

  std::u16string_view Path() const { return whole_.substr(0, split_); }
  std::u16string_view File() const { return whole_.substr(file_start_); }
  std::u16string_view BaseName() const { return File().substr(0, Dot()); }
  // Without the dot; empty when the file has none.
  std::u16string_view Extension() const {
    const size_t dot = Dot();
    return dot == std::u16string_view::npos ? std::u16string_view() : File().substr(dot + 1);
  }

 private:
  size_t Dot() const { return File().find_last_of(u'.'); }

  std::u16string_view whole_;
  size_t split_ = 0;
  size_t file_start_ = 0;
};

}  // namespace tald
