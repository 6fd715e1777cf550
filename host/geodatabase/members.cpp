/*
 * Moves an object's members to and from a binary stream, XML or JSON. The object supplies one
 * function that lists its members, and each entry point at the end runs that function with the
 * visitor for its form and direction, so saving and loading share a single list. Each visitor
 * passes its results to Fail, asks Going before it continues, and gives the outcome through
 * Result. Nested objects are saved and created through their own persistence interfaces. The
 * stream depends on the order of members, while XML and JSON find them by key.
 */
#include "host/geodatabase/members.h"

#include <cstring>
#include <string>
#include <utility>

#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/xml_namespace.h"
#include "host/common/xml_find.h"

namespace tald::host::gdb {

namespace {

// A saved object is at least its class identifier and its length.

const BSTR kObjectClass = u"objectClass"_bstr;
// In JSON a nested object is a wrapper with two keys: objectClass holds the class identifier as
// text, and value holds the object's own JSON.
const BSTR kObjectValue = u"value"_bstr;

BString ClassText(const CLSID& clsid) {
  // The braced text of a GUID is 38 characters, 39 with its terminator, so it fits.
  OLECHAR buffer[40] = {};
  ::StringFromGUID2(clsid, buffer, 40);
  return BString(platform::u16(buffer));
}

// Guards the lists on loading: a null item, or one that does not answer the interface, fails the
// load instead of entering a list whose owner expects that interface. The queried reference is
// dropped at once, as only the answer matters.
HRESULT Require(const ComPtr<IUnknown>& item, const IID& iid) {
  ComPtr<IUnknown> answer;
  return item && SUCCEEDED(item->QueryInterface(iid, answer.put_void())) ? S_OK : E_FAIL;
}

// ---- Stream ---------------------------------------------------------------------------------------------------

// Numbers and flags that follow each other go out in one write: the bytes are the same, the calls fewer.
class StreamOut final : public MemberVisitor {
 public:
  StreamOut(IStream* stream, BOOL clear_dirty) : stream_(stream), clear_dirty_(clear_dirty) {}

  void Text(MemberKey, BString& value) override {
    // Numbers still in the buffer were listed before this text, so they must reach the stream
    // first. Value and Object flush for the same reason.
    Flush();
    if (Going()) Fail(WriteString(stream_, value.get()));
  }
  void Integer(MemberKey, LONG& value) override { Scalar(value); }
  void Flag(MemberKey, VARIANT_BOOL& value) override { Scalar(value); }
  void Real(MemberKey, double& value) override { Scalar(value); }
  void Value(MemberKey, Variant& value) override {
    Flush();
    if (Going()) Fail(value.Write(stream_));
  }
  void Object(MemberKey, ComPtr<IUnknown>& value) override {
    Flush();
    if (Going()) Fail(SaveHeldObject(value.get(), stream_, clear_dirty_));
  }
  void List(MemberKey, const IID&, std::vector<ComPtr<IUnknown>>& items) override {
    // The count precedes the items as four bytes, and an empty list still writes its zero, because
    // the reader always expects a count.
    Scalar(static_cast<int32_t>(items.size()));
    Flush();
    for (const ComPtr<IUnknown>& item : items) {
      if (Going()) Fail(SaveHeldObject(item.get(), stream_, clear_dirty_));
    }
  }

  // Writes the numbers and flags still held.
  void Flush() {
    // The buffer counts as empty before the write is tried, so a failed write is never repeated by
    // a later flush.
    const ULONG bytes = std::exchange(pending_, 0);
    if (!bytes || !Going()) return;
    ULONG written = 0;
    const HRESULT hr = stream_->Write(buffer_, bytes, &written);
    // A stream may report success yet take fewer bytes than asked; that counts as a failure too.
    Fail(FAILED(hr) ? hr : written == bytes ? S_OK : E_FAIL);
  }

 private:
  template <class T>
  void Scalar(T value) {
    if (!Going()) return;
    // A value is never split across two writes. With 60 bytes held, an 8-byte double would end at
    // 68, past the 64 available, so the 60 go out first and the double starts at offset 0.
    if (pending_ + sizeof(T) > sizeof buffer_) Flush();
    // Copies the value as it lies in memory, with no padding between values. The two flags of an
    // Index, for example, wait here as 4 bytes until its Fields object forces them out.
    std::memcpy(buffer_ + pending_, &value, sizeof(T));
    pending_ += sizeof(T);
  }

