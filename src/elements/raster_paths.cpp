/*
 * Sorts raster catalog paths into ordinary files and special sources, by tables of prefixes and,
 * for connection files, by a look at the disk, and derives from that what a raster element is
 * named and what path it stores. ClassifyRasterSource puts the tests together, and its result goes
 * on to MakeRasterSourceName, which builds the name object and sets the element's Format.
 * PrepareRasterCatalogPath stands apart: it works on a path before it is stored and searches the
 * whole text for URLs, not just its beginning. No state is kept between calls.
 */
#include "elements/raster_paths.h"

#include <array>

#include "kvcore/bstring.h"
#include "kvcore/create.h"
#include "kvcore/paths.h"
#include "kvcore/string.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

// The length test comes first, so a path shorter than the prefix is a plain no and equal lengths
// are compared: "/VSIZIP" begins with "/vsi", "/vs" doesn't.
bool BeginsNoCase(std::u16string_view path, std::u16string_view prefix) {
  return path.size() >= prefix.size() && CompareNoCase(path.substr(0, prefix.size()), prefix) == 0;
}

template <size_t N>
bool BeginsNoCaseWithAny(std::u16string_view path, const std::array<std::u16string_view, N>& prefixes) {
  for (const auto prefix : prefixes)
    if (BeginsNoCase(path, prefix)) return true;
  return false;
}

constexpr std::array<std::u16string_view, 13> kSpecialPrefixes{u"MEM:::ID",
                                                               u"/vsi",
                                                               u"GDAL:",
                                                               u"GDAL_JSON:",
                                                               u"ecwp://",
                                                               u"jpip://",
                                                               u"jpips://",
                                                               u"http://",
                                                               u"https://",
                                                               u"qcs://",
                                                               u"vrt://",
                                                               u"/cloudStores/",
                                                               u"/enterpriseDatabases/"};

constexpr std::array<std::u16string_view, 10> kCloudSchemes{u"s3://",   u"gs://",      u"az://",   u"oss://",
                                                            u"hdfs://", u"webhdfs://", u"wasb://", u"wasbs://",
                                                            u"abfs://", u"abfss://"};

// Entries without a colon are stems: "GTIFF_DIR:2:a.tif" matches GTIFF_DIR, and its first colon,
// at 9, meets the colon test in IsGdalSubdatasetPath.
constexpr std::array<std::u16string_view, 22> kSubdatasetPrefixes{u"HDF4_",
                                                                  u"HDF5_",
                                                                  u"HDF5:",
                                                                  u"GRIB:",
                                                                  u"NETCDF:",
                                                                  u"NITF_IM",
                                                                  u"OQMX_IM",
                                                                  u"RADARSAT_2_CALIB:",
                                                                  u"SENTINEL1_CALIB:",
                                                                  u"RCM_CALIB:",
                                                                  u"GTIFF_DIR",
                                                                  u"NITF_TOC_ENTRY",
                                                                  u"L1B_",
                                                                  u"BAG:",
                                                                  u"PDF:",
                                                                  u"GPKG:",
                                                                  u"JPEG:",
                                                                  u"PDS4:",
                                                                  u"S102:",
                                                                  u"S104:",
                                                                  u"S111:",
                                                                  u"EMITL2MIN"};

constexpr std::array<std::u16string_view, 3> kConnectionFileExtensions{u".qcs", u".wcs", u".qstac"};

// Has to stay equal to the entry in kSpecialPrefixes. That entry makes such a path special; this
// constant only picks the workspace factory for it.
constexpr char16_t kEnterpriseDatabases[] = u"/enterpriseDatabases/";

}  // namespace

bool IsCloudStoragePath(std::u16string_view path) { return BeginsNoCaseWithAny(path, kCloudSchemes); }

bool IsGdalSubdatasetPath(std::u16string_view path) {
  const size_t colon = path.find(u':');
  // A drive path such as "C:\a.tif" has its colon at 1 and is out; "BAG:" has it at 3 and passes.
  // A path without a colon is out too, even if it begins with "HDF5_".
  if (colon == std::u16string_view::npos || colon < 3) return false;
  for (const auto prefix : kSubdatasetPrefixes)
    if (path.starts_with(prefix)) return true;
  return false;
}

