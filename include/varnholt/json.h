// The host's JSON documents: objects with named members and arrays of elements. Members are read with a found flag
// besides the answer, so that an absent member is no failure.
#pragma once

#include "varnholt/identity.h"

struct IJSONArray;
struct IJSONObjectSerialize;
struct IJSONArraySerialize;
struct IPropertySet;
struct IStringArray;

// A JSON object.
TALD_INTERFACE(IJSONObject, "{EEA70515-FA6B-4DEE-AB79-D7935BF3A838}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_MemberCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MemberName(LONG index, BSTR* key) = 0;
  virtual HRESULT STDMETHODCALLTYPE HasMember(BSTR key, VARIANT_BOOL* has) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveMember(BSTR key) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadString(BSTR key, BSTR* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadBoolean(BSTR key, VARIANT_BOOL* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadInteger(BSTR key, LONG* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadDouble(BSTR key, double* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadDate(BSTR key, DATE* value, VARIANT_BOOL* found) = 0;
  // Any member: texts, numbers, booleans and null by their type, objects and arrays as VT_UNKNOWN.
  virtual HRESULT STDMETHODCALLTYPE ReadVariant(BSTR key, VARIANT* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadObject(BSTR key, IJSONObject** value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadArray(BSTR key, IJSONArray** value, VARIANT_BOOL* found) = 0;
  // Lets the target read itself from the member, which must be an object.
  virtual HRESULT STDMETHODCALLTYPE ReadSerializable(IPropertySet* options, BSTR key, IJSONObjectSerialize* target,
                                                     VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsNull(BSTR key, VARIANT_BOOL* is_null) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddNull(BSTR key) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddVariant(BSTR key, VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddBoolean(BSTR key, VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddInteger(BSTR key, LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddDouble(BSTR key, double value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddString(BSTR key, BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddDate(BSTR key, DATE value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddObject(BSTR key, IJSONObject* value) = 0;
  // The source writes itself into a new object member.
  virtual HRESULT STDMETHODCALLTYPE AddSerializable(IPropertySet* options, BSTR key, IJSONObjectSerialize* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddArray(BSTR key, IJSONArray* value) = 0;
  // Adds an empty array member and hands it out for filling.
  virtual HRESULT STDMETHODCALLTYPE AddNewArray(BSTR key, IJSONArray** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddNewObject(BSTR key, IJSONObject** value) = 0;
};

// The JSON object the serialisers are handed. The text form is the object's whole document.
TALD_INTERFACE(IJSONObjectEx, "{912E9E23-2730-4194-AF50-2ED87FB62289}") : IJSONObject {
  virtual HRESULT STDMETHODCALLTYPE ToText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE FromText(BSTR text) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddSerializableArray(IPropertySet* options, BSTR key, IJSONArraySerialize* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadSerializableArray(IPropertySet* options, BSTR key, IJSONArraySerialize* target,
                                                          VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddStringArray(BSTR key, IStringArray* values) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadStringArray(BSTR key, IStringArray* values, VARIANT_BOOL* found) = 0;
};

// The 64-bit integers of a JSON object, asked for with QueryInterface.
TALD_INTERFACE(IJSONObjectEx64, "{2BBE5286-7C65-4FE4-9D51-C9F2A764DC10}") : IJSONObjectEx {
  virtual HRESULT STDMETHODCALLTYPE AddInteger64(BSTR key, LONGLONG value) = 0;
  // Whether the integer member needs more than 32 bits.
  virtual HRESULT STDMETHODCALLTYPE IsInteger64(BSTR key, VARIANT_BOOL* needs_64_bits) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadInteger64(BSTR key, LONGLONG* value, VARIANT_BOOL* found) = 0;
};

// A JSON array. The typed reads set `found` when the element is of that kind; get_Element hands out any element
// as a VARIANT, objects and arrays as VT_UNKNOWN.
TALD_INTERFACE(IJSONArray, "{4ABE3BC0-6D3C-4FBA-9C55-C9AC7C32D9B1}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Element(LONG index, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE Remove(LONG index) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAll() = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadString(LONG index, BSTR* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadBoolean(LONG index, VARIANT_BOOL* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadInteger(LONG index, LONG* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadDouble(LONG index, double* value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadObject(LONG index, IJSONObject** value, VARIANT_BOOL* found) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadArray(LONG index, IJSONArray** value, VARIANT_BOOL* found) = 0;
  // The element as an object that serialises itself: the host creates it from the element's own type member,
  // or, in the typed reads, from the given type name. `known` tells whether the host knew the type.
  virtual HRESULT STDMETHODCALLTYPE ReadSerializable(IPropertySet* options, LONG index, VARIANT_BOOL* known,
                                                     IUnknown** object) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadTypedObject(IPropertySet* options, LONG index, BSTR type_name,
                                                    VARIANT_BOOL* known, IUnknown** object) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReadTypedArray(IPropertySet* options, LONG index, BSTR type_name,
                                                   VARIANT_BOOL* known, IUnknown** object) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddNull() = 0;
  virtual HRESULT STDMETHODCALLTYPE AddVariant(VARIANT value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddBoolean(VARIANT_BOOL value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddInteger(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddDouble(double value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddString(BSTR value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddObject(IJSONObject* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddArray(IJSONArray* value) = 0;
  // The source writes itself into a new object or array element.
  virtual HRESULT STDMETHODCALLTYPE AddSerializable(IPropertySet* options, IJSONObjectSerialize* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddSerializableArray(IPropertySet* options, IJSONArraySerialize* source) = 0;
  // Appends an empty object element and hands it out for filling.
  virtual HRESULT STDMETHODCALLTYPE AddNewObject(IJSONObject** value) = 0;
};
