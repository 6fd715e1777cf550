/*
 * Gives callers live views of the objects and arrays inside a shared JSON document. Operations
 * find their value anew through Self, since another view may have changed the document in the
 * meantime. Writers build the new value apart, check its depth and only then move it in and set
 * dirty_, so a refused value changes nothing. Readers share one Read template per class, which
 * finds the member or element and passes it to the method's own converter. Nested containers are
 * handed out as further views, while containers given in are copied.
 */
#include "host/json/json_objects.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/accessors.h"
#include "host/common/guard.h"
#include "host/json/json_value.h"
#include "kvcore/bstring.h"
#include "kvcore/format.h"
#include "kvcore/stream_io.h"
#include "varnholt/collections.h"

namespace tald::host::json {

namespace {

// Written ahead of the text by Save; Load refuses any higher number.
constexpr uint16_t kStreamVersion = 1;
// AsInteger takes its range from the caller: the LONG readers pass the 32-bit pair, the LONGLONG
// ones the 64-bit pair.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

Failure KeyOf(BSTR key, std::string& out) {
  // Keeps the converter's error code but says that the key was at fault, since a value's text can
  // fail in the same way.
  if (Failure bad = ToUtf8(View(key), out)) return {bad.hr, u"A JSON key: " + bad.description};
  return {};
}

// A view of `node` handed out as interface I.
template <class View, class I>
Failure HandOutView(Node node, I** out) {
  ComPtr<I> view = New<View, I>(std::move(node));
  // New reports failure as null, not as an error code. On success Detach passes the one reference
  // on to the caller.
  if (!view) return {E_OUTOFMEMORY, {}};
  *out = view.Detach();
  return {};
}

// A value read as a VARIANT: objects and arrays as views of the document, the rest by ToVariant.
Failure ToVariantOrView(const Json& value, const Node& node, VARIANT* out) {
  // Built apart and put into *out only on success, so a failed read leaves the caller's VARIANT as
  // it was. As the old content is then cleared, *out must be an initialised VARIANT.
  VARIANT result{};
  // An object that IsTagged accepts counts as a plain value and goes through ToVariant.
  // JsonView::Self refuses such an object, so a view of it would fail on every call.
  if (value.is_array() || (value.is_object() && !IsTagged(value))) {
    IUnknown* view = nullptr;
    if (Failure bad = value.is_array() ? HandOutView<JsonArray, IUnknown>(node, &view)
                                       : HandOutView<JsonObject, IUnknown>(node, &view)) {
      return bad;
    }
    // The VARIANT takes over the view's reference; whoever clears the VARIANT releases it.
    result.vt = VT_UNKNOWN;
    result.punkVal = view;
  } else if (Failure bad = ToVariant(value, result)) {
    return bad;
  }
  ::VariantClear(out);
  *out = result;
  return {};
}

// The content of another JSON object or array, which must be of the wanted kind.
Failure ContentOf(IUnknown* source, bool object, Json& out) {
  // Borrows the caller's pointer: no reference is added, and so the VARIANT must not be cleared
  // here.
  VARIANT as_variant{};
  as_variant.vt = VT_UNKNOWN;
  as_variant.punkVal = source;
  if (Failure bad = FromVariant(as_variant, out)) return bad;
  // The kind is tested only for a source that is there; for a null one, what FromVariant makes of
  // it stands.
  if (source && (object ? !out.is_object() : !out.is_array())) {
    return {E_INVALIDARG, object ? u"The value given is not a JSON object." : u"The value given is not a JSON array."};
  }
  return {};
}

// Removes a member, allocating nothing once its keys are copied: the members after it take its place, and since
// a member's key can't be moved, their keys are copied first, before anything changes.
bool EraseMember(Json& object, const std::string& key) {
  // Goes below the map to its list of members, because the slots have to be rebuilt in place.
  // Erasing "a" from {"a":1,"b":2,"c":3} copies the keys "b" and "c", rebuilds slot 0 as "b":2 and
  // slot 1 as "c":3, then drops slot 2.
  auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
  const auto found =
      std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.first == key; });
  if (found == members.end()) return false;
  std::vector<std::string> keys;
  // One key for each member after the erased one; for the first of three that is 2.
  keys.reserve(static_cast<size_t>(members.end() - found - 1));
  for (auto after = found + 1; after != members.end(); ++after) keys.push_back(after->first);
  Dismantle(found->second);
  size_t next_key = 0;
  for (auto at = found; at + 1 != members.end(); ++at) {
    // The key in a slot is const, so the slot can't be assigned to. It is destroyed and built
    // again from the copied key and the value moved out of its neighbour.
    Json moved = std::move((at + 1)->second);
    std::destroy_at(&*at);
    std::construct_at(&*at, std::move(keys[next_key++]), std::move(moved));
  }
  members.pop_back();
  return true;
}

// The serialisable classes that a document may name: this product's own, by the class name under
// which they are registered.
Failure CreateByTypeName(std::u16string_view type_name, REFIID iid, void** out, bool& known) {
  // Tells the caller which failure it got: false when no class has the name, true when a class was
  // found but could not be created with this interface.
  known = false;
  for (const char16_t* prefix : {u"taldGeoDatabase.", u"taldHost."}) {
    std::u16string progid = prefix + std::u16string(type_name);
    CLSID clsid{};
    // The prefix must supply the only dot, so a name with a dot of its own is never looked up. An
    // empty name is passed over as well.
    if (type_name.empty() || type_name.find(u'.') != std::u16string_view::npos ||
        FAILED(::CLSIDFromProgID(platform::ole(progid.c_str()), &clsid))) {
      continue;
    }
    // The first prefix that resolves decides. If creation then fails, the second prefix is not
    // tried.
    known = true;
    const HRESULT hr = ::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, out);
    if (FAILED(hr)) {
      return {hr, Formatted(u"The JSON type \"%s\" names a class that does not read itself from JSON.", type_name)};
    }
    return {};
  }
  return {E_FAIL, Formatted(u"The JSON type \"%s\" is not known.", type_name)};
}

}  // namespace

