// How raster catalog paths are classified: special sources, subdatasets, cloud storage, and the catalog path and
// Format a raster element takes for a given path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "elements/raster_paths.h"
#include "kvcore/string.h"

namespace tald::test {
namespace {

using Kind = RasterSourceName::Kind;

TEST(RasterPaths, SpecialSourcesByPrefixAndScheme) {
  for (const std::u16string_view path : {u"MEM:::ID=1",
                                         u"/vsizip/a.zip/b.tif",
                                         u"/VSICURL/http://h/x.tif",
                                         u"GDAL:x",
                                         u"gdal_json:{}",
                                         u"ecwp://h/i",
                                         u"jpip://h",
                                         u"JPIPS://h",
                                         u"http://h/x",
                                         u"https://h/x",
                                         u"qcs://c/x",
                                         u"vrt://a.tif?bands=1",
                                         u"/cloudStores/s/x",
                                         u"/enterpriseDatabases/db/x",
                                         u"s3://b/k",
                                         u"S3://B/K",
                                         u"gs://b",
                                         u"az://c",
                                         u"oss://b",
                                         u"hdfs://n",
                                         u"webhdfs://n",
                                         u"wasb://c",
                                         u"wasbs://c",
                                         u"abfs://c",
                                         u"ABFSS://c"})
    EXPECT_TRUE(IsSpecialRasterSource(path)) << ToUtf8(path);
  for (const std::u16string_view path : {u"", u"C:\\data\\dem.tif", u"/data/dem.tif", u"s3:/b", u" s3://b",
                                         u"/rasterStores/x", u"{\"a\":1}", u"c:\\missing\\x.qcs\\dem"})
    EXPECT_FALSE(IsSpecialRasterSource(path)) << ToUtf8(path);
}

TEST(RasterPaths, CloudStorageSchemesOnly) {
  EXPECT_TRUE(IsCloudStoragePath(u"wasbs://container/blob"));
  EXPECT_TRUE(IsCloudStoragePath(u"Gs://bucket"));
  EXPECT_FALSE(IsCloudStoragePath(u"https://bucket"));
  EXPECT_FALSE(IsCloudStoragePath(u""));
  EXPECT_FALSE(IsCloudStoragePath(u"/vsis3/bucket"));
}

TEST(RasterPaths, SubdatasetPathsAreCaseSensitiveAndSkipDriveLetters) {
  for (const std::u16string_view path :
       {u"HDF5:C:\\data\\a.h5://group/band", u"NETCDF:\"C:/data/t.nc\":temperature", u"HDF4_EOS:EOS_GRID:x",
        u"GRIB:f.grb", u"NITF_IM:0:f.ntf", u"RADARSAT_2_CALIB:SIGMA0:p.xml", u"GTIFF_DIR:2:f.tif", u"S111:f.h5",
        u"EMITL2MIN:x", u"L1B_x:y"})
    EXPECT_TRUE(IsGdalSubdatasetPath(path)) << ToUtf8(path);
  // The driver name must stand first and be followed by a colon: HDF5 alone fails for want of the
  // colon, and C:HDF5:x because a drive letter comes before the name.
  for (const std::u16string_view path : {u"hdf5:C:\\data\\a.h5://group", u"netcdf:t.nc:temp", u"C:HDF5:x",
                                         u"C:\\HDF5:x", u"HDF5", u"GRIB", u"BA:x", u"XYZ:f", u""})
    EXPECT_FALSE(IsGdalSubdatasetPath(path)) << ToUtf8(path);
}

TEST(RasterPaths, ConnectionFilesAreSpecialOnlyWhenTheyExist) {
  const auto folder = std::filesystem::temp_directory_path() / "raster_paths_test";
  std::filesystem::create_directories(folder);
  const auto file = folder / "store.QCS";
  // The unnamed stream is destroyed at the end of this statement, which closes the file, so it is
  // on disk before the first check.
  std::ofstream(file) << "connection";
  const std::u16string existing = file.u16string();
  EXPECT_TRUE(IsSpecialRasterSource(existing));
  // The connection file may also be a folder step within a longer path. Only store.QCS exists
  // here, not the part after it, and its upper-case extension still counts.
  EXPECT_TRUE(IsSpecialRasterSource(existing + u"/folder/dem.crf"));
  // Same shapes, but neither file was ever created, so the extension alone is not enough.
  EXPECT_FALSE(IsSpecialRasterSource((folder / "other.qcs").u16string() + u"/dem.crf"));
  EXPECT_FALSE(IsSpecialRasterSource((folder / "other.wcs").u16string()));
  // The checks above are EXPECT, not ASSERT, so a failed one still reaches this cleanup.
  std::filesystem::remove_all(folder);
}

TEST(RasterPaths, FullNameClassification) {
  struct Case {
    std::u16string_view path;
    Kind kind;
    std::u16string_view name;
    std::u16string_view format;
    std::u16string_view factory;
  };
  // In the table below only the /enterpriseDatabases paths take this factory; the other special
  // ones take kRaster.
  constexpr std::u16string_view kGdb = u"taldDataSourcesGDB.QmxWorkspaceFactory";
  constexpr std::u16string_view kRaster = u"taldDataSourcesRaster.RasterWorkspaceFactory";
  for (const Case& c : {
           Case{u"", Kind::kNone, u"", u"", u""},
           Case{u"   \t ", Kind::kOrdinary, u"", u"", u""},  // blanks are a path, if no special one
           Case{u"<GDAL_WMS><Service/></GDAL_WMS>", Kind::kNone, u"", u"", u""},
           Case{u"  <WCS_GDAL/>", Kind::kNone, u"", u"", u""},
           Case{u"C:\\data\\dem.tif", Kind::kOrdinary, u"", u"", u""},
           Case{u"hdf5:a.h5:grp", Kind::kOrdinary, u"", u"", u""},
           Case{u" /enterpriseDatabases/db/ras ", Kind::kSpecial, u"/enterpriseDatabases/db/ras", u"CACHE", kGdb},
           Case{u"/ENTERPRISEDATABASES/db", Kind::kSpecial, u"/ENTERPRISEDATABASES/db", u"CACHE", kGdb},
           Case{u"/rasterStores/s/ras", Kind::kSpecial, u"/rasterStores/s/ras", u"CACHE", kRaster},
           Case{u"{\"type\":\"x\"}", Kind::kSpecial, u"{\"type\":\"x\"}", u"QFR", kRaster},
           Case{u"\tHDF5:C:\\a.h5://g", Kind::kSpecial, u"HDF5:C:\\a.h5://g", u"CACHE", kRaster},
           Case{u"S3://bucket/dem.tif", Kind::kSpecial, u"S3://bucket/dem.tif", u"CACHE", kRaster},
           Case{u"/VSIZIP/a.zip", Kind::kSpecial, u"/VSIZIP/a.zip", u"CACHE", kRaster},
       }) {
    const RasterSourceName source = ClassifyRasterSource(c.path);
    SCOPED_TRACE(ToUtf8(c.path));
    EXPECT_EQ(source.kind, c.kind);
    // For the other kinds only the kind is compared, so the empty strings in their rows promise
    // nothing about the remaining fields.
    if (c.kind != Kind::kSpecial) continue;
    // Blanks and tabs around the path are gone while letter case stays: "
    // /enterpriseDatabases/db/ras " comes back without its two blanks.
    EXPECT_EQ(source.path, c.name);
    EXPECT_EQ(std::u16string_view(source.format), c.format);
    EXPECT_EQ(std::u16string_view(source.factory_progid), c.factory);
  }
}

TEST(RasterPaths, CatalogPathAndFormat) {
  struct Case {
    std::u16string_view given;
    std::u16string_view stored;
    bool cache;
  };
  for (const Case& c : {
           Case{u"C:\\data\\dem.tif ", u"C:\\data\\dem.tif ", false},
           Case{u"  {\"a\":\"http://x\"}", u"{\"a\":\"http://x\"}", false},
           Case{u"C:\\c\\stac.QSTAC\\http://h/x", u"C:\\c\\stac.QSTAC\\http://h/x", false},
           Case{u"<GDAL_WMS><Url>http://h</Url></GDAL_WMS>", u"<GDAL_WMS><Url>http://h</Url></GDAL_WMS>", true},
           Case{u"x<wcs_gdal>", u"x<wcs_gdal>", true},
           Case{u" /VsiCurl/x.tif", u"/VsiCurl/x.tif", true},
           Case{u"http://h/x.tif", u"http://h/x.tif", true},
           Case{u"Elevation https://h/dem.tif  ", u"https://h/dem.tif  ", true},
           Case{u"label HTTP://h/a https://h/b", u"HTTP://h/a https://h/b", true},
           Case{u"store qcs://c/x", u"qcs://c/x", true},
           Case{u"", u"", false},
       }) {
    const RasterCatalogPath prepared = PrepareRasterCatalogPath(c.given);
    SCOPED_TRACE(ToUtf8(c.given));
    EXPECT_EQ(prepared.path, c.stored);
    // No format is an empty optional, not an empty string.
    EXPECT_EQ(prepared.format.has_value(), c.cache);
    if (c.cache) {
      EXPECT_EQ(*prepared.format, u"CACHE");
    }
  }
}

}  // namespace
}  // namespace tald::test
