/*
 * Keeps named VARIANT values in one vector, finds them by a linear scan that ignores case, and
 * carries them to and from a stream, XML elements and JSON members. Find is the one way from a
 * name to an entry, while the methods that take an index go to the vector directly. Edits set
 * dirty_, which Save clears on request and Load clears once it succeeds. The three readers fill a
 * separate vector and move it into place last, so input that fails halfway leaves the old content
 * standing.
 */
#include "host/collections/property_set.h"

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "kvcore/case_fold.h"
#include "kvcore/persist.h"
#include "kvcore/xml_namespace.h"

namespace tald::host {

namespace {

constexpr uint16_t kVersion = 1;
// The kind byte written ahead of each value in the stream. Load branches on it, so changing either
// number breaks the reading of sets already saved.
constexpr uint8_t kPlainValue = 0;
constexpr uint8_t kObjectValue = 1;
// A property takes at least its name's count, its kind byte and a VARTYPE.
constexpr size_t kPropertyBytes = 7;

// The type must match exactly: VT_UNKNOWN combined with VT_BYREF or VT_ARRAY counts as a plain
// value. Save, Serialize and SameValue share this test, so they agree on what an object is.
bool IsObject(const Variant& value) { return value.type() == VT_UNKNOWN || value.type() == VT_DISPATCH; }

// Call only after IsObject, because for another type this reads the wrong union member. The
// pointer is borrowed without a new reference and is good only while the Variant holds it.
IUnknown* ObjectOf(const Variant& value) {
  return value.type() == VT_UNKNOWN ? value.get().punkVal : static_cast<IUnknown*>(value.get().pdispVal);
}

bool SameValue(const Variant& a, const Variant& b) {
  if (IsObject(a) && IsObject(b)) {
    ComPtr<IClone> mine = QueryOf<IClone>(ObjectOf(a));
    ComPtr<IClone> theirs = QueryOf<IClone>(ObjectOf(b));
    // Unless both sides offer IClone only identity counts, so two separate objects with the same
    // content are unequal.
    if (!mine || !theirs) return SameObject(ObjectOf(a), ObjectOf(b));
    VARIANT_BOOL equal = VARIANT_FALSE;
    // An IsEqual that fails counts as unequal; its error is not passed on.
    return SUCCEEDED(mine->IsEqual(theirs.get(), &equal)) && equal != VARIANT_FALSE;
  }
  // Also reached when just one side is an object.
  return a == b;
}

}  // namespace

// The result points into the vector, so an insertion or removal can invalidate it. Null means that
// no name matches.
PropertySet::Property* PropertySet::Find(std::u16string_view name) {
  for (Property& property : properties_) {
    if (CompareNoCase(property.name, name) == 0) return &property;
  }
  return nullptr;
}

HRESULT PropertySet::get_Count(LONG* count) { return HandOut(static_cast<LONG>(properties_.size()), count); }

HRESULT PropertySet::GetProperty(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  const Property* property = Find(View(name));
  // Returning before the clear leaves the caller's VARIANT as it was when the name is absent.
  if (!property) return E_FAIL;
  ::VariantClear(value);
  // The old content was released first, so the caller must pass an initialised VARIANT.
  return property->value.CopyTo(value);
}

HRESULT PropertySet::SetProperty(BSTR name, VARIANT value) {
  if (View(name).empty()) return E_INVALIDARG;
  return Barrier([&] {
    // The copy is made before the set is touched, so if it throws, the old value and dirty_ stay
    // as they were.
    Variant copy(value);
    if (Property* property = Find(View(name))) {
      // Only the value is replaced. Setting "COLOR" when "Color" exists keeps the spelling "Color"
      // and its position.
      property->value = std::move(copy);
    } else {
      properties_.push_back({std::u16string(View(name)), std::move(copy)});
    }
    dirty_ = true;
    return S_OK;
  });
}

HRESULT PropertySet::RemoveProperty(BSTR name) {
  Property* property = Find(View(name));
  // An absent name is a success code here, unlike the E_FAIL of GetProperty, and does not mark the
  // set as changed.
  if (!property) return S_FALSE;
  // The distance from data() turns the pointer into an index. Later properties move down: after
  // removing index 1 of four, the former index 2 answers at 1.
  properties_.erase(properties_.begin() + (property - properties_.data()));
  dirty_ = true;
  return S_OK;
}

HRESULT PropertySet::HasProperty(BSTR name, VARIANT_BOOL* has) {
  return HandOut(Find(View(name)) ? VARIANT_TRUE : VARIANT_FALSE, has);
}

HRESULT PropertySet::get_Name(LONG index, BSTR* name) {
  RETURN_IF_NULL(name, E_POINTER);
  if (index < 0 || static_cast<size_t>(index) >= properties_.size()) return E_INVALIDARG;
  return HandOut(BString(properties_[static_cast<size_t>(index)].name), name);
}

HRESULT PropertySet::get_Value(LONG index, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  // Valid indexes run from 0 to the count less one; with three properties, 3 is refused and the
  // caller's VARIANT is left alone.
  if (index < 0 || static_cast<size_t>(index) >= properties_.size()) return E_INVALIDARG;
  ::VariantClear(value);
  return properties_[static_cast<size_t>(index)].value.CopyTo(value);
}

HRESULT PropertySet::RemoveAll() {
  properties_.clear();
  dirty_ = true;
  return S_OK;
}

HRESULT PropertySet::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  ComPtr<IPropertySet> theirs = QueryOf<IPropertySet>(other);
  // An object that is no property set is merely unequal, not an error.
  if (!theirs) return S_OK;
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(theirs->get_Count(&count));
    // With equal counts and distinct names a one-way check is enough: for {a, b} against {a, c}
    // the lookup of b already fails.
    if (static_cast<size_t>(count) != properties_.size()) return S_OK;
    for (const Property& property : properties_) {
      Variant value;
      if (FAILED(theirs->GetProperty(BString(property.name).get(), value.Out())) || !SameValue(property.value, value)) {
        return S_OK;
      }
    }
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

HRESULT PropertySet::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(KvStreamWrite(stream, kVersion));
    RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(properties_.size())));
    for (const Property& property : properties_) {
      RETURN_IF_FAILED(WriteText(stream, property.name));
      if (IsObject(property.value)) {
        RETURN_IF_FAILED(KvStreamWrite(stream, kObjectValue));
        RETURN_IF_FAILED(SaveHeldObject(ObjectOf(property.value), stream, clear_dirty));
      } else {
        RETURN_IF_FAILED(KvStreamWrite(stream, kPlainValue));
        RETURN_IF_FAILED(property.value.Write(stream));
      }
    }
    // Reached only when every write succeeded, so a failed save keeps this set's changed mark.
    if (clear_dirty) dirty_ = false;
    return S_OK;
  });
}