// ---- JsonView --------------------------------------------------------------------------------------

Failure JsonView::Self(Json*& self) const {
  // Resolve proves only that the path still leads somewhere. The kind is checked as well, because
  // an array may by now stand where this view's object was.
  self = node_.Resolve();
  if (!self || (object_ ? !self->is_object() || IsTagged(*self) : !self->is_array())) {
    self = nullptr;
    return {E_FAIL, Formatted(u"The JSON %s at %s is no longer in its document.", object_ ? u"object" : u"array",
                              node_.Where())};
  }
  return {};
}

Failure JsonView::Fits(const Json& value) const {
  // For a value placed one level below this one, hence the 1. For a view at depth 3 and a value of
  // Depth 2 the sum is 6, while Replace counts 5 for the same value.
  if (node_.depth() + 1 + Depth(value) > kMaxDepth) {
    return {E_INVALIDARG,
            Formatted(u"The JSON value would nest deeper than %d levels below %s.", kMaxDepth, node_.Where())};
  }
  return {};
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
Failure JsonView::Replace(Value value) {
  Json* self = nullptr;
  if (Failure bad = Self(self)) return bad;
  // The same test as in Self: a value of the wrong kind would make this very view fail on its next
  // call.
  if (object_ ? !value->is_object() || IsTagged(*value) : !value->is_array()) {
    return {E_INVALIDARG, object_ ? u"The JSON value is not an object." : u"The JSON value is not an array."};
  }
  // The value takes this node's own place, so no extra level is added as in Fits.
  if (node_.depth() + Depth(*value) > kMaxDepth) {
    return {E_INVALIDARG, Formatted(u"The JSON value would nest deeper than %d levels.", kMaxDepth)};
  }
  // Overwrites the value where it stands, so this view's path still leads to it. Views of its
  // former members fail unless the new value has something of their kind at their path.
  value.MoveTo(*self);
  dirty_ = true;
  return {};
}

Failure JsonView::CopyContent(Json& out) {
  Json* self = nullptr;
  if (Failure bad = Self(self)) return bad;
  CopyInto(*self, out);
  return {};
}

HRESULT JsonView::InterfaceSupportsErrorInfo(REFIID riid) {
  return IsEqualGUID(riid, iid_of<IJSONObject>) || IsEqualGUID(riid, iid_of<IJSONObjectEx>) ||
                 IsEqualGUID(riid, iid_of<IJSONObjectEx64>) || IsEqualGUID(riid, iid_of<IJSONArray>)
             ? S_OK
             : S_FALSE;
}

HRESULT JsonView::Clone(IClone** clone) {
  return Guard(iid_of<IClone>, [&]() -> Failure {
    if (!clone) return NullArgument();
    // The copy becomes the root of a document of its own. Later edits on either side do not reach
    // the other, and places named in the clone's messages start from its own root.
    Value content;
    if (Failure bad = CopyContent(*content)) return bad;
    ComPtr<IClone> copy =
        object_ ? New<JsonObject, IClone>(Node(std::move(content))) : New<JsonArray, IClone>(Node(std::move(content)));
    if (!copy) return {E_OUTOFMEMORY, {}};
    *clone = copy.Detach();
    return {};
  });
}

HRESULT JsonView::Assign(IClone* source) {
  return Guard(iid_of<IClone>, [&]() -> Failure {
    if (!source) return {E_INVALIDARG, u"Nothing to assign from."};
    // Assigning a value to itself is a success that leaves dirty_ alone.
    if (SameObject(source, static_cast<IClone*>(this))) return {};
    ComPtr<IJsonContent> other = QueryOf<IJsonContent>(source);
    if (!other) return {E_INVALIDARG, u"The source is not a JSON value of this host."};
    // The source may be part of this same document, so its content is copied out in full before
    // Replace overwrites anything.
    Value content;
    if (Failure bad = other->CopyContent(*content)) return bad;
    return Replace(std::move(content));
  });
}

HRESULT JsonView::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  return Guard(iid_of<IClone>, [&]() -> Failure {
    if (!equal) return NullArgument();
    *equal = VARIANT_FALSE;
    ComPtr<IJsonContent> theirs = QueryOf<IJsonContent>(other);
    Value mine, their_content;
    // A null or foreign object, or a view whose value is gone, is simply not equal: the call
    // succeeds with VARIANT_FALSE.
    if (!theirs || theirs->CopyContent(*their_content) || CopyContent(*mine)) return {};
    // Content is compared by its written text, and only when both are of the same kind.
    if (mine->is_object() == their_content->is_object() && Dump(*mine) == Dump(*their_content)) *equal = VARIANT_TRUE;
    return {};
  });
}

HRESULT JsonView::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  if (!identical) return E_POINTER;
  *identical = SameObject(other, static_cast<IClone*>(this)) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT JsonView::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = object_ ? CLSID_JSONObject : CLSID_JSONArray;
  return S_OK;
}

