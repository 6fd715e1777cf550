// The host's date texts: automation dates written and read as ISO 8601 texts, independent of the locale.
#pragma once

#include "varnholt/identity.h"

// Slots 3 to 17 are the host's own and not offered to callers.
TALD_IID(IDateTexts, "{A9A5DE92-E3C9-4940-B0F4-6D93CDF2602B}");
struct IDateTexts : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved11() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved14() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved15() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved16() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved17() = 0;
  // "2024-02-29T13:45:30", with ".250" when there are milliseconds; E_INVALIDARG for a date outside the
  // years 100 to 9999.
  virtual HRESULT STDMETHODCALLTYPE DateToText(DATE date, BSTR* text) = 0;
  // Reads what DateToText writes, and a date alone ("2024-02-29").
  virtual HRESULT STDMETHODCALLTYPE TextToDate(BSTR text, DATE* date) = 0;
};