  IStream* stream_;
  BOOL clear_dirty_;
  uint8_t buffer_[64];
  ULONG pending_ = 0;
};

// Reads members in the order in which StreamOut wrote them. Each one is read into a temporary
// first, so a failed read leaves that member unchanged, but the members before it already have
// their new values: a failed load is not rolled back.
class StreamIn final : public MemberVisitor {
 public:
  explicit StreamIn(IStream* stream) : stream_(stream) {}

  void Text(MemberKey, BString& value) override {
    if (!Going()) return;
    BString read;
    const HRESULT hr = ReadString(stream_, &read);
    Fail(hr);
    if (SUCCEEDED(hr)) value = std::move(read);
  }
  void Integer(MemberKey, LONG& value) override { Scalar(value); }
  void Flag(MemberKey, VARIANT_BOOL& value) override { Scalar(value); }
  void Real(MemberKey, double& value) override { Scalar(value); }
  void Value(MemberKey, Variant& value) override {
    if (!Going()) return;
    Variant read;
    const HRESULT hr = read.Read(stream_);
    Fail(hr);
    if (SUCCEEDED(hr)) value = std::move(read);
  }
  void Object(MemberKey, ComPtr<IUnknown>& value) override {
    if (!Going()) return;
    ComPtr<IUnknown> read;
    // Unlike List, this does not check which interfaces the object answers, so code that uses the
    // member has to query it and handle a refusal.
    const HRESULT hr = LoadObject(read.put(), stream_);
    Fail(hr);
    if (SUCCEEDED(hr)) value = std::move(read);
  }
  // Each item is read before the next is asked for, so a count beyond the stream fails there.
  void List(MemberKey, const IID& iid, std::vector<ComPtr<IUnknown>>& items) override {
    if (!Going()) return;
    int32_t count = 0;
    Fail(KvStreamReadCount(stream_, kLeastSavedObjectBytes, count));
    std::vector<ComPtr<IUnknown>> read;
    if (Going()) read.reserve(static_cast<size_t>(count));  // the stream holds at least that many objects
    for (int32_t i = 0; i < count && Going(); ++i) {
      ComPtr<IUnknown> item;
      Fail(LoadObject(item.put(), stream_));
      if (Going()) Fail(Require(item, iid));
      // After a failure this may add a null or unsuitable item, which does no harm: the loop ends
      // and the temporary list is dropped.
      read.push_back(std::move(item));
    }
    if (Going()) items = std::move(read);
  }

 private:
  template <class T>
  void Scalar(T& value) {
    if (!Going()) return;
    T read{};
    const HRESULT hr = KvStreamRead(stream_, &read);
    Fail(hr);
    if (SUCCEEDED(hr)) value = read;
  }

  IStream* stream_;
};

// ---- XML ------------------------------------------------------------------------------------------------------

class XmlOut final : public MemberVisitor {
 public:
  explicit XmlOut(IXMLSerializeData* data) : data_(data) {}

  void Text(MemberKey key, BString& value) override {
    if (Going()) Fail(data_->AddString(key.xml, value.get()));
  }
  void Integer(MemberKey key, LONG& value) override {
    if (Going()) Fail(data_->AddInteger(key.xml, value));
  }
  void Flag(MemberKey key, VARIANT_BOOL& value) override {
    if (Going()) Fail(data_->AddBoolean(key.xml, value));
  }
  void Real(MemberKey key, double& value) override {
    if (Going()) Fail(data_->AddDouble(key.xml, value));
  }
  void Value(MemberKey key, Variant& value) override {
    if (Going()) Fail(data_->AddVariant(key.xml, value.get()));
  }
  void Object(MemberKey key, ComPtr<IUnknown>& value) override {
    if (Going()) Fail(data_->AddObject(key.xml, value.get()));
  }
  void List(MemberKey key, const IID&, std::vector<ComPtr<IUnknown>>& items) override {
    // There is no element around the list. Each item becomes a child under the same key, so three
    // fields give three "Field" elements beside the other members, and an empty list writes
    // nothing.
    for (const ComPtr<IUnknown>& item : items) {
      if (Going()) Fail(data_->AddObject(key.xml, item.get()));
    }
  }