HRESULT JsonView::Save(IStream* stream, BOOL clear_dirty) {
  return Guard(iid_of<IPersistStream>, [&]() -> Failure {
    if (!stream) return NullArgument();
    Json* self = nullptr;
    // Found before the first write, so a view whose value is gone puts nothing into the stream.
    if (Failure bad = Self(self)) return bad;
    if (const HRESULT hr = KvStreamWrite(stream, kStreamVersion); FAILED(hr)) return {hr, {}};
    // Writes only the part this view stands for, not the whole document.
    if (const HRESULT hr = WriteText(stream, Dump(*self)); FAILED(hr)) return {hr, {}};
    // Comes after both writes, so a failed save leaves the mark set.
    if (clear_dirty) dirty_ = false;
    return {};
  });
}

HRESULT JsonView::Load(IStream* stream) {
  return Guard(iid_of<IPersistStream>, [&]() -> Failure {
    if (!stream) return NullArgument();
    uint16_t version = 0;
    if (const HRESULT hr = KvStreamRead(stream, &version); FAILED(hr)) return {hr, {}};
    if (version > kStreamVersion) {
      return {E_FAIL, Formatted(u"The JSON value's stream version %u is newer than this host reads.", version)};
    }
    std::u16string text;
    if (const HRESULT hr = ReadText(stream, text); FAILED(hr)) return {hr, {}};
    // The text is parsed into a value of its own, so bad text leaves the document alone. Replace
    // then refuses an array loaded into an object view, or the reverse.
    Value value;
    if (Failure bad = Parse(text, *value)) return bad;
    if (Failure bad = Replace(std::move(value))) return bad;
    // Must follow Replace, which has just set the mark.
    dirty_ = false;
    return {};
  });
}

// ---- JsonObject ------------------------------------------------------------------------------------

template <class Make>
HRESULT JsonObject::Add(BSTR key, Make&& make) {
  // Shared by the Add methods. `make` fills a value outside the document and also gets the key as
  // UTF-8; should it or the depth check fail, the object still has its old members.
  return Guard(iid_of<IJSONObject>, [&]() -> Failure {
    Json* self = nullptr;
    std::string name;
    if (Failure bad = Self(self)) return bad;
    if (Failure bad = KeyOf(key, name)) return bad;
    Value value;
    if (Failure bad = make(*value, name)) return bad;
    // Depth is measured on the finished value, as only then is its nesting known.
    if (Failure bad = Fits(*value)) return bad;
    value.MoveTo(MemberOf(*self, name));  // a key given again: its last value wins, in the place of the first
    dirty_ = true;
    return {};
  });
}

template <class Take>
HRESULT JsonObject::Read(BSTR key, VARIANT_BOOL* found, Take&& take) {
  // Shared by the typed readers. `found` says only that the key is there: a member of the wrong
  // kind gives VARIANT_TRUE together with a failure, and a missing key gives VARIANT_FALSE with
  // success.
  return Guard(iid_of<IJSONObject>, [&]() -> Failure {
    if (!found) return NullArgument();
    *found = VARIANT_FALSE;
    Json* self = nullptr;
    std::string name;
    if (Failure bad = Self(self)) return bad;
    if (Failure bad = KeyOf(key, name)) return bad;
    const auto member = self->find(name);
    // `take` does not run for a missing key, so the caller's value keeps what it held before the
    // lookup.
    if (member == self->end()) return {};
    *found = VARIANT_TRUE;
    return take(*member, name);
  });
}

HRESULT JsonObject::get_MemberCount(LONG* count) {
  return Guard(iid_of<IJSONObject>, [&]() -> Failure {
    if (!count) return NullArgument();
    Json* self = nullptr;
    if (Failure bad = Self(self)) return bad;
    *count = static_cast<LONG>(self->size());
    return {};
  });
}

HRESULT JsonObject::get_MemberName(LONG index, BSTR* key) {
  return Guard(iid_of<IJSONObject>, [&]() -> Failure {
    if (!key) return NullArgument();
    Json* self = nullptr;
    if (Failure bad = Self(self)) return bad;
    // With three members the valid indexes are 0 to 2. A negative index is caught before the cast
    // to an unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= self->size()) {
      return {E_INVALIDARG, Formatted(u"The JSON object at %s has no member %d.", node_.Where(), index)};
    }
    auto member = self->begin();
    std::advance(member, index);
    return {HandOut(BString(ToUtf16(member.key())), key), {}};
  });
}

HRESULT JsonObject::HasMember(BSTR key, VARIANT_BOOL* has) {
  // Nothing is converted, so a member whose value is null counts as present.
  return Read(key, has, [](const Json&, const std::string&) { return Failure{}; });
}

HRESULT JsonObject::RemoveMember(BSTR key) {
  return Guard(iid_of<IJSONObject>, [&]() -> Failure {
    Json* self = nullptr;
    std::string name;
    if (Failure bad = Self(self)) return bad;
    if (Failure bad = KeyOf(key, name)) return bad;
    // A missing key is a success, S_FALSE, and does not mark the object as changed.
    if (!EraseMember(*self, name)) return {S_FALSE, {}};
    dirty_ = true;
    return {};
  });
}

HRESULT JsonObject::RemoveAll() {
  // Goes through Replace, so the object stays in its place in the document and this view remains
  // usable. It is marked changed even if it was empty already.
  return Guard(iid_of<IJSONObject>, [&]() -> Failure { return Replace(Value(Json::object())); });
}

HRESULT JsonObject::ReadString(BSTR key, BSTR* value, VARIANT_BOOL* found) {
  // Checked before Read because the converter writes through it. It is then set to null, so a
  // missing key or a failed conversion never leaves a stale string pointer.
  if (!value) return E_POINTER;
  *value = nullptr;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    std::u16string text;
    if (Failure bad = AsString(member, node_.WhereMember(name), text)) return bad;
    return {HandOut(BString(text), value), {}};
  });
}

