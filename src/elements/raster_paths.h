// How a raster dataset element tells special raster sources (connection and service strings, virtual file system
// paths, web and cloud-storage URLs, container subdatasets, connection files, store paths, inline definitions)
// from ordinary raster files, and what its full name and catalog path become for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kvcore/com_ptr.h"
#include "varnholt/data_elements.h"

namespace tald {

// A special source by prefix, by cloud-storage scheme or by an existing connection file.
bool IsSpecialRasterSource(std::u16string_view path);
// A subdataset of a container file: one of the known prefixes, case-sensitive, whose first ":" is past a drive
// letter.
bool IsGdalSubdatasetPath(std::u16string_view path);
// A path that begins with one of the cloud-storage schemes.
bool IsCloudStoragePath(std::u16string_view path);

// What the full name of a raster element with this catalog path is made of.
struct RasterSourceName {
  enum class Kind { kNone, kOrdinary, kSpecial };
  Kind kind = Kind::kNone;
  std::u16string path;                       // the trimmed path, the name of a special source
  const char16_t* format = nullptr;          // "QFR" for an inline definition, else "CACHE"
  const char16_t* factory_progid = nullptr;  // the workspace factory that opens a special source
};
// kNone for an empty path or an XML description, kOrdinary for a path the data element names itself (one of
// blanks too).
RasterSourceName ClassifyRasterSource(std::u16string_view catalog_path);

// A raster dataset name holding the special source's path, in a workspace name that has only its factory; the
// element's Format is set once the dataset name exists.
HRESULT MakeRasterSourceName(const RasterSourceName& source, IDERasterDataset* element, IName** name);

// The catalog path a raster element stores for a given one, and the Format it takes first (none: unchanged).
struct RasterCatalogPath {
  std::u16string path;
  std::optional<std::u16string_view> format;
};
RasterCatalogPath PrepareRasterCatalogPath(std::u16string_view path);

}  // namespace tald
