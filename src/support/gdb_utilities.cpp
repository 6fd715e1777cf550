#include "support/gdb_utilities.h"

#include <vector>

#include "frame/barrier.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "kvcore/variant.h"
#include "storekit/sql_parse.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/geometry.h"
#include "varnholt/persistence.h"

namespace tald {

namespace {

HRESULT HandOutText(std::u16string_view text, BSTR* out) {
  *out = BString::Allocate(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

// A getter that fails counts as an absent property.
template <class I, class Getter>
ComPtr<I> PropertyOf(Getter get) {
  ComPtr<I> value;
  if (FAILED(get(value.put()))) value = nullptr;
  return value;
}

// Both absent is equal; one absent is not; both present ask the first one's IClone.
template <class I>
bool SameProperty(const ComPtr<I>& a, const ComPtr<I>& b) {
  if (!a || !b) return !a && !b;
  const ComPtr<IClone> clone = a.template Query<IClone>();
  const ComPtr<IClone> other = b.template Query<IClone>();
  VARIANT_BOOL equal = VARIANT_FALSE;
  return clone && other && SUCCEEDED(clone->IsEqual(other.get(), &equal)) && equal == VARIANT_TRUE;
}

// The clause's view of a field type: numbers, dates, texts and everything else.
SqlDataType ClauseType(taldFieldType type) {
  switch (static_cast<int32_t>(type)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 13:
      return SqlDataType::kNumber;
    case 4:
    case 10:
    case 11:
    case 12:
      return SqlDataType::kText;
    case 5:
      return SqlDataType::kDate;
    default:
      return SqlDataType::kOther;
  }
}

// A row's value as the clause sees it, by its VARIANT type.
SqlValue ClauseValue(const VARIANT& v) {
  switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return SqlValue();
    case VT_I1:
      return SqlValue::Integer(v.cVal);
    case VT_UI1:
      return SqlValue::Integer(v.bVal);
    case VT_I2:
      return SqlValue::Integer(v.iVal);
    case VT_UI2:
      return SqlValue::Integer(v.uiVal);
    case VT_I4:
    case VT_INT:
      return SqlValue::Integer(v.lVal);
    case VT_UI4:
    case VT_UINT:
      return SqlValue::Integer(v.ulVal);
    case VT_I8:
      return SqlValue::Integer(v.llVal);
    case VT_UI8:
      return v.ullVal <= static_cast<ULONGLONG>(INT64_MAX) ? SqlValue::Integer(static_cast<int64_t>(v.ullVal))
                                                           : SqlValue::Real(static_cast<double>(v.ullVal));
    case VT_R4:
      return SqlValue::Real(v.fltVal);
    case VT_R8:
      return SqlValue::Real(v.dblVal);
    case VT_BOOL:
      return SqlValue::Integer(v.boolVal ? 1 : 0);
    case VT_DATE:
      return SqlValue::Date(v.date);
    case VT_BSTR:
      return SqlValue::Text(std::u16string(View(v.bstrVal)));
    default:
      return SqlValue::Other();
  }
}

}  // namespace

HRESULT DEGdbUtilities::EvaluateWhereClause(BSTR where_clause, IRowBuffer* row, IStringArray* names,
                                            VARIANT_BOOL* passes) {
  if (!passes || !row) return E_INVALIDARG;
  *passes = VARIANT_FALSE;
  if (!where_clause) return S_FALSE;
  return Barrier([&]() -> HRESULT {
    ComPtr<IFields> fields;
    LONG field_count = 0;
    if (FAILED(row->get_Fields(fields.put())) || !fields || FAILED(fields->get_FieldCount(&field_count)) ||
        field_count < 1) {
      return S_FALSE;
    }
    SqlParse parser;
    std::unique_ptr<SqlNodeWhere> clause;
    const int32_t parsed = parser.ParseWhereClause(View(where_clause), &clause);
    if (parsed != kSqlParsed && parsed != kSqlParsedEmpty) {
      *passes = VARIANT_TRUE;
      return S_OK;
    }
    std::vector<std::u16string> columns;
    clause->SymbolTable().GetQualifiedColumnNames(&columns);
    std::vector<SqlValue> values;
    values.reserve(columns.size());
    for (size_t entry = 0; entry < columns.size(); ++entry) {
      const BString column(columns[entry]);
      LONG index = -1;
      if (FAILED(fields->FindField(column.get(), &index)) || index < 0) return S_FALSE;
      Variant value;
      if (FAILED(row->get_Value(index, value.Out()))) return S_FALSE;
      values.push_back(ClauseValue(value.get()));
      if (names) names->Add(column.get());
      ComPtr<IField> field;
      taldFieldType type{};
      if (FAILED(fields->get_Field(index, field.put())) || !field || FAILED(field->get_Type(&type))) return S_FALSE;
      clause->SymbolTable().SetDataType(entry, ClauseType(type));
    }
    if (clause->SemanticCheck() != kSqlCheckOk || !clause->Evaluate(values)) return S_FALSE;
    *passes = VARIANT_TRUE;
    return S_OK;
  });
}

HRESULT DEGdbUtilities::Lenient(const EnumTexts& table, BSTR text, LONG* value) {
  if (!value) return E_POINTER;
  const auto found = table.ValueOf(View(text));
  *value = found.value_or(table.fallback_value);
  return found ? S_OK : S_FALSE;
}

HRESULT DEGdbUtilities::Lenient(const EnumTexts& table, LONG value, BSTR* text) {
  if (!text) return E_POINTER;
  return HandOutText(table.TextOf(value).value_or(table.fallback_text), text);
}

HRESULT DEGdbUtilities::Strict(const EnumTexts& table, BSTR text, LONG* value, HRESULT on_miss) {
  if (!value) return E_POINTER;
  *value = table.fallback_value;
  if (View(text).empty()) return S_OK;
  const auto found = table.ValueOf(View(text));
  if (!found) return on_miss;
  *value = *found;
  return S_OK;
}

HRESULT DEGdbUtilities::Strict(const EnumTexts& table, LONG value, BSTR* text) {
  if (!text) return E_POINTER;
  const auto found = table.TextOf(value);
  return found ? HandOutText(*found, text) : E_INVALIDARG;
}

HRESULT DEGdbUtilities::CompareGeoProperties(IDEGeoDataset* a, IDEGeoDataset* b, VARIANT_BOOL* equal) {
  if (!equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  if (!a || !b) return S_OK;
  const auto extent = [](IDEGeoDataset* d) {
    return PropertyOf<IEnvelope>([d](auto out) { return d->get_Extent(out); });
  };
  const auto reference = [](IDEGeoDataset* d) {
    return PropertyOf<ISpatialReference>([d](auto out) { return d->get_SpatialReference(out); });
  };
  if (!SameProperty(extent(a), extent(b))) return S_OK;
  if (SameProperty(reference(a), reference(b))) *equal = VARIANT_TRUE;
  return S_OK;
}

}  // namespace tald