HRESULT JsonObject::ReadBoolean(BSTR key, VARIANT_BOOL* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    bool flag = false;
    if (Failure bad = AsBoolean(member, node_.WhereMember(name), flag)) return bad;
    *value = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return {};
  });
}

HRESULT JsonObject::ReadInteger(BSTR key, LONG* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    int64_t integer = 0;
    // The bounds make the cast below exact: 2147483648 lies outside them and is refused instead of
    // turning negative.
    if (Failure bad = AsInteger(member, node_.WhereMember(name), kInt32Min, kInt32Max, integer)) return bad;
    *value = static_cast<LONG>(integer);
    return {};
  });
}

HRESULT JsonObject::ReadInteger64(BSTR key, LONGLONG* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    int64_t integer = 0;
    // The same path as ReadInteger with the 64-bit bounds, so no narrowing is needed.
    if (Failure bad = AsInteger(member, node_.WhereMember(name), kInt64Min, kInt64Max, integer)) return bad;
    *value = integer;
    return {};
  });
}

HRESULT JsonObject::IsInteger64(BSTR key, VARIANT_BOOL* needs_64_bits) {
  if (!needs_64_bits) return E_POINTER;
  *needs_64_bits = VARIANT_FALSE;
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = Read(key, &found, [&](const Json& member, const std::string&) -> Failure {
    int64_t integer = 0;
    // True only for an integer outside the 32-bit range: 3000000000 gives VARIANT_TRUE, 5 gives
    // VARIANT_FALSE. A member AsInteger can't read is a plain no, not an error.
    if (!AsInteger(member, u"", kInt64Min, kInt64Max, integer) && (integer < kInt32Min || integer > kInt32Max)) {
      *needs_64_bits = VARIANT_TRUE;
    }
    return {};
  });
  // S_FALSE marks a missing key, which VARIANT_FALSE alone would not tell from a small number.
  return SUCCEEDED(hr) && !found ? S_FALSE : hr;
}

HRESULT JsonObject::ReadDouble(BSTR key, double* value, VARIANT_BOOL* found) {
  // *value is not cleared here, so a missing key leaves the caller's default standing.
  if (!value) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    return AsDouble(member, node_.WhereMember(name), *value);
  });
}

HRESULT JsonObject::ReadDate(BSTR key, DATE* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    return AsDate(member, node_.WhereMember(name), *value);
  });
}

HRESULT JsonObject::ReadVariant(BSTR key, VARIANT* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    // The member's own path goes along, so a nested object or array comes back as a live view and
    // not as a copy.
    return ToVariantOrView(member, node_.Member(name), value);
  });
}

HRESULT JsonObject::ReadObject(BSTR key, IJSONObject** value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    // A tagged object is refused here too, since it stands for a single value; ReadVariant is the
    // way to read it.
    if (!member.is_object() || IsTagged(member)) {
      return {DISP_E_TYPEMISMATCH,
              Formatted(u"The JSON value at %s is %s, not an object.", node_.WhereMember(name), KindText(member))};
    }
    return HandOutView<JsonObject>(node_.Member(name), value);
  });
}

HRESULT JsonObject::ReadArray(BSTR key, IJSONArray** value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    if (!member.is_array()) {
      return {DISP_E_TYPEMISMATCH,
              Formatted(u"The JSON value at %s is %s, not an array.", node_.WhereMember(name), KindText(member))};
    }
    return HandOutView<JsonArray>(node_.Member(name), value);
  });
}

HRESULT JsonObject::ReadSerializable(IPropertySet* options, BSTR key, IJSONObjectSerialize* target,
                                     VARIANT_BOOL* found) {
  if (!target) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    ComPtr<IJSONObject> view;
    VARIANT_BOOL present = VARIANT_FALSE;
    // Looks the key up a second time to get ReadObject's kind check and view. `present` needs no
    // test, as the outer Read has already found the member.
    if (const HRESULT hr = ReadObject(key, view.put(), &present); FAILED(hr)) return {hr, {}};
    (void)member;
    (void)name;
    ComPtr<IJSONObjectEx> as_ex = view.Query<IJSONObjectEx>();
    // The target reads from a live view, and its result becomes this call's result.
    return {target->DeserializeJSONObject(options, as_ex.get()), {}};
  });
}

HRESULT JsonObject::ReadSerializableArray(IPropertySet* options, BSTR key, IJSONArraySerialize* target,
                                          VARIANT_BOOL* found) {
  if (!target) return E_POINTER;
  return Read(key, found, [&](const Json&, const std::string&) -> Failure {
    ComPtr<IJSONArray> view;
    VARIANT_BOOL present = VARIANT_FALSE;
    // As in ReadSerializable, the second lookup brings the kind check, so a member that is not an
    // array fails before the target is called.
    if (const HRESULT hr = ReadArray(key, view.put(), &present); FAILED(hr)) return {hr, {}};
    return {target->DeserializeJSONArray(options, view.get()), {}};
  });
}