 private:
  IXMLSerializeData* data_;
};

// Looks members up by element name, so their order in the document matters only among the items of
// one list.
class XmlIn final : public MemberVisitor {
 public:
  explicit XmlIn(IXMLSerializeData* data) : data_(data) {}

  void Text(MemberKey key, BString& value) override {
    Read(key, value, [&](LONG i, BString& v) { return data_->GetString(i, &v); });
  }
  void Integer(MemberKey key, LONG& value) override {
    Read(key, value, [&](LONG i, LONG& v) { return data_->GetInteger(i, &v); });
  }
  void Flag(MemberKey key, VARIANT_BOOL& value) override {
    Read(key, value, [&](LONG i, VARIANT_BOOL& v) { return data_->GetBoolean(i, &v); });
  }
  void Real(MemberKey key, double& value) override {
    Read(key, value, [&](LONG i, double& v) { return data_->GetDouble(i, &v); });
  }
  void Value(MemberKey key, Variant& value) override {
    Read(key, value, [&](LONG i, Variant& v) { return data_->GetVariant(i, v.Out()); });
  }
  void Object(MemberKey key, ComPtr<IUnknown>& value) override {
    Read(key, value,
         [&](LONG i, ComPtr<IUnknown>& v) { return data_->GetObject(i, c_bstr_xml_ns_tald, u""_bstr, v.put()); });
  }
  void List(MemberKey key, const IID& iid, std::vector<ComPtr<IUnknown>>& items) override {
    if (!Going()) return;
    LONG count = 0;
    // This counts all children, not just the list's items, which is why the loop compares names
    // and skips the others.
    Fail(data_->get_Count(&count));
    std::vector<ComPtr<IUnknown>> read;
    for (LONG i = 0; i < count && Going(); ++i) {
      BString name;
      Fail(data_->GetName(i, &name));
      if (!Going() || name.view() != View(key.xml)) continue;
      ComPtr<IUnknown> item;
      Fail(data_->GetObject(i, c_bstr_xml_ns_tald, key.xml, item.put()));
      if (Going()) Fail(Require(item, iid));
      read.push_back(std::move(item));
    }
    // With no matching element the list becomes empty. This differs from a single member, which
    // keeps its value when its element is not found, and it fits XmlOut, which writes nothing for
    // an empty list.
    if (Going()) items = std::move(read);
  }

 private:
  template <class T, class Get>
  void Read(MemberKey key, T& value, Get get) {
    if (!Going()) return;
    LONG index = -1;
    const HRESULT found = FindChild(data_, key.xml, &index);
    Fail(found);
    // Only S_OK comes with a usable index; on any other result the member keeps its value.
    if (found != S_OK) return;
    T read{};
    const HRESULT hr = get(index, read);
    Fail(hr);
    if (SUCCEEDED(hr)) value = std::move(read);
  }

  IXMLSerializeData* data_;
};

// ---- JSON -----------------------------------------------------------------------------------------------------

HRESULT WriteWrapped(IPropertySet* options, IJSONObject* wrapper, IUnknown* object) {
  const auto serialize = QueryOf<IJSONObjectSerialize>(object);
  const auto persist = QueryOf<IPersist>(object);
  CLSID clsid{};
  // Leaves before anything is added, so the wrapper stays empty; ReadWrapped then finds no class
  // in it and reports none.
  if (!serialize || !persist || FAILED(persist->GetClassID(&clsid))) return S_FALSE;
  RETURN_IF_FAILED(wrapper->AddString(kObjectClass, ClassText(clsid).get()));
  return wrapper->AddSerializable(options, kObjectValue, serialize.get());
}

// An object whose class is not named, or cannot be created, reads as none.
HRESULT ReadWrapped(IPropertySet* options, IJSONObject* wrapper, ComPtr<IUnknown>& object) {
  BString text;
  VARIANT_BOOL found = VARIANT_FALSE;
  CLSID clsid{};
  RETURN_IF_FAILED(wrapper->ReadString(kObjectClass, &text, &found));
  if (!found || FAILED(TALD_CLSIDFromString(text.view(), &clsid))) return S_FALSE;
  ComPtr<IJSONObjectSerialize> read;
  if (FAILED(KvCreateInstance(clsid, read)) || !read) return S_FALSE;
  // The class must be known before this step, since the new object reads its own content from the
  // value key. A failure here is a real error, unlike an unknown class, which only gives S_FALSE.
  RETURN_IF_FAILED(wrapper->ReadSerializable(options, kObjectValue, read.get(), &found));
  if (!found) return S_FALSE;
  // Assigned last, so the caller's pointer changes only when the whole object has been read.
  object = read.Query<IUnknown>();
  return S_OK;
}

class JsonOut final : public MemberVisitor {
 public:
  JsonOut(IPropertySet* options, IJSONObject* json) : options_(options), json_(json) {}

