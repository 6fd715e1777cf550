/*
 * Writes and reads the XML form of table and feature class elements, adds the feature class's
 * split model to JSON, and decides which output paths get a feature class element. Serialize names
 * the element type, lets the base write its part and then adds its own elements in a fixed order,
 * which Deserialize follows. The kInfo parameter picks the variant at compile time. The small read
 * helpers differ in how they treat a missing or unreadable element, so the choice of helper
 * decides whether a read fails, resets a member or keeps it.
 */
#include "elements/tables.h"

#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/string.h"
#include "kvcore/xml_namespace.h"
#include "storekit/json_keys.h"
#include "support/xml_elements.h"
#include "varnholt/gdb_utilities.h"

namespace tald {

namespace {

// A flag read from the document, or FALSE when it is absent or can't be read.
VARIANT_BOOL FlagOrFalse(IXMLSerializeData* data, const char16_t* name) {
  VARIANT_BOOL value = VARIANT_FALSE;
  // Only S_OK lets the value through; another success code such as S_FALSE counts as absent, so
  // the caller's flag is reset, not kept.
  return ReadOptionalBool(data, BString(name).get(), value) == S_OK ? value : VARIANT_FALSE;
}

LONG CountOf(const ComPtr<IUnknown>& list) {
  LONG count = 0;
  // A null list or an object that is no string list counts as 0, so the writers below leave its
  // element out.
  if (const auto names = list.Query<IStringArray>()) names->get_Count(&count);
  return count;
}

HRESULT BeginElement(IXMLSerializeData* data, BSTR type_name) {
  const HRESULT hr = data->put_TypeName(type_name);
  return FAILED(hr) ? hr : data->put_TypeNamespace(c_bstr_xml_ns_tald);
}

// The list read under `name` in its fixed form, or none when the element is absent; a failure is answered.
HRESULT ReadNames(IXMLSerializeData* data, const char16_t* name, ComPtr<IUnknown>& list) {
  ComPtr<IUnknown> read;
  const HRESULT hr = ReadOptionalObject(data, name, read);
  if (FAILED(hr)) return hr;
  // An object that offers no IStringArray ends like an absent element: the held list is replaced
  // by null.
  list = read.Query<IStringArray>().template Query<IUnknown>();
  return S_OK;
}

// Only a list that was read replaces the one held; a failure keeps it and is not reported.
void ReadActivationExtensions(IXMLSerializeData* data, ComPtr<IUnknown>& list) {
  ComPtr<IUnknown> read;
  // An absent element doesn't answer S_OK and so keeps the old list, while ReadNames empties its
  // list in that case.
  if (ReadOptionalObject(data, u"ActivationExtensions", read) == S_OK)
    list = read.Query<IStringArray>().template Query<IUnknown>();
}

}  // namespace

// ---- Tables -------------------------------------------------------------------------------------------------------

template <bool kInfo>
HRESULT TableKind<kInfo>::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  // Both variants give the base the same class name, DETable, so the type name that tells them
  // apart has to be set here.
  RETURN_IF_FAILED(BeginElement(data, kInfo ? u"DETableInfo"_bstr : u"DETable"_bstr));
  RETURN_IF_FAILED(DETableBase::Serialize(data));
  RETURN_IF_FAILED(WriteBoolElement(data, u"ChangeTracked", change_tracked_));
  RETURN_IF_FAILED(WriteBoolElement(data, u"FieldFilteringEnabled", field_filtering_enabled_));
  RETURN_IF_FAILED(WriteObjectElement(data, u"FilteredFieldNames", filtered_field_names_.get()));
  RETURN_IF_FAILED(SerializeAttributeRules(data));
  RETURN_IF_FAILED(SerializeFieldGroups(data));
  if constexpr (!kInfo) RETURN_IF_FAILED(SerializeContingentValues(data));
  RETURN_IF_FAILED(WriteBoolElement(data, u"ReplicaTracked", replica_tracked_));
  // Written only when true. Deserialize takes a missing element as FALSE, so leaving it out loses
  // nothing.
  if (has_oid64_) RETURN_IF_FAILED(WriteBoolElement(data, u"HasOID64", has_oid64_));
  if (CountOf(activation_extension_ids_) > 0)
    RETURN_IF_FAILED(WriteObjectElement(data, u"ActivationExtensions", activation_extension_ids_.get()));
  return S_OK;
}

