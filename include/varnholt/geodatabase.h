// The geodatabase object model as the module sees it: what it reads from live workspaces, datasets, tables and
// rows. Slots the module never calls are kept as reserved places so that the known ones stay where callers expect.
#pragma once

#include "varnholt/enums.h"
#include "varnholt/identity.h"

struct IFields;

// One column of a table.
TALD_INTERFACE(IField, "{ECF5D743-2235-4BEE-84C0-261A63F6E5AA}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Type(taldFieldType* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  // Non-zero for a numeric field stored at high precision.
  virtual HRESULT STDMETHODCALLTYPE get_HighPrecision(LONG* high_precision) = 0;
};

// The columns of a table, in order.
TALD_INTERFACE(IFields, "{6B2072E3-23F7-11D1-89D8-006097AFF44E}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_FieldCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Field(LONG index, IField** field) = 0;
  // A negative index when no field has that name.
  virtual HRESULT STDMETHODCALLTYPE FindField(BSTR name, LONG* index) = 0;
};

// The values of one row, by field index.
TALD_INTERFACE(IRowBuffer, "{C2CE92D2-A20A-4CB6-A014-05E681BC3792}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Value(LONG index, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Fields(IFields** fields) = 0;
};