  void Text(MemberKey key, BString& value) override {
    if (Going()) Fail(json_->AddString(key.json, value.get()));
  }
  void Integer(MemberKey key, LONG& value) override {
    if (Going()) Fail(json_->AddInteger(key.json, value));
  }
  void Flag(MemberKey key, VARIANT_BOOL& value) override {
    if (Going()) Fail(json_->AddBoolean(key.json, value));
  }
  void Real(MemberKey key, double& value) override {
    if (Going()) Fail(json_->AddDouble(key.json, value));
  }
  void Value(MemberKey key, Variant& value) override {
    if (Going()) Fail(json_->AddVariant(key.json, value.get()));
  }
  void Object(MemberKey key, ComPtr<IUnknown>& value) override {
    // An object without JSON support gets no key at all, and a later read then leaves that member
    // as it was.
    if (!Going() || !QueryOf<IJSONObjectSerialize>(value.get())) return;
    ComPtr<IJSONObject> wrapper;
    Fail(json_->AddNewObject(key.json, wrapper.put()));
    if (Going()) Fail(WriteWrapped(options_, wrapper.get(), value.get()));
  }
  void List(MemberKey key, const IID&, std::vector<ComPtr<IUnknown>>& items) override {
    if (!Going()) return;
    ComPtr<IJSONArray> array;
    // The array is added even when the list is empty. JsonIn can then tell an empty list, which
    // replaces the current items, from an absent one, which keeps them.
    Fail(json_->AddNewArray(key.json, array.put()));
    for (const ComPtr<IUnknown>& item : items) {
      // Items without JSON support are left out, so the array can be shorter than the list: three
      // items of which one lacks it give two entries.
      if (!Going() || !QueryOf<IJSONObjectSerialize>(item.get())) continue;
      ComPtr<IJSONObject> wrapper;
      Fail(array->AddNewObject(wrapper.put()));
      if (Going()) Fail(WriteWrapped(options_, wrapper.get(), item.get()));
    }
  }

 private:
  IPropertySet* options_;
  IJSONObject* json_;
};

// Members that are absent, or of another kind, leave their value as it was.
class JsonIn final : public MemberVisitor {
 public:
  JsonIn(IPropertySet* options, IJSONObject* json) : options_(options), json_(json) {}

  void Text(MemberKey key, BString& value) override {
    Read(key, value, [&](BSTR k, BString& v, VARIANT_BOOL* f) { return json_->ReadString(k, &v, f); });
  }
  void Integer(MemberKey key, LONG& value) override {
    Read(key, value, [&](BSTR k, LONG& v, VARIANT_BOOL* f) { return json_->ReadInteger(k, &v, f); });
  }
  void Flag(MemberKey key, VARIANT_BOOL& value) override {
    Read(key, value, [&](BSTR k, VARIANT_BOOL& v, VARIANT_BOOL* f) { return json_->ReadBoolean(k, &v, f); });
  }
  void Real(MemberKey key, double& value) override {
    Read(key, value, [&](BSTR k, double& v, VARIANT_BOOL* f) { return json_->ReadDouble(k, &v, f); });
  }
  void Value(MemberKey key, Variant& value) override {
    Read(key, value, [&](BSTR k, Variant& v, VARIANT_BOOL* f) { return json_->ReadVariant(k, v.Out(), f); });
  }
  void Object(MemberKey key, ComPtr<IUnknown>& value) override {
    if (!Going()) return;
    ComPtr<IJSONObject> wrapper;
    VARIANT_BOOL found = VARIANT_FALSE;
    if (FAILED(json_->ReadObject(key.json, wrapper.put(), &found)) || !found || !wrapper) return;
    ComPtr<IUnknown> read;
    const HRESULT hr = ReadWrapped(options_, wrapper.get(), read);
    Fail(hr);
    // S_FALSE means that no class was named or it could not be created; the member then keeps its
    // present object and loading goes on.
    if (hr == S_OK) value = std::move(read);
  }
  void List(MemberKey key, const IID& iid, std::vector<ComPtr<IUnknown>>& items) override {
    if (!Going()) return;
    ComPtr<IJSONArray> array;
    VARIANT_BOOL found = VARIANT_FALSE;
    if (FAILED(json_->ReadArray(key.json, array.put(), &found)) || !found || !array) return;
    LONG count = 0;
    Fail(array->get_Count(&count));
    std::vector<ComPtr<IUnknown>> read;
    for (LONG i = 0; i < count && Going(); ++i) {
      ComPtr<IJSONObject> wrapper;
      Fail(array->ReadObject(i, wrapper.put(), &found));
      if (!Going() || !found || !wrapper) {
        // An absent array is tolerated, but an entry that is missing or not an object fails the
        // load, since dropping it would silently shift the positions of later items.
        Fail(E_FAIL);
        continue;
      }
      ComPtr<IUnknown> item;
      Fail(ReadWrapped(options_, wrapper.get(), item));
      // When ReadWrapped reports none, item is still null and Require turns that into a failure.
      // An unknown class therefore fails a list, though a single Object member lets it pass.
      if (Going()) Fail(Require(item, iid));
      read.push_back(std::move(item));
    }
    if (Going()) items = std::move(read);
  }