template <bool kInfo>
HRESULT TableKind<kInfo>::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(DETableBase::Deserialize(data));
  // ChangeTracked, ReplicaTracked and HasOID64 fall back to FALSE on any trouble, while a failed
  // read of FieldFilteringEnabled ends the whole read.
  change_tracked_ = FlagOrFalse(data, u"ChangeTracked");
  RETURN_IF_FAILED(ReadOptionalBool(data, u"FieldFilteringEnabled"_bstr, field_filtering_enabled_));
  RETURN_IF_FAILED(ReadNames(data, u"FilteredFieldNames", filtered_field_names_));
  RETURN_IF_FAILED(DeserializeAttributeRules(data));
  RETURN_IF_FAILED(DeserializeFieldGroups(data));
  if constexpr (!kInfo) RETURN_IF_FAILED(DeserializeContingentValues(data));
  replica_tracked_ = FlagOrFalse(data, u"ReplicaTracked");
  has_oid64_ = FlagOrFalse(data, u"HasOID64");
  ReadActivationExtensions(data, activation_extension_ids_);
  return S_OK;
}

// The member templates are defined here and not in the header, so other files can link only
// against the variants instantiated here. A bool parameter has just these two.
template class TableKind<false>;
template class TableKind<true>;

HRESULT DETable::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  RETURN_IF_FAILED(DETableBase::SerializeJSONObject(options, json));
  return S_OK;
}

HRESULT DETable::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  RETURN_IF_FAILED(DETableBase::DeserializeJSONObject(options, json));
  return S_OK;
}

// ---- Feature classes ------------------------------------------------------------------------------------------

template <bool kInfo>
HRESULT FeatureClassKind<kInfo>::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(BeginElement(data, kInfo ? u"DEFeatureClassInfo"_bstr : u"DEFeatureClass"_bstr));
  RETURN_IF_FAILED(DEFeatureClassBase::Serialize(data));
  // A flag or list the document could not take fails the write rather than leaving a hole in it.
  RETURN_IF_FAILED(WriteBoolElement(data, u"ChangeTracked", change_tracked_));
  // The Info variant puts the field filtering pair here, before the attribute rules; the plain
  // variant puts it after the split model. The two conditions exclude each other, so a variant
  // writes the pair once. Deserialize has the same two places, and a move in one method needs the
  // same move in the other.
  if constexpr (kInfo) {
    RETURN_IF_FAILED(WriteBoolElement(data, u"FieldFilteringEnabled", field_filtering_enabled_));
    RETURN_IF_FAILED(WriteObjectElement(data, u"FilteredFieldNames", filtered_field_names_.get()));
  }
  RETURN_IF_FAILED(SerializeAttributeRules(data));
  RETURN_IF_FAILED(SerializeFieldGroups(data));
  if constexpr (!kInfo) RETURN_IF_FAILED(SerializeContingentValues(data));
  RETURN_IF_FAILED(WriteBoolElement(data, u"ReplicaTracked", replica_tracked_));
  RETURN_IF_FAILED(SerializeSplitModel(data));
  if constexpr (!kInfo) {
    RETURN_IF_FAILED(WriteBoolElement(data, u"FieldFilteringEnabled", field_filtering_enabled_));
    RETURN_IF_FAILED(WriteObjectElement(data, u"FilteredFieldNames", filtered_field_names_.get()));
  }
  if (has_oid64_) RETURN_IF_FAILED(WriteBoolElement(data, u"HasOID64", has_oid64_));
  if (CountOf(activation_extension_ids_) > 0)
    RETURN_IF_FAILED(WriteObjectElement(data, u"ActivationExtensions", activation_extension_ids_.get()));
  return S_OK;
}