HRESULT JsonObject::ReadStringArray(BSTR key, IStringArray* values, VARIANT_BOOL* found) {
  if (!values) return E_POINTER;
  return Read(key, found, [&](const Json& member, const std::string& name) -> Failure {
    const std::u16string where = node_.WhereMember(name);
    if (!member.is_array()) {
      return {DISP_E_TYPEMISMATCH, Formatted(u"The JSON value at %s is %s, not an array.", where, KindText(member))};
    }
    // Every element is converted before the caller's list is touched: one that is not a string
    // fails the read, is named by its index, and leaves the old entries in place.
    std::vector<std::u16string> texts(member.size());
    for (size_t i = 0; i < member.size(); ++i) {
      if (Failure bad = AsString(member[i], where + Formatted(u"/%u", static_cast<uint64_t>(i)), texts[i])) return bad;
    }
    // The list is replaced, not added to. From here on a failing Add can leave it partly filled.
    if (const HRESULT hr = values->RemoveAll(); FAILED(hr)) return {hr, {}};
    for (const std::u16string& text : texts) {
      BString copy(text);
      if (const HRESULT hr = values->Add(copy.get()); FAILED(hr)) return {hr, {}};
    }
    return {};
  });
}

HRESULT JsonObject::IsNull(BSTR key, VARIANT_BOOL* is_null) {
  if (!is_null) return E_POINTER;
  *is_null = VARIANT_FALSE;
  VARIANT_BOOL found = VARIANT_FALSE;
  // `found` is dropped, so a missing key and a member that is not null both answer VARIANT_FALSE
  // with success.
  return Read(key, &found, [&](const Json& member, const std::string&) -> Failure {
    if (member.is_null()) *is_null = VARIANT_TRUE;
    return {};
  });
}

HRESULT JsonObject::AddNull(BSTR key) {
  return Add(key, [](Json& value, const std::string&) {
    // Stores a JSON null, so the key then exists: HasMember and IsNull both say yes.
    value = nullptr;
    return Failure{};
  });
}

HRESULT JsonObject::AddVariant(BSTR key, VARIANT given) {
  // The other Add methods that pack their argument into a VARIANT end here, so FromVariant alone
  // decides which values are accepted and how they are stored.
  return Add(key, [&](Json& value, const std::string&) { return FromVariant(given, value); });
}

HRESULT JsonObject::AddBoolean(BSTR key, VARIANT_BOOL flag) {
  return Add(key, [&](Json& value, const std::string&) {
    // VARIANT_TRUE is -1, but any value other than 0 is stored as true.
    value = flag != VARIANT_FALSE;
    return Failure{};
  });
}

HRESULT JsonObject::AddInteger(BSTR key, LONG integer) {
  return Add(key, [&](Json& value, const std::string&) {
    value = integer;
    return Failure{};
  });
}

HRESULT JsonObject::AddInteger64(BSTR key, LONGLONG integer) {
  return Add(key, [&](Json& value, const std::string&) {
    value = integer;
    return Failure{};
  });
}

HRESULT JsonObject::AddDouble(BSTR key, double number) {
  // Takes the way through FromVariant instead of assigning the number, so AddDouble and AddVariant
  // treat a double alike.
  VARIANT given{};
  given.vt = VT_R8;
  given.dblVal = number;
  return AddVariant(key, given);
}

HRESULT JsonObject::AddString(BSTR key, BSTR text) {
  // The VARIANT only borrows the caller's string and must not be cleared, which would free it.
  VARIANT given{};
  given.vt = VT_BSTR;
  given.bstrVal = text;
  return AddVariant(key, given);
}

HRESULT JsonObject::AddDate(BSTR key, DATE date) {
  VARIANT given{};
  given.vt = VT_DATE;
  given.date = date;
  return AddVariant(key, given);
}

HRESULT JsonObject::AddObject(BSTR key, IJSONObject* object) {
  // Stores a copy: later edits to `object` do not show here. As the copy is made before the member
  // is placed, an object can even be added to itself. AddNewObject gives a member that stays
  // linked.
  return Add(key, [&](Json& value, const std::string&) { return ContentOf(object, true, value); });
}

HRESULT JsonObject::AddArray(BSTR key, IJSONArray* array) {
  return Add(key, [&](Json& value, const std::string&) { return ContentOf(array, false, value); });
}

HRESULT JsonObject::AddStringArray(BSTR key, IStringArray* values) {
  if (!values) return E_POINTER;
  return Add(key, [&](Json& value, const std::string&) -> Failure {
    LONG count = 0;
    // The count is taken once, before the loop.
    if (const HRESULT hr = values->get_Count(&count); FAILED(hr)) return {hr, {}};
    value = Json::array();
    for (LONG i = 0; i < count; ++i) {
      BString text;
      if (const HRESULT hr = values->get_Element(i, &text); FAILED(hr)) return {hr, {}};
      std::string utf8;
      // A failure at any entry drops the half-built array, which is not yet in the document; a
      // member already under the key is kept.
      if (Failure bad = ToUtf8(text.view(), utf8)) return bad;
      value.push_back(std::move(utf8));
    }
    return {};
  });
}

HRESULT JsonObject::AddNewObject(BSTR key, IJSONObject** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  std::string name;
  // The value goes in first and the view is made afterwards. The lambda keeps the UTF-8 key for
  // that second step, so it isn't converted twice.
  const HRESULT hr = Add(key, [&](Json& member, const std::string& key_text) {
    member = Json::object();
    name = key_text;
    return Failure{};
  });
  if (FAILED(hr)) return hr;
  // The view finds its member by key and not by position, so it survives the removal of other
  // members. If making the view fails, the empty object stays in the document.
  return Guard(iid_of<IJSONObject>, [&] { return HandOutView<JsonObject>(node_.Member(name), value); });
}

HRESULT JsonObject::AddNewArray(BSTR key, IJSONArray** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  std::string name;
  // Works as AddNewObject does, with an empty array as the new member.
  const HRESULT hr = Add(key, [&](Json& member, const std::string& key_text) {
    member = Json::array();
    name = key_text;
    return Failure{};
  });
  if (FAILED(hr)) return hr;
  return Guard(iid_of<IJSONObject>, [&] { return HandOutView<JsonArray>(node_.Member(name), value); });
}

