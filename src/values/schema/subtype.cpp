#include "values/schema/subtype.h"

#include <vector>

#include "kvcore/case_fold.h"
#include "kvcore/create.h"
#include "support/qualified_names.h"
#include "varnholt/error_codes.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

ComPtr<IGPSubtypeFieldInfo> NewFieldInfo() {
  ComPtr<IGPSubtypeFieldInfo> entry;
  KvCreateInstance(CLSID_GPSubtypeFieldInfo, entry);
  return entry;
}

// The field info at `index` of a list; null when the element is none.
ComPtr<IGPSubtypeFieldInfo> EntryAt(IArray* list, LONG index) {
  ComPtr<IUnknown> element;
  if (FAILED(list->get_Element(index, element.put()))) return nullptr;
  return element.Query<IGPSubtypeFieldInfo>();
}

LONG CountOf(IArray* list) {
  LONG count = 0;
  return list && SUCCEEDED(list->get_Count(&count)) ? count : 0;
}

}  // namespace

// ---- GPSubtypeFieldInfo -------------------------------------------------------------------------------------------

HRESULT GPSubtypeFieldInfo::put_DefaultValue(VARIANT value) {
  return Barrier([&] {
    default_value_ = Variant(value);
    return S_OK;
  });
}

HRESULT GPSubtypeFieldInfo::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const ComPtr<IGPSubtypeFieldInfo> from = QueryOf<IGPSubtypeFieldInfo>(source);
  if (!from) return E_INVALIDARG;
  if (SameObject(from.get(), static_cast<IGPSubtypeFieldInfo*>(this))) return S_OK;
  return Barrier([&] {
    BString field, domain;
    Variant value;
    RETURN_IF_FAILED(from->get_FieldName(&field));
    RETURN_IF_FAILED(from->get_DomainName(&domain));
    RETURN_IF_FAILED(from->get_DefaultValue(value.Out()));
    field_name_ = std::move(field);
    domain_name_ = std::move(domain);
    default_value_ = std::move(value);
    return S_OK;
  });
}

// The field name without its qualification; the domain name also when empty.
HRESULT GPSubtypeFieldInfo::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    const BString field(UnqualifiedPart(field_name_.view()).value_or(field_name_.view()));
    return JsonWriter(json)
        .Member(c_fieldName, field)
        .Member(c_domainName, domain_name_)
        .WhenSet(c_defaultValue, default_value_)
        .Result();
  });
}

// What is found replaces the field as it stands, empty names included.
HRESULT GPSubtypeFieldInfo::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    return JsonReader(json, JsonReader::OnFailure::kStop)
        .Member(c_fieldName, KeptWhenAbsent{field_name_})
        .Member(c_defaultValue, default_value_)
        .Member(c_domainName, KeptWhenAbsent{domain_name_})
        .Result();
  });
}

// ---- GPSubtype ----------------------------------------------------------------------------------------------------

GPSubtype::GPSubtype() { KvCreateInstance(CLSID_ObjectArray, list_); }

HRESULT GPSubtype::List(ComPtr<IArray>& list) {
  if (!list_) RETURN_IF_FAILED(KvCreateInstance(CLSID_ObjectArray, list_));
  list = list_;
  return S_OK;
}

HRESULT GPSubtype::Find(BSTR field_name, ComPtr<IGPSubtypeFieldInfo>& found) {
  found = nullptr;
  for (LONG i = CountOf(list_.get()) - 1; i >= 0; --i) {
    ComPtr<IGPSubtypeFieldInfo> entry = EntryAt(list_.get(), i);
    BString name;
    if (entry && SUCCEEDED(entry->get_FieldName(&name)) && CompareNoCase(name.view(), View(field_name)) == 0) {
      found = std::move(entry);
      return S_OK;
    }
  }
  return S_OK;
}

HRESULT GPSubtype::AddEntry(BSTR field_name, ComPtr<IGPSubtypeFieldInfo>& entry) {
  ComPtr<IArray> list;
  RETURN_IF_FAILED(List(list));
  entry = NewFieldInfo();
  RETURN_IF_NULL(entry, E_FAIL);
  RETURN_IF_FAILED(entry->put_FieldName(field_name));
  return list->Add(entry.get());
}

HRESULT GPSubtype::SetDefaultValue(BSTR field_name, VARIANT value) {
  if (View(field_name).empty()) return E_INVALIDARG;
  return Barrier([&] {
    ComPtr<IGPSubtypeFieldInfo> entry;
    RETURN_IF_FAILED(Find(field_name, entry));
    if (!entry) RETURN_IF_FAILED(AddEntry(field_name, entry));
    RETURN_IF_FAILED(entry->put_DefaultValue(value));
    return S_OK;
  });
}

HRESULT GPSubtype::GetDefaultValue(BSTR field_name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  if (View(field_name).empty()) return E_INVALIDARG;
  return Barrier([&] {
    ::VariantClear(value);
    value->vt = VT_NULL;
    ComPtr<IGPSubtypeFieldInfo> entry;
    RETURN_IF_FAILED(Find(field_name, entry));
    if (!entry) return S_FALSE;
    Variant held;
    RETURN_IF_FAILED(entry->get_DefaultValue(held.Out()));
    held.Detach(value);
    return S_OK;
  });
}

