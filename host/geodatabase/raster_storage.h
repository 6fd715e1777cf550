// How a raster dataset's cells are stored, as the raster dataset element holds it: a value object stored through
// its member list (see members.h for the forms).
//
// Stream version 1: CompressionType, CompressionQuality, TileWidth, TileHeight, PyramidLevel, PyramidResampling,
// each a 32-bit integer. XML type "RasterStorageDef" with elements of those names; JSON keys the same with a
// small first letter. A new definition compresses at quality 75 in tiles of 128 by 128 cells, pyramids chosen
// by the store (level -1).
#pragma once

#include "host/geodatabase/members.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald::host::gdb {

class RasterStorageDef : public IRasterStorageDef,
                         public GdbRasterStorageDefinition,
                         public Persisted<RasterStorageDef> {
 public:
  static constexpr CLSID kClsid = CLSID_RasterStorageDef;
  static constexpr const char16_t* kClassName = u"RasterStorageDef";
  static constexpr const char16_t* kTypeName = u"RasterStorageDef";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<IRasterStorageDef, GdbRasterStorageDefinition, IClone, IPersistStream, IPersist,
                             IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_CompressionType(LONG* value) override { return HandOut(compression_type_, value); }
  HRESULT STDMETHODCALLTYPE put_CompressionType(LONG value) override { return Change(value, compression_type_); }
  HRESULT STDMETHODCALLTYPE get_CompressionQuality(LONG* value) override {
    return HandOut(compression_quality_, value);
  }
  HRESULT STDMETHODCALLTYPE put_CompressionQuality(LONG value) override { return Change(value, compression_quality_); }
  HRESULT STDMETHODCALLTYPE get_TileWidth(LONG* value) override { return HandOut(tile_width_, value); }
  HRESULT STDMETHODCALLTYPE put_TileWidth(LONG value) override { return Change(value, tile_width_); }
  HRESULT STDMETHODCALLTYPE get_TileHeight(LONG* value) override { return HandOut(tile_height_, value); }
  HRESULT STDMETHODCALLTYPE put_TileHeight(LONG value) override { return Change(value, tile_height_); }
  HRESULT STDMETHODCALLTYPE get_PyramidLevel(LONG* value) override { return HandOut(pyramid_level_, value); }
  HRESULT STDMETHODCALLTYPE put_PyramidLevel(LONG value) override { return Change(value, pyramid_level_); }
  HRESULT STDMETHODCALLTYPE get_PyramidResampling(LONG* value) override { return HandOut(pyramid_resampling_, value); }
  HRESULT STDMETHODCALLTYPE put_PyramidResampling(LONG value) override { return Change(value, pyramid_resampling_); }

  void Members(MemberVisitor& v) {
    v.Integer({u"CompressionType"_bstr, u"compressionType"_bstr}, compression_type_);
    v.Integer({u"CompressionQuality"_bstr, u"compressionQuality"_bstr}, compression_quality_);
    v.Integer({u"TileWidth"_bstr, u"tileWidth"_bstr}, tile_width_);
    v.Integer({u"TileHeight"_bstr, u"tileHeight"_bstr}, tile_height_);
    v.Integer({u"PyramidLevel"_bstr, u"pyramidLevel"_bstr}, pyramid_level_);
    v.Integer({u"PyramidResampling"_bstr, u"pyramidResampling"_bstr}, pyramid_resampling_);
  }

 private:
  LONG compression_type_ = 0;
  LONG compression_quality_ = 75;
  LONG tile_width_ = 128;
  LONG tile_height_ = 128;
  LONG pyramid_level_ = -1;
  LONG pyramid_resampling_ = 0;
};

}  // namespace tald::host::gdb
