// DEGdbUtilities' interfaces: enumeration and release texts, dataset comparison, where clauses.
#pragma once

#include "varnholt/identity.h"

struct IDEGeoDataset;
struct IStringArray;
struct IRowBuffer;

// Symbolic texts of the geodatabase enumerations. Text to value writes the value in every case.
TALD_IID(IDEGdbUtilities, "{BD65B611-AA51-462F-A11A-B0BA223D9E9C}");
struct IDEGdbUtilities : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE DatasetTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE DatasetTypeToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GeometryTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GeometryTypeToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE FeatureTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE FeatureTypeToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE ExpandTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE ExpandTypeToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE FieldTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE FieldTypeToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE WorkspaceTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE WorkspaceTypeToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE NetworkClassAncillaryRoleFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE NetworkClassAncillaryRoleToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE KeyTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE KeyTypeToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE ClassKeyFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE ClassKeyToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE KeyRoleFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE KeyRoleToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE CardinalityFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE CardinalityToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE NotificationFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE NotificationToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE NetworkTypeFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE NetworkTypeToString(LONG value, BSTR* text) = 0;
  // Equal when both extents and both spatial references are equal or both absent.
  virtual HRESULT STDMETHODCALLTYPE CompareGeoProperties(IDEGeoDataset* a, IDEGeoDataset* b, VARIANT_BOOL* equal) = 0;
};

// Geodatabase release texts "10.0" to "13.4", by index.
TALD_IID(IDEGdbUtilities2, "{BD65B611-AA51-462F-A11A-B0BA223D9E9E}");
struct IDEGdbUtilities2 : IDEGdbUtilities {
  virtual HRESULT STDMETHODCALLTYPE GeodatabaseVersionFromString(BSTR text, LONG* release) = 0;
  virtual HRESULT STDMETHODCALLTYPE GeodatabaseVersionToString(LONG release, BSTR* text) = 0;
};

// Relationship split policies and feature class split models.
TALD_IID(IDEGdbUtilities3, "{2B25D87B-2D96-4034-8181-9330C21BCD4C}");
struct IDEGdbUtilities3 : IDEGdbUtilities2 {
  virtual HRESULT STDMETHODCALLTYPE SplitPolicyFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SplitPolicyToString(LONG value, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE SplitModelFromString(BSTR text, LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SplitModelToString(LONG value, BSTR* text) = 0;
};

// Whether a row satisfies a where clause; the columns the clause reads are added to names.
TALD_IID(IGdbUtilities, "{97B89147-A3ED-4F4D-9FE3-38D08BD599EA}");
struct IGdbUtilities : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE EvaluateWhereClause(BSTR where_clause, IRowBuffer* row, IStringArray* names,
                                                        VARIANT_BOOL* passes) = 0;
};
