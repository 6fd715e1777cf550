// The preplanned map area infos: property holders that tools describing preplanned map
// areas hand to one another. They are neither persisted nor cloned.
#pragma once

#include "frame/accessors.h"
#include "frame/object.h"
#include "varnholt/classes.h"
#include "varnholt/replication.h"

namespace tald {

// A date property holds VT_DATE only: anything else is refused and the value kept.
inline HRESULT StoreDate(const VARIANT& value, DATE& field) {
  // The type must match exactly and nothing is converted. A VT_R8 of 45000.5 is refused although a
  // DATE is also a double, and so is a date passed by reference (VT_DATE | VT_BYREF).
  if (value.vt != VT_DATE) return E_INVALIDARG;
  // The date member of the union may be read only now that the type is known to be VT_DATE.
  field = value.date;
  return S_OK;
}

// A plain property holder: each getter and put works on one member, with no rule linking one
// property to another. The ten texts share an array in which a property's number is one more than
// its index, so Text1 is at 0 and Text10 at 9. Only the date puts check what they are given.
class GPPreplannedMapAreaInfo : public IGPPreplannedMapAreaInfo {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPPreplannedMapAreaInfo;
  static constexpr const char16_t* kClassName = u"GPPreplannedMapAreaInfo";
  using Interfaces = Answers<IGPPreplannedMapAreaInfo>;

  HRESULT STDMETHODCALLTYPE get_Text1(BSTR* value) override { return HandOut(texts_[0], value); }
  HRESULT STDMETHODCALLTYPE put_Text1(BSTR value) override { return Store(value, texts_[0]); }
  HRESULT STDMETHODCALLTYPE get_Text2(BSTR* value) override { return HandOut(texts_[1], value); }
  HRESULT STDMETHODCALLTYPE put_Text2(BSTR value) override { return Store(value, texts_[1]); }
  HRESULT STDMETHODCALLTYPE get_Text3(BSTR* value) override { return HandOut(texts_[2], value); }
  HRESULT STDMETHODCALLTYPE put_Text3(BSTR value) override { return Store(value, texts_[2]); }
  HRESULT STDMETHODCALLTYPE get_Text4(BSTR* value) override { return HandOut(texts_[3], value); }
  HRESULT STDMETHODCALLTYPE put_Text4(BSTR value) override { return Store(value, texts_[3]); }
  HRESULT STDMETHODCALLTYPE get_Text5(BSTR* value) override { return HandOut(texts_[4], value); }
  HRESULT STDMETHODCALLTYPE put_Text5(BSTR value) override { return Store(value, texts_[4]); }
  HRESULT STDMETHODCALLTYPE get_Text6(BSTR* value) override { return HandOut(texts_[5], value); }
  HRESULT STDMETHODCALLTYPE put_Text6(BSTR value) override { return Store(value, texts_[5]); }
  HRESULT STDMETHODCALLTYPE get_Text7(BSTR* value) override { return HandOut(texts_[6], value); }
  HRESULT STDMETHODCALLTYPE put_Text7(BSTR value) override { return Store(value, texts_[6]); }
  HRESULT STDMETHODCALLTYPE get_Text8(BSTR* value) override { return HandOut(texts_[7], value); }
  HRESULT STDMETHODCALLTYPE put_Text8(BSTR value) override { return Store(value, texts_[7]); }
  // The member is a bare DATE with no mark for "not set". A date that was never put is therefore
  // handed out from 0.0, which as an automation date is midnight on 30 December 1899.
  HRESULT STDMETHODCALLTYPE get_Date1(VARIANT* value) override { return HandOutDate(date1_, value); }
  // The caller still owns the VARIANT. Only its number is copied, so there is nothing to release
  // or keep alive here.
  HRESULT STDMETHODCALLTYPE put_Date1(VARIANT value) override { return StoreDate(value, date1_); }
  HRESULT STDMETHODCALLTYPE get_Date2(VARIANT* value) override { return HandOutDate(date2_, value); }
  HRESULT STDMETHODCALLTYPE put_Date2(VARIANT value) override { return StoreDate(value, date2_); }
  HRESULT STDMETHODCALLTYPE get_Value1(SHORT* value) override { return HandOut(value1_, value); }
  HRESULT STDMETHODCALLTYPE put_Value1(SHORT value) override { return Store(value, value1_); }
  HRESULT STDMETHODCALLTYPE get_Value2(SHORT* value) override { return HandOut(value2_, value); }
  HRESULT STDMETHODCALLTYPE put_Value2(SHORT value) override { return Store(value, value2_); }
  // Text9 and Text10 stand after the values but use the same array, at indexes 8 and 9.
  HRESULT STDMETHODCALLTYPE get_Text9(BSTR* value) override { return HandOut(texts_[8], value); }
  HRESULT STDMETHODCALLTYPE put_Text9(BSTR value) override { return Store(value, texts_[8]); }
  HRESULT STDMETHODCALLTYPE get_Text10(BSTR* value) override { return HandOut(texts_[9], value); }
  HRESULT STDMETHODCALLTYPE put_Text10(BSTR value) override { return Store(value, texts_[9]); }

 private:
  // The size has to cover the highest index used above, which is 9 for Text10; another text
  // property needs a larger array.
  BString texts_[10];
  // Both dates and both values start at zero, so a getter called before any put reads a defined
  // value.
  DATE date1_ = 0.0;
  DATE date2_ = 0.0;
  SHORT value1_ = 0;
  SHORT value2_ = 0;
};

// The smaller holder for an update. It shares no state or base code with GPPreplannedMapAreaInfo:
// its texts are its own array, again with the property number one above the index, and it has no
// dates, so none of its puts uses StoreDate.
class GPPreplannedMapAreaUpdateInfo : public IGPPreplannedMapAreaUpdateInfo {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPPreplannedMapAreaUpdateInfo;
  static constexpr const char16_t* kClassName = u"GPPreplannedMapAreaUpdateInfo";
  using Interfaces = Answers<IGPPreplannedMapAreaUpdateInfo>;

  HRESULT STDMETHODCALLTYPE get_Text1(BSTR* value) override { return HandOut(texts_[0], value); }
  HRESULT STDMETHODCALLTYPE put_Text1(BSTR value) override { return Store(value, texts_[0]); }
  HRESULT STDMETHODCALLTYPE get_Text2(BSTR* value) override { return HandOut(texts_[1], value); }
  HRESULT STDMETHODCALLTYPE put_Text2(BSTR value) override { return Store(value, texts_[1]); }
  HRESULT STDMETHODCALLTYPE get_Text3(BSTR* value) override { return HandOut(texts_[2], value); }
  HRESULT STDMETHODCALLTYPE put_Text3(BSTR value) override { return Store(value, texts_[2]); }
  HRESULT STDMETHODCALLTYPE get_Count1(LONG* value) override { return HandOut(count1_, value); }
  HRESULT STDMETHODCALLTYPE put_Count1(LONG value) override { return Store(value, count1_); }
  HRESULT STDMETHODCALLTYPE get_Value1(SHORT* value) override { return HandOut(value1_, value); }
  HRESULT STDMETHODCALLTYPE put_Value1(SHORT value) override { return Store(value, value1_); }

 private:
  // Three slots for Text1 to Text3, at indexes 0 to 2.
  BString texts_[3];
  // A LONG, wider than the SHORT value beside it; both read as zero until they are put.
  LONG count1_ = 0;
  SHORT value1_ = 0;
};

}  // namespace tald