HRESULT GPSubtype::SetDomain(BSTR field_name, BSTR domain_name) {
  if (View(field_name).empty() || View(domain_name).empty()) return E_INVALIDARG;
  return Barrier([&] {
    ComPtr<IGPSubtypeFieldInfo> entry;
    RETURN_IF_FAILED(Find(field_name, entry));
    if (!entry) RETURN_IF_FAILED(AddEntry(field_name, entry));
    return entry->put_DomainName(domain_name);
  });
}

HRESULT GPSubtype::GetDomain(BSTR field_name, BSTR* domain_name) {
  RETURN_IF_NULL(domain_name, E_POINTER);
  *domain_name = nullptr;
  if (View(field_name).empty()) return E_INVALIDARG;
  return Barrier([&] {
    ComPtr<IGPSubtypeFieldInfo> entry;
    RETURN_IF_FAILED(Find(field_name, entry));
    if (!entry) return S_FALSE;
    return entry->get_DomainName(domain_name);
  });
}

// The list is shared as given, neither copied nor checked.
HRESULT GPSubtype::putref_FieldInfos(IArray* field_infos) {
  RETURN_IF_NULL(field_infos, E_POINTER);
  list_ = field_infos;
  return S_OK;
}

// Entries that are no field infos stop the save.
HRESULT GPSubtype::Fields(StreamWriter& stream) {
  RETURN_IF_FAILED(stream.Field(name_).Field(code_).Result());
  const LONG count = CountOf(list_.get());
  stream.Field(count);
  for (LONG i = 0; i < count && SUCCEEDED(stream.Result()); ++i) {
    const ComPtr<IGPSubtypeFieldInfo> entry = EntryAt(list_.get(), i);
    if (!entry) return E_FAIL;
    BString field, domain;
    Variant value;
    if (FAILED(entry->get_FieldName(&field)) || FAILED(entry->get_DomainName(&domain)) ||
        FAILED(entry->get_DefaultValue(value.Out()))) {
      return E_FAIL;
    }
    stream.Field(field).Field(domain).Field(value);
    if (stream.version() >= 2) stream.Field(BString());
  }
  return FAILED(stream.Result()) ? E_FAIL : S_OK;
}

void GPSubtype::BeginLoad() {
  if (list_) list_->RemoveAll();
}

// The entries come one by one as they are read, so a count that the stream can't back stops at its end.
HRESULT GPSubtype::Fields(StreamReader& stream) {
  RETURN_IF_FAILED(stream.Field(name_).Field(code_).Result());
  ComPtr<IArray> list;
  RETURN_IF_FAILED(List(list));
  LONG count = 0;
  if (FAILED(stream.Field(count).Result())) return E_FAIL;
  for (LONG i = 0; i < count; ++i) {
    BString field, domain, reserved;
    Variant value;
    stream.Field(field).Field(domain).Field(value);
    if (stream.version() >= 2) stream.Field(reserved);
    if (FAILED(stream.Result())) return E_FAIL;
    const ComPtr<IGPSubtypeFieldInfo> entry = NewFieldInfo();
    RETURN_IF_NULL(entry, E_FAIL);
    entry->put_FieldName(field.get());  // an empty name is refused and stays empty
    entry->put_DomainName(domain.get());
    if (FAILED(entry->put_DefaultValue(value.get())) || FAILED(list->Add(entry.get()))) return E_FAIL;
  }
  return S_OK;
}

HRESULT GPSubtype::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    XmlWriter xml(data, u"Subtype"_bstr);
    RETURN_IF_FAILED(xml.Optional(u"SubtypeName"_bstr, name_).Optional(u"SubtypeCode"_bstr, code_).Result());
    ComPtr<IArray> list;
    RETURN_IF_FAILED(List(list));
    if (const ComPtr<IXMLArrayItemType> items = list.Query<IXMLArrayItemType>()) {
      RETURN_IF_FAILED(items->put_ItemTypeName(u"SubtypeFieldInfo"_bstr));
      RETURN_IF_FAILED(items->put_ItemNamespace(c_bstr_xml_ns_tald));
    }
    return data->AddObject(u"FieldInfos"_bstr, list.get());
  });
}

// Every element is required. A list element without a list leaves the subtype an empty one.
HRESULT GPSubtype::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    ComPtr<IArray> read;
    RETURN_IF_FAILED(XmlReader(data)
                         .Required(u"SubtypeName"_bstr, EmptyWhenAbsent{name_})
                         .Required(u"SubtypeCode"_bstr, code_)
                         .Required(u"FieldInfos"_bstr, XmlObject<IArray>{read, u"ArrayOfSubtypeFieldInfo"_bstr})
                         .Result());
    list_ = std::move(read);
    ComPtr<IArray> list;
    return List(list);
  });
}