template <bool kInfo>
HRESULT FeatureClassKind<kInfo>::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(DEFeatureClassBase::Deserialize(data));
  change_tracked_ = FlagOrFalse(data, u"ChangeTracked");
  if constexpr (kInfo) {
    RETURN_IF_FAILED(ReadOptionalBool(data, u"FieldFilteringEnabled"_bstr, field_filtering_enabled_));
    RETURN_IF_FAILED(ReadNames(data, u"FilteredFieldNames", filtered_field_names_));
  }
  RETURN_IF_FAILED(DeserializeAttributeRules(data));
  RETURN_IF_FAILED(DeserializeFieldGroups(data));
  if constexpr (!kInfo) RETURN_IF_FAILED(DeserializeContingentValues(data));
  replica_tracked_ = FlagOrFalse(data, u"ReplicaTracked");
  RETURN_IF_FAILED(DeserializeSplitModel(data));
  if constexpr (!kInfo) {
    // Unlike in the Info variant, an unreadable flag doesn't fail the read here; it turns
    // filtering off and the list is skipped.
    field_filtering_enabled_ = FlagOrFalse(data, u"FieldFilteringEnabled");
    // The list is only read for an element that filters; otherwise the one held stays.
    if (field_filtering_enabled_) RETURN_IF_FAILED(ReadNames(data, u"FilteredFieldNames", filtered_field_names_));
  }
  has_oid64_ = FlagOrFalse(data, u"HasOID64");
  ReadActivationExtensions(data, activation_extension_ids_);
  return S_OK;
}

template <bool kInfo>
HRESULT FeatureClassKind<kInfo>::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  if (CompareNoCase(View(name), u"SplitModel") == 0) return DescribeSplitModel(value);
  return DEFeatureClassBase::Describe(name, value);
}

template class FeatureClassKind<false>;
template class FeatureClassKind<true>;

HRESULT DEFeatureClass::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  RETURN_IF_FAILED(DEFeatureClassBase::SerializeJSONObject(options, json));
  // An unknown split model writes an empty text; running out of memory for the text fails the write.
  BString text;
  ComPtr<IDEGdbUtilities3> utilities;
  HRESULT hr = KvCreateInstance(CLSID_DEGdbUtilities, utilities);
  if (SUCCEEDED(hr) && utilities) hr = utilities->SplitModelToString(split_model_, &text);
  if (hr == E_OUTOFMEMORY) return hr;
  // A failed conversion may have left something in the text, which must not reach the document.
  if (FAILED(hr)) text.Clear();
  RETURN_IF_FAILED(json->AddString(c_splitModel, text.get()));
  return S_OK;
}

HRESULT DEFeatureClass::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  RETURN_IF_FAILED(DEFeatureClassBase::DeserializeJSONObject(options, json));
  BString text;
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = json->ReadString(c_splitModel, &text, &found);
  // Success without a value is possible, so found is tested too; a document without the key keeps
  // the split model held.
  if (FAILED(hr) || !found) return hr;
  ComPtr<IDEGdbUtilities3> utilities;
  if (FAILED(KvCreateInstance(CLSID_DEGdbUtilities, utilities)) || !utilities) return E_FAIL;
  // Starts from the held model, so a conversion that writes nothing leaves split_model_ unchanged,
  // even though it is assigned before the result is returned.
  LONG model = split_model_;
  const HRESULT converted = utilities->SplitModelFromString(text.get(), &model);
  split_model_ = static_cast<taldSplitModel>(model);
  return converted;
}

HRESULT DEFeatureClassType::CreateOutputDataElement(BSTR catalog_path, BSTR name, IDataElement** element) {
  RETURN_IF_NULL(element, E_POINTER);
  ComPtr<IDataElement> made;
  const HRESULT hr = DataElementType::CreateOutputDataElement(catalog_path, name, made.put());
  if (FAILED(hr)) return hr;
  BString path;
  if (made) made->get_CatalogPath(&path);
  // A negative answer means the text is not in the path. For "C:\data\roads.shp" it is found, so
  // the element made is let go and only the base's result goes back; for "C:\data\city.gdb\roads"
  // it isn't, and the element is handed out. Case doesn't matter.
  if (String(path).FindNoCase(u".shp") < 0) return made.QueryTo(element);
  return hr;
}

}  // namespace tald
