// The geographic transformations a replica applies, as one list.
//
// Stream form: a 16-bit version 1, a 32-bit count, then for each transformation its name (a KvCore text) and its
// factory code (32 bits). XML: "ArrayOfGeoTransformation" with a "Name" and a "FactoryCode" element for each
// transformation, in order.
#pragma once

#include <string>
#include <vector>

#include "frame/object.h"
#include "host/common/persist_base.h"
#include "host/common/stream_clone.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::host {

class GeoTransformations : public IGeoTransformations,
                           public PersistBase<GeoTransformations>,
                           public StreamClone<GeoTransformations>,
                           public IXMLSerialize {
 public:
  static constexpr CLSID kClsid = CLSID_GeoTransformations;
  static constexpr const char16_t* kClassName = u"GeoTransformations";
  using Interfaces = Answers<IGeoTransformations, IClone, IPersistStream, IPersist, IXMLSerialize>;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, BSTR* name, LONG* factory_code) override;
  HRESULT STDMETHODCALLTYPE Add(BSTR name, LONG factory_code) override;
  HRESULT STDMETHODCALLTYPE RemoveAll() override;

  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override;
  // A document whose elements do not pair up fails and leaves the list as it was.
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override;

 private:
  struct Transformation {
    std::u16string name;
    LONG factory_code = 0;
  };
  std::vector<Transformation> items_;
};

}  // namespace tald::host
