// Interfaces of the preplanned map area infos: plain property holders for the host.
#pragma once

#include "varnholt/identity.h"

// Declares two COM property-holder interfaces whose members are reached through get/put pairs,
// with no method that works on the values as a whole. Each getter comes before its setter, and the
// caller passes the address that receives the value. Callers bind to a slot number and not to a
// name, so the order of declaration is the binary contract. After the three IUnknown slots 0 to 2,
// get_Text1 is slot 3 and get_Date1 slot 19. Text9 and Text10 stand after Value2, in slots 27 to
// 30; moving them up beside Text8 would shift the dates and values for every compiled caller.
TALD_INTERFACE(IGPPreplannedMapAreaInfo, "{BCE5C1DD-73B5-4750-B35F-1CC0C5C499CF}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Text1(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text1(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text2(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text2(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text3(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text3(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text4(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text4(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text5(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text5(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text6(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text6(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text7(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text7(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text8(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text8(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Date1(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Date1(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Date2(VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Date2(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value1(SHORT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Value1(SHORT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value2(SHORT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Value2(SHORT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text9(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text9(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text10(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text10(BSTR value) = 0;
};

// Derives straight from IUnknown and not from IGPPreplannedMapAreaInfo, so a pointer to one cannot
// be used as the other, although both begin with Text1 to Text3. The layouts part after that: slot
// 9 is get_Count1 here but get_Text4 there, and get_Value1 is slot 11 here but slot 23 there.
// Count1 is a 32-bit LONG while Value1 is a 16-bit SHORT, so a caller has to pass a variable of
// the matching width to each getter.
TALD_INTERFACE(IGPPreplannedMapAreaUpdateInfo, "{569B81F5-8C52-460A-B321-023E22BFE342}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Text1(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text1(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text2(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text2(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Text3(BSTR* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Text3(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Count1(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Count1(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value1(SHORT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Value1(SHORT value) = 0;
};
