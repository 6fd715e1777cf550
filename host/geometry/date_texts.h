// The host's date formatter (IDateTexts).
#pragma once

#include "frame/object.h"
#include "varnholt/dates.h"

namespace tald::host {

inline constexpr CLSID CLSID_DateTexts = "{DCB0F748-2D17-40B5-90C2-7D0B39660405}"_guid;

// Converts between a DATE and its text. It has no fields, so no call depends on an earlier one.
class DateTexts : public IDateTexts {
 public:
  static constexpr CLSID kClsid = CLSID_DateTexts;
  static constexpr const char16_t* kClassName = u"DateTexts";
  using Interfaces = Answers<IDateTexts>;

  // The Reserved methods, 3 to 17, hold places in the interface's method table beside the two
  // working ones; each just returns E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved11() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved14() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved15() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved16() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved17() override { return E_NOTIMPL; }
  // Works for the years 100 to 9999 and gives E_INVALIDARG outside them. A returned string belongs
  // to the caller, who frees it with SysFreeString.
  HRESULT STDMETHODCALLTYPE DateToText(DATE date, BSTR* text) override;
  // The text must be in ISO 8601 form.
  HRESULT STDMETHODCALLTYPE TextToDate(BSTR text, DATE* date) override;
};

}  // namespace tald::host