HRESULT JsonObject::AddSerializable(IPropertySet* options, BSTR key, IJSONObjectSerialize* source) {
  // A null source is written as a JSON null, so the key is still there for a reader to find.
  if (!source) return AddNull(key);
  ComPtr<IJSONObject> member;
  // The empty member is placed first because the source writes straight into the document through
  // this view.
  if (const HRESULT hr = AddNewObject(key, member.put()); FAILED(hr)) return hr;
  ComPtr<IJSONObjectEx> as_ex = member.Query<IJSONObjectEx>();
  const HRESULT hr = source->SerializeJSONObject(options, as_ex.get());
  if (FAILED(hr)) RemoveMember(key);  // no half-written member is left behind
  // Returns the source's own result; that of the removal is ignored.
  return hr;
}

HRESULT JsonObject::AddSerializableArray(IPropertySet* options, BSTR key, IJSONArraySerialize* source) {
  if (!source) return AddNull(key);
  ComPtr<IJSONArray> member;
  if (const HRESULT hr = AddNewArray(key, member.put()); FAILED(hr)) return hr;
  const HRESULT hr = source->SerializeJSONArray(options, member.get());
  // Takes back the array the source may have filled in part, as AddSerializable does.
  if (FAILED(hr)) RemoveMember(key);
  return hr;
}

HRESULT JsonObject::ToText(BSTR* text) {
  return Guard(iid_of<IJSONObjectEx>, [&]() -> Failure {
    if (!text) return NullArgument();
    Json* self = nullptr;
    if (Failure bad = Self(self)) return bad;
    BString dumped = DumpText(*self);
    // DumpText signals a lack of memory by a null string, so that is tested before ownership goes
    // to the caller.
    if (!dumped.get()) return {E_OUTOFMEMORY, {}};
    *text = dumped.Detach();
    return {};
  });
}

HRESULT JsonObject::FromText(BSTR text) {
  return Guard(iid_of<IJSONObjectEx>, [&]() -> Failure {
    Value value;
    // Parsed apart from the document, so bad text changes nothing. Replace then insists on an
    // object and counts the depth from this view's place, so text that fits at the root may be too
    // deep further down.
    if (Failure bad = Parse(View(text), *value)) return bad;
    return Replace(std::move(value));
  });
}

// ---- JsonArray -------------------------------------------------------------------------------------

template <class Make>
HRESULT JsonArray::Append(Make&& make) {
  // The array's counterpart of JsonObject::Add: `make` fills a value apart from the document, and
  // the array grows only after the depth check.
  return Guard(iid_of<IJSONArray>, [&]() -> Failure {
    Json* self = nullptr;
    if (Failure bad = Self(self)) return bad;
    Value value;
    if (Failure bad = make(*value)) return bad;
    if (Failure bad = Fits(*value)) return bad;
    self->push_back(std::move(*value));  // moved only once the room for it is there
    dirty_ = true;
    return {};
  });
}

template <class Take>
HRESULT JsonArray::Read(LONG index, Take&& take) {
  return Guard(iid_of<IJSONArray>, [&]() -> Failure {
    Json* self = nullptr;
    if (Failure bad = Self(self)) return bad;
    // With two elements the valid indexes are 0 and 1. Unlike a missing key in an object, an index
    // outside the array is an error.
    if (index < 0 || static_cast<size_t>(index) >= self->size()) {
      return {E_INVALIDARG, Formatted(u"The JSON array at %s has no element %d.", node_.Where(), index)};
    }
    return take((*self)[static_cast<size_t>(index)], static_cast<size_t>(index));
  });
}

template <class Take>
HRESULT JsonArray::ReadKind(LONG index, VARIANT_BOOL* found, Take&& take) {
  // Here `found` means that the element is of the wanted kind. Reading an array element as a
  // string gives success and VARIANT_FALSE, where the same read on an object's member fails. An
  // index outside the array still fails, as Read checks it before `take` runs.
  if (!found) return E_POINTER;
  *found = VARIANT_FALSE;
  return Read(index, [&](const Json& element, size_t at) -> Failure {
    Failure result = take(element, at);
    // An element of another kind is no failure of the document: the caller asked which kind it is.
    if (result.hr == DISP_E_TYPEMISMATCH) return {};
    // Set only once the conversion has succeeded; failures other than a type mismatch are passed
    // on with VARIANT_FALSE.
    if (!result) *found = VARIANT_TRUE;
    return result;
  });
}

HRESULT JsonArray::get_Count(LONG* count) {
  return Guard(iid_of<IJSONArray>, [&]() -> Failure {
    if (!count) return NullArgument();
    Json* self = nullptr;
    if (Failure bad = Self(self)) return bad;
    *count = static_cast<LONG>(self->size());
    return {};
  });
}

HRESULT JsonArray::get_Element(LONG index, VARIANT* value) {
  if (!value) return E_POINTER;
  return Read(index,
              [&](const Json& element, size_t at) { return ToVariantOrView(element, node_.Element(at), value); });
}

HRESULT JsonArray::Remove(LONG index) {
  return Guard(iid_of<IJSONArray>, [&]() -> Failure {
    Json* self = nullptr;
    if (Failure bad = Self(self)) return bad;
    if (index < 0 || static_cast<size_t>(index) >= self->size()) {
      return {E_INVALIDARG, Formatted(u"The JSON array at %s has no element %d.", node_.Where(), index)};
    }
    Dismantle((*self)[static_cast<size_t>(index)]);
    // Later elements move down by one, while views keep their index. After element 0 of three is
    // removed, a view made for element 1 stands for the former element 2, and a view at index 2
    // finds nothing.
    self->erase(static_cast<size_t>(index));
    dirty_ = true;
    return {};
  });
}