// The entries are cloned, all of them before anything changes.
HRESULT GPSubtype::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  if (SameObject(source, static_cast<IClone*>(this))) return S_OK;
  const ComPtr<IGPSubtypeImpl> from = QueryOf<IGPSubtypeImpl>(source);
  if (!from || !QueryOf<IGPSubtype>(source)) return E_INVALIDARG;
  return Barrier([&] {
    ComPtr<IArray> theirs;
    RETURN_IF_FAILED(from->get_FieldInfos(theirs.put()));
    std::vector<ComPtr<IClone>> copies;
    for (LONG i = 0, count = CountOf(theirs.get()); i < count; ++i) {
      ComPtr<IUnknown> element;
      RETURN_IF_FAILED(theirs->get_Element(i, element.put()));
      const ComPtr<IClone> entry = element.Query<IClone>();
      if (!entry) return E_INVALIDARG;
      ComPtr<IClone> copy;
      RETURN_IF_FAILED(entry->Clone(copy.put()));
      copies.push_back(std::move(copy));
    }
    ComPtr<IArray> list;
    RETURN_IF_FAILED(List(list));
    RETURN_IF_FAILED(PropertyClone::Assign(source));
    RETURN_IF_FAILED(list->RemoveAll());
    for (const ComPtr<IClone>& copy : copies) RETURN_IF_FAILED(list->Add(copy.get()));
    return S_OK;
  });
}

// Entries are compared pairwise in their order; the walk ends at the first that differs.
HRESULT GPSubtype::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_FAILED(PropertyClone::IsEqual(other, equal));
  if (!*equal) return S_OK;
  *equal = VARIANT_FALSE;
  return Barrier([&] {
    const ComPtr<IGPSubtypeImpl> them = QueryOf<IGPSubtypeImpl>(other);
    ComPtr<IArray> theirs;
    if (!them || FAILED(them->get_FieldInfos(theirs.put()))) return S_OK;
    const LONG count = CountOf(list_.get());
    if (count != CountOf(theirs.get())) return S_OK;
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> mine, their;
      if (FAILED(list_->get_Element(i, mine.put())) || FAILED(theirs->get_Element(i, their.put()))) return S_OK;
      const ComPtr<IClone> left = mine.Query<IClone>();
      const ComPtr<IClone> right = their.Query<IClone>();
      VARIANT_BOOL same = VARIANT_FALSE;
      if (!left || !right || FAILED(left->IsEqual(right.get(), &same)) || !same) return S_OK;
    }
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

HRESULT GPSubtype::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(JsonWriter(json).Member(c_subtypeName, name_).Member(c_subtypeCode, code_).Result());
    ComPtr<IJSONArray> array;
    RETURN_IF_FAILED(json->AddNewArray(c_fieldInfos, array.put()));
    RETURN_IF_NULL(array, E_POINTER);
    for (LONG i = 0, count = CountOf(list_.get()); i < count; ++i) {
      const ComPtr<IJSONObjectSerialize> entry = QueryOf<IJSONObjectSerialize>(EntryAt(list_.get(), i).get());
      RETURN_IF_NULL(entry, E_FAIL);
      RETURN_IF_FAILED(AppendSerialized(array.get(), entry.get(), options));
    }
    return S_OK;
  });
}

// An entry whose element is no object answers as a member of the wrong kind.
HRESULT GPSubtype::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(JsonReader(json, JsonReader::OnFailure::kStop)
                         .Member(c_subtypeName, KeptWhenAbsent{name_})
                         .Member(c_subtypeCode, code_)
                         .Result());
    ComPtr<IJSONArray> array;
    VARIANT_BOOL found = VARIANT_FALSE;
    RETURN_IF_FAILED(json->ReadArray(c_fieldInfos, array.put(), &found));
    if (!found) return S_OK;
    RETURN_IF_NULL(array, kJsonMemberMissing);
    ComPtr<IArray> list;
    RETURN_IF_FAILED(List(list));
    RETURN_IF_FAILED(list->RemoveAll());
    LONG count = 0;
    RETURN_IF_FAILED(array->get_Count(&count));
    for (LONG i = 0; i < count; ++i) {
      Variant element;
      RETURN_IF_FAILED(array->get_Element(i, element.Out()));
      const bool is_object = element.type() == VT_UNKNOWN || element.type() == VT_DISPATCH;
      const ComPtr<IJSONObjectEx> object = is_object ? QueryOf<IJSONObjectEx>(element.get().punkVal) : nullptr;
      RETURN_IF_NULL(object, kJsonMemberMissing);
      const ComPtr<IGPSubtypeFieldInfo> entry = NewFieldInfo();
      const ComPtr<IJSONObjectSerialize> reader = QueryOf<IJSONObjectSerialize>(entry.get());
      RETURN_IF_NULL(reader, E_FAIL);
      RETURN_IF_FAILED(reader->DeserializeJSONObject(options, object.get()));
      RETURN_IF_FAILED(list->Add(entry.get()));
    }
    return S_OK;
  });
}

}  // namespace tald
