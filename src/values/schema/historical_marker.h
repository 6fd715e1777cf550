// GPHistoricalMarker: a named moment in the history of an archived dataset. Its puts mark nothing.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "kvcore/variant.h"
#include "values/schema/own_value.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/schema.h"

namespace tald {

class GPHistoricalMarker : public IGPHistoricalMarker, public OwnValue<GPHistoricalMarker, IGPHistoricalMarker> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPHistoricalMarker;
  static constexpr const char16_t* kClassName = u"GPHistoricalMarker";
  using Interfaces = Answers<IGPValue, IGPHistoricalMarker, IXMLSerialize, IClone, IPersist, IPersistStream,
                             IDocumentVersionSupportGEN>;
  // Names compare without regard to case, time stamps as VarCmp orders them.
  static constexpr std::tuple kProperties{
      Property{&IGPHistoricalMarker::get_Name, &IGPHistoricalMarker::put_Name, Compare::kNoCase},
      Property{&IGPHistoricalMarker::get_TimeStamp, &IGPHistoricalMarker::put_TimeStamp, Compare::kOrdered},
  };
  static constexpr CloneAnswers kCloneAnswers = kOwnValueCloneAnswers;
  static constexpr uint16_t kStreamVersion = 1;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override { return Store(name, name_); }
  HRESULT STDMETHODCALLTYPE get_TimeStamp(VARIANT* time_stamp) override;
  // A time stamp is a date or a number of days.
  HRESULT STDMETHODCALLTYPE put_TimeStamp(VARIANT time_stamp) override;
  // The time stamp is taken as the source holds it, also before it has one.
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;

  // Both elements are required; the time stamp is read as whatever VARIANT the document holds.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Elements(XmlWriter(data, u"GPHistoricalMarker"_bstr));
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Elements(XmlReader(data));
  }

  HRESULT Fields(auto&& stream) { return stream.Field(name_).Field(time_stamp_).Result(); }

 private:
  HRESULT Elements(auto&& xml) {
    return xml.Required(u"Name"_bstr, EmptyWhenAbsent{name_}).Required(u"TimeStamp"_bstr, *time_stamp_.ptr()).Result();
  }

  BString name_;
  Variant time_stamp_;
};

}  // namespace tald