HRESULT JsonArray::RemoveAll() {
  // The array itself stays in place and only its elements go; views of them then fail.
  return Guard(iid_of<IJSONArray>, [&]() -> Failure { return Replace(Value(Json::array())); });
}

HRESULT JsonArray::ReadString(LONG index, BSTR* value, VARIANT_BOOL* found) {
  // Set to null before the read, so an element of another kind leaves no stale pointer beside the
  // VARIANT_FALSE.
  if (!value) return E_POINTER;
  *value = nullptr;
  return ReadKind(index, found, [&](const Json& element, size_t at) -> Failure {
    std::u16string text;
    if (Failure bad = AsString(element, node_.WhereElement(at), text)) return bad;
    return {HandOut(BString(text), value), {}};
  });
}

HRESULT JsonArray::ReadBoolean(LONG index, VARIANT_BOOL* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return ReadKind(index, found, [&](const Json& element, size_t at) -> Failure {
    bool flag = false;
    if (Failure bad = AsBoolean(element, node_.WhereElement(at), flag)) return bad;
    *value = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return {};
  });
}

HRESULT JsonArray::ReadInteger(LONG index, LONG* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return ReadKind(index, found, [&](const Json& element, size_t at) -> Failure {
    int64_t integer = 0;
    // Same bounds as in JsonObject::ReadInteger, so the cast can't lose digits.
    if (Failure bad = AsInteger(element, node_.WhereElement(at), kInt32Min, kInt32Max, integer)) return bad;
    *value = static_cast<LONG>(integer);
    return {};
  });
}

HRESULT JsonArray::ReadDouble(LONG index, double* value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  return ReadKind(index, found,
                  [&](const Json& element, size_t at) { return AsDouble(element, node_.WhereElement(at), *value); });
}

HRESULT JsonArray::ReadObject(LONG index, IJSONObject** value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return ReadKind(index, found, [&](const Json& element, size_t at) -> Failure {
    // Needs no description: ReadKind turns this code into success with `found` at VARIANT_FALSE.
    if (!element.is_object() || IsTagged(element)) return {DISP_E_TYPEMISMATCH, {}};
    return HandOutView<JsonObject>(node_.Element(at), value);
  });
}

HRESULT JsonArray::ReadArray(LONG index, IJSONArray** value, VARIANT_BOOL* found) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return ReadKind(index, found, [&](const Json& element, size_t at) -> Failure {
    if (!element.is_array()) return {DISP_E_TYPEMISMATCH, {}};
    return HandOutView<JsonArray>(node_.Element(at), value);
  });
}

HRESULT JsonArray::ReadCreated(IPropertySet* options, LONG index, BSTR type_name, bool array, VARIANT_BOOL* known,
                               IUnknown** object) {
  // The common part of the three reads below: settle the type name, check the element's kind,
  // create the class, let it read the element through a view, and hand it out. *object stays null
  // unless all of this succeeds.
  if (!known || !object) return E_POINTER;
  *known = VARIANT_FALSE;
  *object = nullptr;
  return Read(index, [&](const Json& element, size_t at) -> Failure {
    const std::u16string where = node_.WhereElement(at);
    std::u16string type(View(type_name));
    // Without a given name the object must carry one under kTypeKey. An array has no members to
    // hold a name, so it needs one from the caller.
    if (!array && !type_name) {
      // For an element that isn't an object the search result is end(), so it fails with the same
      // message as an object without a type.
      const auto named = element.is_object() ? element.find(kTypeKey) : element.end();
      if (named == element.end() || !named->is_string()) {
        return {E_FAIL, Formatted(u"The JSON object at %s names no type.", where)};
      }
      type = ToUtf16(named->get_ref<const std::string&>());
    }
    // Checked before the class is created, so a mismatch costs no object and leaves *known at
    // VARIANT_FALSE.
    if (array ? !element.is_array() : !element.is_object() || IsTagged(element)) {
      return {E_FAIL, Formatted(u"The JSON value at %s is %s, not %s.", where, KindText(element),
                                array ? u"an array" : u"an object")};
    }
    bool is_known = false;
    ComPtr<IUnknown> created;
    if (array) {
      ComPtr<IJSONArraySerialize> reader;
      Failure made = CreateByTypeName(type, iid_of<IJSONArraySerialize>, reader.put_void(), is_known);
      *known = is_known ? VARIANT_TRUE : VARIANT_FALSE;
      // *known is already set at this point, so the caller can tell a type nobody registered from
      // a class that could not be created.
      if (made) return made;
      ComPtr<IJSONArray> view;
      if (Failure bad = HandOutView<JsonArray>(node_.Element(at), view.put())) return bad;
      // If the class can't read the element, `created` is never filled and the ComPtr releases the
      // half-read object.
      if (const HRESULT hr = reader->DeserializeJSONArray(options, view.get()); FAILED(hr)) return {hr, {}};
      created = reader.Query<IUnknown>();
    } else {
      ComPtr<IJSONObjectSerialize> reader;
      Failure made = CreateByTypeName(type, iid_of<IJSONObjectSerialize>, reader.put_void(), is_known);
      *known = is_known ? VARIANT_TRUE : VARIANT_FALSE;
      // As in the array branch, *known has been reported before a failed creation returns.
      if (made) return made;
      ComPtr<IJSONObjectEx> view;
      if (Failure bad = HandOutView<JsonObject>(node_.Element(at), view.put())) return bad;
      if (const HRESULT hr = reader->DeserializeJSONObject(options, view.get()); FAILED(hr)) return {hr, {}};
      created = reader.Query<IUnknown>();
    }
    *object = created.Detach();
    return {};
  });
}

