// The host's JSON object and JSON array classes: views of a shared document (see json_document.h).
#pragma once

#include "frame/object.h"
#include "host/json/json_document.h"
#include "varnholt/json.h"
#include "varnholt/persistence.h"

namespace tald::host::json {

inline constexpr CLSID CLSID_JSONObject = "{DB25E387-8D9F-4D79-B1DF-8F65694465F0}"_guid;
inline constexpr CLSID CLSID_JSONArray = "{7F763998-814E-45BD-9EBD-28CDA2A10FC6}"_guid;

// What both classes share: the view, cloning, comparing and the stream form (a 16-bit version 1,
// then the compact text as KvCore writes texts).
class JsonView : public IJsonContent, public ISupportErrorInfo, public IClone, public IPersistStream {
 public:
  Failure CopyContent(Json& out) override;
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override;
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override;
  // Equal when both hold the same text: the same members in the same order, of the same kinds.
  HRESULT STDMETHODCALLTYPE IsEqual(IClone* other, VARIANT_BOOL* equal) override;
  HRESULT STDMETHODCALLTYPE IsIdentical(IClone* other, VARIANT_BOOL* identical) override;

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override;
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clear_dirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }

 protected:
  JsonView(Node node, bool object) : node_(std::move(node)), object_(object) {}

  // The value this view stands for, checked to be of the view's kind.
  Failure Self(Json*& self) const;
  // Whether `value` may become a child of this view: it must not nest too deep.
  Failure Fits(const Json& value) const;
  // Replaces the whole value (for FromText, Assign and Load).
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  Failure Replace(Value value);

  Node node_;
  bool object_;
  bool dirty_ = false;
};

class JsonObject : public IJSONObjectEx64, public JsonView {
 public:
  static constexpr CLSID kClsid = CLSID_JSONObject;
  static constexpr const char16_t* kClassName = u"JSONObject";
  using Interfaces = Answers<IJSONObject, IJSONObjectEx, IJSONObjectEx64, IJsonContent, ISupportErrorInfo, IClone,
                             IPersistStream, IPersist>;

  JsonObject() : JsonView(Node(Value(Json::object())), true) {}
  explicit JsonObject(Node node) : JsonView(std::move(node), true) {}