bool IsSpecialRasterSource(std::u16string_view path) {
  if (path.empty()) return false;
  if (BeginsNoCaseWithAny(path, kSpecialPrefixes) || IsCloudStoragePath(path)) return true;
  const String text(path);
  // The extension may stand inside the path: in "C:\d\a.wcs\layer" it is found at 6, and the first
  // 6 + 4 characters, "C:\d\a.wcs", must name an existing file. This touches the file system, so
  // it runs only after the prefix tests have failed.
  for (const auto extension : kConnectionFileExtensions) {
    const int32_t at = text.FindNoCase(extension);
    if (at >= 0 && FileExists(path.substr(0, static_cast<size_t>(at) + extension.size()))) return true;
  }
  return false;
}

RasterSourceName ClassifyRasterSource(std::u16string_view catalog_path) {
  RasterSourceName source;
  String trimmed(catalog_path);
  trimmed.Trim();
  const std::u16string_view path = trimmed.view();
  // Only an empty path has no name; one of blanks is an ordinary path.
  if (catalog_path.empty() || path.starts_with(u'<')) return source;
  const bool inline_definition = path.starts_with(u'{');
  // Store paths and inline definitions are tested here because IsSpecialRasterSource has no prefix
  // for them. Both are settled before that call, so neither costs a file lookup.
  if (!BeginsNoCase(path, u"/rasterStores/") && !inline_definition && !IsSpecialRasterSource(path) &&
      !IsGdalSubdatasetPath(path)) {
    source.kind = RasterSourceName::Kind::kOrdinary;
    return source;
  }
  source.kind = RasterSourceName::Kind::kSpecial;
  // A copy, because path only views the local trimmed string, which ends with this call.
  source.path = path;
  source.format = inline_definition ? u"QFR" : u"CACHE";
  source.factory_progid = BeginsNoCase(path, kEnterpriseDatabases) ? u"taldDataSourcesGDB.QmxWorkspaceFactory"
                                                                   : u"taldDataSourcesRaster.RasterWorkspaceFactory";
  return source;
}

HRESULT MakeRasterSourceName(const RasterSourceName& source, IDERasterDataset* element, IName** name) {
  // Expects a source of kind kSpecial; for the other kinds format and factory_progid are still
  // null. The name is handed out by the last step alone, once the path and the workspace name are
  // in place.
  if (!name || !element) return E_POINTER;
  ComPtr<GdbDatasetName> dataset_name;
  if (FAILED(KvCreateInstance(CLSID_RasterElementDatasetName, dataset_name)) || !dataset_name) return E_FAIL;
  // The Format is marked on every call that builds a name, before anything else can fail.
  element->put_Format(BString(source.format).get());
  ComPtr<GdbWorkspaceName> workspace_name;
  if (FAILED(KvCreateInstance(CLSID_WorkspaceName, workspace_name)) || !workspace_name) return E_FAIL;
  if (const HRESULT hr = workspace_name->put_WorkspaceFactoryProgID(BString(source.factory_progid).get()); FAILED(hr))
    return hr;
  if (const HRESULT hr = dataset_name->putref_WorkspaceName(workspace_name.get()); FAILED(hr)) return hr;
  if (const HRESULT hr = dataset_name->put_Name(BString(std::u16string_view(source.path)).get()); FAILED(hr)) return hr;
  return dataset_name.QueryTo(name);
}

RasterCatalogPath PrepareRasterCatalogPath(std::u16string_view path) {
  String text(path);
  text.TrimLeft();
  RasterCatalogPath prepared;
  // Tested first, so a definition that has a URL inside it is stored whole, without its leading
  // blanks.
  if (text.view().starts_with(u'{') || text.FindNoCase(u".qstac") >= 0) {
    // An inline definition or a STAC connection keeps its Format.
  } else if (text.FindNoCase(u"<WCS_GDAL>") >= 0 || text.FindNoCase(u"<GDAL_WMS>") >= 0 ||
             BeginsNoCase(text, u"/vsi")) {
    // Has to come before the search for a scheme: a "/vsicurl/" path carries a URL behind its
    // prefix and would lose that prefix to the cut below.
    prepared.format = u"CACHE";
  } else {
    int32_t at = -1;
    for (const auto scheme : {u"http://", u"https://", u"qcs://"})
      if ((at = text.FindNoCase(scheme)) >= 0) break;
    if (at > 0) text = text.Mid(at);
    if (at >= 0) prepared.format = u"CACHE";
  }
  prepared.path = text.str();
  return prepared;
}

}  // namespace tald