HRESULT JsonArray::ReadSerializable(IPropertySet* options, LONG index, VARIANT_BOOL* known, IUnknown** object) {
  // The null name makes ReadCreated take the type from the element itself.
  return ReadCreated(options, index, nullptr, false, known, object);
}

HRESULT JsonArray::ReadTypedObject(IPropertySet* options, LONG index, BSTR type_name, VARIANT_BOOL* known,
                                   IUnknown** object) {
  // Refused here because ReadCreated would take a null name as a request to look inside the
  // element, and an empty one as an unknown type.
  if (View(type_name).empty()) return Fail(E_INVALIDARG, iid_of<IJSONArray>, u"No type name is given.");
  return ReadCreated(options, index, type_name, false, known, object);
}

HRESULT JsonArray::ReadTypedArray(IPropertySet* options, LONG index, BSTR type_name, VARIANT_BOOL* known,
                                  IUnknown** object) {
  // The name is required, since the array's elements are not searched for one.
  if (View(type_name).empty()) return Fail(E_INVALIDARG, iid_of<IJSONArray>, u"No type name is given.");
  return ReadCreated(options, index, type_name, true, known, object);
}

HRESULT JsonArray::AddNull() {
  return Append([](Json& value) {
    value = nullptr;
    return Failure{};
  });
}

HRESULT JsonArray::AddVariant(VARIANT given) {
  // AddDouble and AddString also end here, so FromVariant sets the rules for all three.
  return Append([&](Json& value) { return FromVariant(given, value); });
}

HRESULT JsonArray::AddBoolean(VARIANT_BOOL flag) {
  return Append([&](Json& value) {
    value = flag != VARIANT_FALSE;
    return Failure{};
  });
}

HRESULT JsonArray::AddInteger(LONG integer) {
  return Append([&](Json& value) {
    value = integer;
    return Failure{};
  });
}

HRESULT JsonArray::AddDouble(double number) {
  VARIANT given{};
  given.vt = VT_R8;
  given.dblVal = number;
  return AddVariant(given);
}

HRESULT JsonArray::AddString(BSTR text) {
  // Borrowed from the caller, as in JsonObject::AddString, and so never cleared.
  VARIANT given{};
  given.vt = VT_BSTR;
  given.bstrVal = text;
  return AddVariant(given);
}

HRESULT JsonArray::AddObject(IJSONObject* object) {
  // Appends a copy of the content; the object passed in and the new element are independent
  // afterwards.
  return Append([&](Json& value) { return ContentOf(object, true, value); });
}

HRESULT JsonArray::AddArray(IJSONArray* array) {
  return Append([&](Json& value) { return ContentOf(array, false, value); });
}

HRESULT JsonArray::AddNewObject(IJSONObject** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  const HRESULT hr = Append([](Json& element) {
    element = Json::object();
    return Failure{};
  });
  if (FAILED(hr)) return hr;
  return Guard(iid_of<IJSONArray>, [&]() -> Failure {
    Json* self = nullptr;
    // Resolved again, as Append keeps its pointer to itself. The new element is the last one:
    // after adding to an array of two, size() is 3 and the view gets index 2.
    if (Failure bad = Self(self)) return bad;
    return HandOutView<JsonObject>(node_.Element(self->size() - 1), value);
  });
}

HRESULT JsonArray::AddSerializable(IPropertySet* options, IJSONObjectSerialize* source) {
  if (!source) return AddNull();
  ComPtr<IJSONObject> element;
  if (const HRESULT hr = AddNewObject(element.put()); FAILED(hr)) return hr;
  ComPtr<IJSONObjectEx> as_ex = element.Query<IJSONObjectEx>();
  const HRESULT hr = source->SerializeJSONObject(options, as_ex.get());
  if (FAILED(hr)) {
    LONG count = 0;
    // Finds the half-written element by its place at the end, so the source must not have appended
    // to this same array. The source's error is returned whatever the removal gives.
    if (SUCCEEDED(get_Count(&count)) && count > 0) Remove(count - 1);
  }
  return hr;
}

HRESULT JsonArray::AddSerializableArray(IPropertySet* options, IJSONArraySerialize* source) {
  if (!source) return AddNull();
  // Done in two steps: append an empty array, then make a view of it from the new count.
  const HRESULT added = Append([](Json& element) {
    element = Json::array();
    return Failure{};
  });
  if (FAILED(added)) return added;
  // Read before the source runs, so count - 1 names the element added by this call, both for the
  // view and for the removal after a failure.
  LONG count = 0;
  if (const HRESULT hr = get_Count(&count); FAILED(hr)) return hr;
  ComPtr<IJSONArray> element;
  if (const HRESULT hr =
          Guard(iid_of<IJSONArray>,
                [&] { return HandOutView<JsonArray>(node_.Element(static_cast<size_t>(count - 1)), element.put()); });
      FAILED(hr)) {
    return hr;
  }
  const HRESULT hr = source->SerializeJSONArray(options, element.get());
  // Removes the appended array together with whatever the source had written into it; `hr` keeps
  // the source's error.
  if (FAILED(hr)) Remove(count - 1);
  return hr;
}

}  // namespace tald::host::json