 private:
  template <class T, class Get>
  void Read(MemberKey key, T& value, Get get) {
    if (!Going()) return;
    T read{};
    VARIANT_BOOL found = VARIANT_FALSE;
    // The result is not passed to Fail, unlike in XmlIn, so one member of the wrong kind does not
    // stop the others from being read.
    if (SUCCEEDED(get(key.json, read, &found)) && found) value = std::move(read);
  }

  // Used only for nested objects, which receive it through ReadWrapped.
  IPropertySet* options_;
  IJSONObject* json_;
};

// The forwarding reference lets callers pass a temporary visitor, which lives until its result has
// been returned.
template <class Visitor>
HRESULT Run(Visitor&& visitor, const std::function<void(MemberVisitor&)>& members) {
  members(visitor);
  return visitor.Result();
}

}  // namespace

HRESULT SaveMembers(IStream* stream, uint16_t version, BOOL clear_dirty,
                    const std::function<void(MemberVisitor&)>& members) {
  return Barrier([&] {
    // The version goes out first, because LoadMembers must judge it before it reads any member.
    RETURN_IF_FAILED(KvStreamWrite(stream, version));
    StreamOut out(stream, clear_dirty);
    members(out);
    // Members may end with numbers that are still in the buffer. A field group ends with a flag,
    // whose two bytes would be lost without this call; Run has no such step, so it is not used
    // here.
    out.Flush();
    return out.Result();
  });
}

HRESULT LoadMembers(IStream* stream, uint16_t newest, const std::function<void(MemberVisitor&)>& members) {
  return Barrier([&] {
    // The version read is not handed on, so the member function cannot tell an older layout from
    // the newest one.
    RETURN_IF_FAILED(ReadVersion(stream, newest));
    return Run(StreamIn(stream), members);
  });
}

HRESULT SerializeMembers(IXMLSerializeData* data, const char16_t* type_name,
                         const std::function<void(MemberVisitor&)>& members) {
  return Barrier([&] {
    RETURN_IF_FAILED(data->put_TypeName(BString(type_name).get()));
    RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
    return Run(XmlOut(data), members);
  });
}

HRESULT DeserializeMembers(IXMLSerializeData* data, const std::function<void(MemberVisitor&)>& members) {
  // The type name that SerializeMembers sets is not compared here; choosing the right class is up
  // to the caller.
  return Barrier([&] { return Run(XmlIn(data), members); });
}

HRESULT WriteJsonMembers(IPropertySet* options, IJSONObject* json, const std::function<void(MemberVisitor&)>& members) {
  return Barrier([&] { return Run(JsonOut(options, json), members); });
}

HRESULT ReadJsonMembers(IPropertySet* options, IJSONObject* json, const std::function<void(MemberVisitor&)>& members) {
  return Barrier([&] { return Run(JsonIn(options, json), members); });
}

}  // namespace tald::host::gdb