HRESULT PropertySet::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(ReadVersion(stream, kVersion));
    int32_t count = 0;
    // The least size passed along is 4 bytes for the name's count, 1 for the kind and 2 for the
    // VARTYPE, 7 in all.
    RETURN_IF_FAILED(KvStreamReadCount(stream, kPropertyBytes, count));
    std::vector<Property> read;
    for (int32_t i = 0; i < count; ++i) {
      Property property;
      uint8_t kind = 0;
      RETURN_IF_FAILED(ReadText(stream, property.name));
      RETURN_IF_FAILED(KvStreamRead(stream, &kind));
      if (kind == kObjectValue) {
        ComPtr<IUnknown> object;
        RETURN_IF_FAILED(LoadObject(object.put(), stream));
        // Objects come back through IUnknown, including those that were held as VT_DISPATCH when
        // saved.
        property.value = Variant(object.get());
      } else if (kind == kPlainValue) {
        RETURN_IF_FAILED(property.value.Read(stream));
      } else {
        // With an unknown kind there is no telling how the bytes that follow are to be read, so
        // the load stops.
        return E_FAIL;
      }
      read.push_back(std::move(property));
    }
    properties_ = std::move(read);
    dirty_ = false;
    return S_OK;
  });
}

HRESULT PropertySet::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    RETURN_IF_FAILED(data->put_TypeName(u"PropertySet"_bstr));
    for (const Property& property : properties_) {
      RETURN_IF_FAILED(data->AddString(u"Key"_bstr, BString(property.name).get()));
      RETURN_IF_FAILED(data->AddBoolean(u"IsObject"_bstr, IsObject(property.value) ? VARIANT_TRUE : VARIANT_FALSE));
      if (IsObject(property.value)) {
        RETURN_IF_FAILED(data->AddObject(u"Value"_bstr, ObjectOf(property.value)));
      } else {
        RETURN_IF_FAILED(data->AddVariant(u"Value"_bstr, property.value.get()));
      }
    }
    return S_OK;
  });
}

// Elements are read by position, three to a property: "Key", "IsObject", "Value".
HRESULT PropertySet::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(data->get_Count(&count));
    // Six elements make two properties, starting at 0 and 3; seven cannot be split into threes and
    // are refused before anything is read.
    if (count % 3 != 0) return E_FAIL;
    std::vector<Property> read;
    for (LONG i = 0; i < count; i += 3) {
      BString name;
      VARIANT_BOOL is_object = VARIANT_FALSE;
      RETURN_IF_FAILED(data->GetString(i, &name));
      RETURN_IF_FAILED(data->GetBoolean(i + 1, &is_object));
      Property property{name.str(), {}};
      if (is_object) {
        ComPtr<IUnknown> object;
        RETURN_IF_FAILED(data->GetObject(i + 2, c_bstr_xml_ns_tald, u"Object"_bstr, object.put()));
        property.value = Variant(object.get());
      } else {
        RETURN_IF_FAILED(data->GetVariant(i + 2, property.value.Out()));
      }
      read.push_back(std::move(property));
    }
    properties_ = std::move(read);
    // Unlike Load, which leaves the set matching its stream, this marks the new content as
    // changed.
    dirty_ = true;
    return S_OK;
  });
}

HRESULT PropertySet::SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    for (const Property& property : properties_) {
      RETURN_IF_FAILED(json->AddVariant(BString(property.name).get(), property.value.get()));
    }
    return S_OK;
  });
}

// Replaces the whole set rather than merging: a property with no member in the JSON is gone
// afterwards. The options argument is ignored.
HRESULT PropertySet::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&]() -> HRESULT {
    LONG count = 0;
    RETURN_IF_FAILED(json->get_MemberCount(&count));
    std::vector<Property> read;
    for (LONG i = 0; i < count; ++i) {
      BString name;
      RETURN_IF_FAILED(json->get_MemberName(i, &name));
      Property property{name.str(), {}};
      VARIANT_BOOL found = VARIANT_FALSE;
      RETURN_IF_FAILED(json->ReadVariant(name.get(), property.value.Out(), &found));
      read.push_back(std::move(property));
    }
    properties_ = std::move(read);
    dirty_ = true;
    return S_OK;
  });
}

}  // namespace tald::host
