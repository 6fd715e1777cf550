// ResultPortionInfo: one portion of a geoprocessing result, its identifier and the range of items it
// covers. -1 marks a start or count that is not set.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "support/persist_stream.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/schema.h"

namespace tald {

class ResultPortionInfo : public IResultPortionInfo,
                          public PersistStream<ResultPortionInfo>,
                          public XmlSerializable<ResultPortionInfo>,
                          public DocumentVersionSupport<taldMorvelVersion92>,
                          public XmlVersionSupport<c_xml_ns_tald_92> {
 public:
  static constexpr const CLSID& kClsid = CLSID_ResultPortionInfo;
  static constexpr const char16_t* kClassName = u"ResultPortionInfo";
  static inline const BSTR kXmlType = u"ResultPortionInfo"_bstr;
  using Interfaces =
      Answers<IResultPortionInfo, IPersistStream, IPersist, IXMLSerialize, IDocumentVersionSupport, IXMLVersionSupport>;
  static constexpr uint16_t kStreamVersion = 1;

  HRESULT STDMETHODCALLTYPE get_ResultID(BSTR* id) override { return HandOut(result_id_, id); }
  HRESULT STDMETHODCALLTYPE put_ResultID(BSTR id) override { return Store(id, result_id_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_StartIndex(LONG* index) override { return HandOut(start_index_, index); }
  HRESULT STDMETHODCALLTYPE put_StartIndex(LONG index) override { return Store(index, start_index_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override { return HandOut(count_, count); }
  HRESULT STDMETHODCALLTYPE put_Count(LONG count) override { return Store(count, count_, dirty_); }

  void BeginLoad() { start_index_ = count_ = -1; }
  HRESULT Fields(auto&& stream) { return stream.Field(result_id_).Field(start_index_).Field(count_).Result(); }

  HRESULT Elements(auto&& xml) {
    return xml.Optional(u"ResultID"_bstr, result_id_)
        .Optional(u"StartIndex"_bstr, start_index_)
        .Optional(u"Count"_bstr, count_)
        .Result();
  }

 private:
  BString result_id_;
  LONG start_index_ = -1;
  LONG count_ = -1;
};

}  // namespace tald