  HRESULT STDMETHODCALLTYPE get_MemberCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_MemberName(LONG index, BSTR* key) override;
  HRESULT STDMETHODCALLTYPE HasMember(BSTR key, VARIANT_BOOL* has) override;
  HRESULT STDMETHODCALLTYPE RemoveMember(BSTR key) override;
  HRESULT STDMETHODCALLTYPE RemoveAll() override;
  HRESULT STDMETHODCALLTYPE ReadString(BSTR key, BSTR* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadBoolean(BSTR key, VARIANT_BOOL* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadInteger(BSTR key, LONG* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadDouble(BSTR key, double* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadDate(BSTR key, DATE* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadVariant(BSTR key, VARIANT* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadObject(BSTR key, IJSONObject** value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadArray(BSTR key, IJSONArray** value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadSerializable(IPropertySet* options, BSTR key, IJSONObjectSerialize* target,
                                             VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE IsNull(BSTR key, VARIANT_BOOL* is_null) override;
  HRESULT STDMETHODCALLTYPE AddNull(BSTR key) override;
  HRESULT STDMETHODCALLTYPE AddVariant(BSTR key, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE AddBoolean(BSTR key, VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE AddInteger(BSTR key, LONG value) override;
  HRESULT STDMETHODCALLTYPE AddDouble(BSTR key, double value) override;
  HRESULT STDMETHODCALLTYPE AddString(BSTR key, BSTR value) override;
  HRESULT STDMETHODCALLTYPE AddDate(BSTR key, DATE value) override;
  HRESULT STDMETHODCALLTYPE AddObject(BSTR key, IJSONObject* value) override;
  HRESULT STDMETHODCALLTYPE AddSerializable(IPropertySet* options, BSTR key, IJSONObjectSerialize* source) override;
  HRESULT STDMETHODCALLTYPE AddArray(BSTR key, IJSONArray* value) override;
  HRESULT STDMETHODCALLTYPE AddNewArray(BSTR key, IJSONArray** value) override;
  HRESULT STDMETHODCALLTYPE AddNewObject(BSTR key, IJSONObject** value) override;

  HRESULT STDMETHODCALLTYPE ToText(BSTR* text) override;
  HRESULT STDMETHODCALLTYPE FromText(BSTR text) override;
  HRESULT STDMETHODCALLTYPE AddSerializableArray(IPropertySet* options, BSTR key, IJSONArraySerialize* source) override;
  HRESULT STDMETHODCALLTYPE ReadSerializableArray(IPropertySet* options, BSTR key, IJSONArraySerialize* target,
                                                  VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE AddStringArray(BSTR key, IStringArray* values) override;
  HRESULT STDMETHODCALLTYPE ReadStringArray(BSTR key, IStringArray* values, VARIANT_BOOL* found) override;

  HRESULT STDMETHODCALLTYPE AddInteger64(BSTR key, LONGLONG value) override;
  HRESULT STDMETHODCALLTYPE IsInteger64(BSTR key, VARIANT_BOOL* needs_64_bits) override;
  HRESULT STDMETHODCALLTYPE ReadInteger64(BSTR key, LONGLONG* value, VARIANT_BOOL* found) override;

 private:
  // Adds (or replaces: the last value of a key wins, in the place of the first) a member.
  template <class Make>
  HRESULT Add(BSTR key, Make&& make);
  // Finds a member; `take` reads it. An absent member is S_OK with *found FALSE.
  template <class Take>
  HRESULT Read(BSTR key, VARIANT_BOOL* found, Take&& take);
};

class JsonArray : public IJSONArray, public JsonView {
 public:
  static constexpr CLSID kClsid = CLSID_JSONArray;
  static constexpr const char16_t* kClassName = u"JSONArray";
  using Interfaces = Answers<IJSONArray, IJsonContent, ISupportErrorInfo, IClone, IPersistStream, IPersist>;

  JsonArray() : JsonView(Node(Value(Json::array())), false) {}
  explicit JsonArray(Node node) : JsonView(std::move(node), false) {}

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_Element(LONG index, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override;
  HRESULT STDMETHODCALLTYPE RemoveAll() override;
  // An element of another kind is no failure: S_OK with *found FALSE and the out value as it was.
  HRESULT STDMETHODCALLTYPE ReadString(LONG index, BSTR* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadBoolean(LONG index, VARIANT_BOOL* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadInteger(LONG index, LONG* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadDouble(LONG index, double* value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadObject(LONG index, IJSONObject** value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadArray(LONG index, IJSONArray** value, VARIANT_BOOL* found) override;
  HRESULT STDMETHODCALLTYPE ReadSerializable(IPropertySet* options, LONG index, VARIANT_BOOL* known,
                                             IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE ReadTypedObject(IPropertySet* options, LONG index, BSTR type_name, VARIANT_BOOL* known,
                                            IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE ReadTypedArray(IPropertySet* options, LONG index, BSTR type_name, VARIANT_BOOL* known,
                                           IUnknown** object) override;
  HRESULT STDMETHODCALLTYPE AddNull() override;
  HRESULT STDMETHODCALLTYPE AddVariant(VARIANT value) override;
  HRESULT STDMETHODCALLTYPE AddBoolean(VARIANT_BOOL value) override;
  HRESULT STDMETHODCALLTYPE AddInteger(LONG value) override;
  HRESULT STDMETHODCALLTYPE AddDouble(double value) override;
  HRESULT STDMETHODCALLTYPE AddString(BSTR value) override;
  HRESULT STDMETHODCALLTYPE AddObject(IJSONObject* value) override;
  HRESULT STDMETHODCALLTYPE AddArray(IJSONArray* value) override;
  HRESULT STDMETHODCALLTYPE AddSerializable(IPropertySet* options, IJSONObjectSerialize* source) override;
  HRESULT STDMETHODCALLTYPE AddSerializableArray(IPropertySet* options, IJSONArraySerialize* source) override;
  HRESULT STDMETHODCALLTYPE AddNewObject(IJSONObject** value) override;

 private:
  template <class Make>
  HRESULT Append(Make&& make);
  template <class Take>
  HRESULT Read(LONG index, Take&& take);
  template <class Take>
  HRESULT ReadKind(LONG index, VARIANT_BOOL* found, Take&& take);
  HRESULT ReadCreated(IPropertySet* options, LONG index, BSTR type_name, bool array, VARIANT_BOOL* known,
                      IUnknown** object);
};

}  // namespace tald::host::json
