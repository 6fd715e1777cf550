// DEGdbUtilities: the module's one converter of enumeration values and releases to and
// from their document texts. Stateless; each thread gets its own instance.
#pragma once

#include "frame/object.h"
#include "support/enum_texts.h"
#include "varnholt/classes.h"
#include "varnholt/gdb_utilities.h"

namespace tald {

class DEGdbUtilities : public IDEGdbUtilities3, public IGdbUtilities {
 public:
  static constexpr const CLSID& kClsid = CLSID_DEGdbUtilities;
  static constexpr const char16_t* kClassName = u"DEGdbUtilities";
  using Interfaces = Answers<IDEGdbUtilities, IDEGdbUtilities2, IDEGdbUtilities3, IGdbUtilities>;

#define TALD_LENIENT_TEXTS(name, table)                                                                               \
  HRESULT STDMETHODCALLTYPE name##FromString(BSTR text, LONG* value) override { return Lenient(table, text, value); } \
  HRESULT STDMETHODCALLTYPE name##ToString(LONG value, BSTR* text) override { return Lenient(table, value, text); }
  TALD_LENIENT_TEXTS(DatasetType, enum_texts::kDatasetType)
  TALD_LENIENT_TEXTS(GeometryType, enum_texts::kGeometryType)
  TALD_LENIENT_TEXTS(FeatureType, enum_texts::kFeatureType)
  TALD_LENIENT_TEXTS(ExpandType, enum_texts::kExpandType)
  TALD_LENIENT_TEXTS(FieldType, enum_texts::kFieldType)
  TALD_LENIENT_TEXTS(WorkspaceType, enum_texts::kWorkspaceType)
  TALD_LENIENT_TEXTS(NetworkClassAncillaryRole, enum_texts::kAncillaryRole)
  TALD_LENIENT_TEXTS(KeyType, enum_texts::kKeyType)
  TALD_LENIENT_TEXTS(ClassKey, enum_texts::kClassKey)
  TALD_LENIENT_TEXTS(KeyRole, enum_texts::kKeyRole)
  TALD_LENIENT_TEXTS(Cardinality, enum_texts::kCardinality)
  TALD_LENIENT_TEXTS(Notification, enum_texts::kNotification)
  TALD_LENIENT_TEXTS(NetworkType, enum_texts::kNetworkType)
#undef TALD_LENIENT_TEXTS

  HRESULT STDMETHODCALLTYPE CompareGeoProperties(IDEGeoDataset* a, IDEGeoDataset* b, VARIANT_BOOL* equal) override;

  // Releases: an unknown text reads as 10.0 with S_FALSE; an unknown index has no text.
  HRESULT STDMETHODCALLTYPE GeodatabaseVersionFromString(BSTR text, LONG* release) override {
    return Strict(enum_texts::kRelease, text, release, S_FALSE);
  }
  HRESULT STDMETHODCALLTYPE GeodatabaseVersionToString(LONG release, BSTR* text) override {
    return Strict(enum_texts::kRelease, release, text);
  }
  // Split policies and models refuse what they don't know, both ways.
  HRESULT STDMETHODCALLTYPE SplitPolicyFromString(BSTR text, LONG* value) override {
    return Strict(enum_texts::kSplitPolicy, text, value, E_INVALIDARG);
  }
  HRESULT STDMETHODCALLTYPE SplitPolicyToString(LONG value, BSTR* text) override {
    return Strict(enum_texts::kSplitPolicy, value, text);
  }
  HRESULT STDMETHODCALLTYPE SplitModelFromString(BSTR text, LONG* value) override {
    return Strict(enum_texts::kSplitModel, text, value, E_INVALIDARG);
  }
  HRESULT STDMETHODCALLTYPE SplitModelToString(LONG value, BSTR* text) override {
    return Strict(enum_texts::kSplitModel, value, text);
  }

  // A clause that doesn't parse lets every row pass; one the row can't answer lets none pass.
  HRESULT STDMETHODCALLTYPE EvaluateWhereClause(BSTR where_clause, IRowBuffer* row, IStringArray* names,
                                                VARIANT_BOOL* passes) override;

 private:
  // Unknown texts give the table's fallback value with S_FALSE, unknown values its fallback text.
  static HRESULT Lenient(const EnumTexts& table, BSTR text, LONG* value);
  static HRESULT Lenient(const EnumTexts& table, LONG value, BSTR* text);
  // The empty text is the fallback value; other unknown texts answer on_miss, unknown values E_INVALIDARG.
  static HRESULT Strict(const EnumTexts& table, BSTR text, LONG* value, HRESULT on_miss);
  static HRESULT Strict(const EnumTexts& table, LONG value, BSTR* text);
};

}  // namespace tald
