#include "part_forms.h"

#include "kvcore/case_fold.h"
#include "kvcore/create.h"
#include "kvcore/memory_stream.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/variant.h"
#include "kvcore/xml_namespace.h"
#include "varnholt/host_classes.h"
#include "varnholt/streams.h"
#include "varnholt/xml.h"

namespace tald {

namespace {

BString GuidText(const GUID& id) {
  OLECHAR text[40] = {};
  return ::StringFromGUID2(id, text, 40) > 0 ? BString(platform::u16(text)) : BString();
}

// The wrapper of a held object in JSON: its class and its own members.
const BSTR kObjectClass = u"objectClass"_bstr;
const BSTR kObjectValue = u"value"_bstr;

// A held object whose own stream form is missing or incomplete travels in the stream as its XML document: the
// header of an object form naming this class, then the document in UTF-8. Streams written before carry such a
// member in its ordinary object form, which still reads.
constexpr CLSID kDocumentForm = "{0D568E09-A017-4E3A-97FF-E0B36506D253}"_guid;

template <class I>
HRESULT CreateHostObject(const CLSID& clsid, ComPtr<I>& object) {
  return KvCreateInstance(clsid, nullptr, 23, iid_of<I>, object.put_void());
}

HRESULT WriteDocumentForm(IStream* stream, IUnknown* object) {
  if (!object) return WriteObjectHeader(stream, CLSID{}, 0);
  ComPtr<IXMLWriter> writer;
  HRESULT hr = CreateHostObject(CLSID_XMLWriter, writer);
  if (FAILED(hr)) return hr;
  std::vector<uint8_t> document;
  hr = WrittenForm([&](IStream* buffer) { return writer->WriteObjectToStream(object, buffer); }, document);
  if (FAILED(hr)) return hr;
  if (document.size() > UINT32_MAX) return E_FAIL;
  const auto length = static_cast<uint32_t>(document.size());
  hr = WriteObjectHeader(stream, kDocumentForm, length);
  ULONG written = 0;
  if (SUCCEEDED(hr)) hr = stream->Write(document.data(), length, &written);
  if (SUCCEEDED(hr) && written != length) hr = E_FAIL;
  return hr;
}

HRESULT ReadDocumentForm(IStream* stream, ComPtr<IUnknown>& object) {
  CLSID clsid{};
  uint32_t length = 0;
  HRESULT hr = ReadObjectHeader(stream, &clsid, &length);
  if (FAILED(hr)) return hr;
  if (!SameGuid(clsid, kDocumentForm)) {
    return LoadAnnouncedObject(clsid, length, object.put_void(), iid_of<IUnknown>, stream, nullptr);
  }
  std::vector<uint8_t> document;
  hr = KvStreamReadInto(stream, length, document);
  if (FAILED(hr)) return hr;
  ComPtr<IObjectStream> buffer;
  hr = CreateMemoryStream(nullptr, buffer.put(), TRUE);
  ULONG written = 0;
  if (SUCCEEDED(hr)) hr = buffer->Write(document.data(), length, &written);
  if (SUCCEEDED(hr) && written != length) hr = E_FAIL;
  if (SUCCEEDED(hr)) hr = buffer->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
  ComPtr<IXMLObjectReader> reader;
  if (SUCCEEDED(hr)) hr = CreateHostObject(CLSID_XMLReader, reader);
  if (SUCCEEDED(hr)) hr = reader->ReadObjectFromStream(buffer.get(), u""_bstr, u""_bstr, object.put());
  return hr;
}

}  // namespace

// ---- Stream ---------------------------------------------------------------------------------------------------

void StreamOut::Text(const PartKey&, BString& value) {
  if (Going()) Fail(WriteString(stream_, value.get()));
}
void StreamOut::Flag(const PartKey&, VARIANT_BOOL& value) {
  if (Going()) Fail(KvStreamWrite(stream_, value));
}
void StreamOut::Integer(const PartKey&, LONG& value) {
  if (Going()) Fail(KvStreamWrite(stream_, static_cast<int32_t>(value)));
}
void StreamOut::Real(const PartKey&, double& value) {
  if (Going()) Fail(KvStreamWrite(stream_, value));
}
void StreamOut::Guid(const PartKey&, GUID& value) {
  if (Going()) Fail(KvStreamWrite(stream_, value));
}
void StreamOut::Object(const PartKey&, ComPtr<IUnknown>& value) {
  if (Going()) Fail(SaveHeldObject(value.get(), stream_, clear_dirty_));
}
void StreamOut::Document(const PartKey&, ComPtr<IUnknown>& value) {
  if (Going()) Fail(WriteDocumentForm(stream_, value.get()));
}

template <class T>
void StreamIn::Scalar(T& value) {
  if (!Going()) return;
  T read{};
  const HRESULT hr = KvStreamRead(stream_, &read);
  Fail(hr);
  if (SUCCEEDED(hr)) value = read;
}
void StreamIn::Text(const PartKey&, BString& value) {
  if (!Going()) return;
  BString read;
  const HRESULT hr = ReadString(stream_, &read);
  Fail(hr);
  if (SUCCEEDED(hr)) value = std::move(read);
}
void StreamIn::Flag(const PartKey&, VARIANT_BOOL& value) { Scalar(value); }
void StreamIn::Integer(const PartKey&, LONG& value) {
  int32_t number = static_cast<int32_t>(value);
  Scalar(number);
  value = number;
}
void StreamIn::Real(const PartKey&, double& value) { Scalar(value); }
void StreamIn::Guid(const PartKey&, GUID& value) { Scalar(value); }
void StreamIn::Object(const PartKey&, ComPtr<IUnknown>& value) {
  if (!Going()) return;
  ComPtr<IUnknown> read;
  const HRESULT hr = LoadObject(read.put(), stream_);
  Fail(hr);
  if (SUCCEEDED(hr)) value = std::move(read);
}
void StreamIn::Document(const PartKey&, ComPtr<IUnknown>& value) {
  if (!Going()) return;
  ComPtr<IUnknown> read;
  const HRESULT hr = ReadDocumentForm(stream_, read);
  Fail(hr);
  if (SUCCEEDED(hr)) value = std::move(read);
}

// ---- XML ------------------------------------------------------------------------------------------------------

void XmlOut::Text(const PartKey& key, BString& value) {
  if (key.xml && Going()) Fail(data_->AddString(BString(key.xml).get(), value.get()));
}
void XmlOut::Flag(const PartKey& key, VARIANT_BOOL& value) {
  if (key.xml && Going()) Fail(data_->AddBoolean(BString(key.xml).get(), value));
}
void XmlOut::Integer(const PartKey& key, LONG& value) {
  if (key.xml && Going()) Fail(data_->AddInteger(BString(key.xml).get(), value));
}
void XmlOut::Real(const PartKey& key, double& value) {
  if (key.xml && Going()) Fail(data_->AddDouble(BString(key.xml).get(), value));
}
void XmlOut::Guid(const PartKey& key, GUID& value) {
  if (key.xml && Going()) Fail(data_->AddString(BString(key.xml).get(), GuidText(value).get()));
}
void XmlOut::Object(const PartKey& key, ComPtr<IUnknown>& value) {
  if (key.xml && Going()) Fail(data_->AddObject(BString(key.xml).get(), value.get()));
}

// Whether the element is there; a search that fails is the reader's failure, never an absent element.
bool XmlIn::Find(const PartKey& key, LONG* index) {
  *index = 0;
  if (!key.xml || !Going()) return false;
  const HRESULT found = data_->Find(BString(key.xml).get(), index);
  Fail(found);
  return found == S_OK;
}
// An absent text reads as empty; other absent elements leave their property as it was.
void XmlIn::Text(const PartKey& key, BString& value) {
  if (!key.xml || !Going()) return;
  LONG index = 0;
  if (!Find(key, &index)) {
    value.Clear();
    return;
  }
  BString read;
  const HRESULT hr = data_->GetString(index, &read);
  Fail(hr);
  if (SUCCEEDED(hr)) value = std::move(read);
}
void XmlIn::Flag(const PartKey& key, VARIANT_BOOL& value) {
  if (LONG index = 0; Find(key, &index)) Fail(data_->GetBoolean(index, &value));
}
void XmlIn::Integer(const PartKey& key, LONG& value) {
  if (LONG index = 0; Find(key, &index)) Fail(data_->GetInteger(index, &value));
}
void XmlIn::Real(const PartKey& key, double& value) {
  if (LONG index = 0; Find(key, &index)) Fail(data_->GetDouble(index, &value));
}
void XmlIn::Guid(const PartKey& key, GUID& value) {
  LONG index = 0;
  if (!Find(key, &index)) return;
  BString text;
  HRESULT hr = data_->GetString(index, &text);
  GUID read{};
  if (SUCCEEDED(hr)) hr = TALD_CLSIDFromString(text.view(), &read);
  Fail(hr);
  if (SUCCEEDED(hr)) value = read;
}
// The document names the object's type; the host creates it from there.
void XmlIn::Object(const PartKey& key, ComPtr<IUnknown>& value) {
  LONG index = 0;
  if (!Find(key, &index)) return;
  ComPtr<IUnknown> read;
  const HRESULT hr = data_->GetObject(index, c_bstr_xml_ns_tald, u""_bstr, read.put());
  Fail(hr);
  if (SUCCEEDED(hr)) value = std::move(read);
}

// ---- JSON -----------------------------------------------------------------------------------------------------

void JsonOut::Text(const PartKey& key, BString& value) {
  if (key.json && Going()) Fail(json_->AddString(key.json, value.get()));
}
void JsonOut::Flag(const PartKey& key, VARIANT_BOOL& value) {
  if (key.json && Going()) Fail(json_->AddBoolean(key.json, value));
}
void JsonOut::Integer(const PartKey& key, LONG& value) {
  if (key.json && Going()) Fail(json_->AddInteger(key.json, value));
}
void JsonOut::Real(const PartKey& key, double& value) {
  if (key.json && Going()) Fail(json_->AddDouble(key.json, value));
}
void JsonOut::Guid(const PartKey& key, GUID& value) {
  if (key.json && Going()) Fail(json_->AddString(key.json, GuidText(value).get()));
}
// An object without a JSON form of its own, or without a class to name, is left out.
void JsonOut::Object(const PartKey& key, ComPtr<IUnknown>& value) {
  if (!key.json || !Going() || !value) return;
  const auto serialize = value.Query<IJSONObjectSerialize>();
  const auto persist = value.Query<IPersist>();
  CLSID clsid{};
  if (!serialize || !persist || FAILED(persist->GetClassID(&clsid))) return;
  ComPtr<IJSONObject> wrapper;
  HRESULT hr = json_->AddNewObject(key.json, wrapper.put());
  if (SUCCEEDED(hr)) hr = wrapper->AddString(kObjectClass, GuidText(clsid).get());
  if (SUCCEEDED(hr)) hr = wrapper->AddSerializable(options_, kObjectValue, serialize.get());
  Fail(hr);
}

// The JSON reader is tolerant: a member of another kind or out of range is passed over. Any other failure of a
// read (running out of memory above all) is the reader's failure, never an absent member.
bool Tolerated(HRESULT hr) { return SUCCEEDED(hr) || hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW; }

template <class T, class Read>
HRESULT ReadMember(IJSONObject* json, BSTR key, T& value, Read read) {
  if (!key) return S_OK;
  T member{};
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = read(json, key, &member, &found);
  if (SUCCEEDED(hr) && found) value = member;
  return hr;
}

void JsonIn::Text(const PartKey& key, BString& value) {
  if (!key.json || !Going()) return;
  BString member;
  VARIANT_BOOL found = VARIANT_FALSE;
  const HRESULT hr = json_->ReadString(key.json, &member, &found);
  if (!Tolerated(hr)) Fail(hr);
  if (SUCCEEDED(hr) && found) value = std::move(member);
}
void JsonIn::Flag(const PartKey& key, VARIANT_BOOL& value) {
  if (!Going()) return;
  const HRESULT hr = ReadMember(json_, key.json, value, [](IJSONObject* j, BSTR k, VARIANT_BOOL* v, VARIANT_BOOL* f) {
    return j->ReadBoolean(k, v, f);
  });
  if (!Tolerated(hr)) Fail(hr);
}
void JsonIn::Integer(const PartKey& key, LONG& value) {
  if (!Going()) return;
  const HRESULT hr = ReadMember(
      json_, key.json, value, [](IJSONObject* j, BSTR k, LONG* v, VARIANT_BOOL* f) { return j->ReadInteger(k, v, f); });
  if (!Tolerated(hr)) Fail(hr);
}
void JsonIn::Real(const PartKey& key, double& value) {
  if (!Going()) return;
  const HRESULT hr = ReadMember(json_, key.json, value, [](IJSONObject* j, BSTR k, double* v, VARIANT_BOOL* f) {
    return j->ReadDouble(k, v, f);
  });
  if (!Tolerated(hr)) Fail(hr);
}
void JsonIn::Guid(const PartKey& key, GUID& value) {
  BString text;
  Text(key, text);
  if (GUID read{}; !text.empty() && SUCCEEDED(TALD_CLSIDFromString(text.view(), &read))) value = read;
}
void JsonIn::Object(const PartKey& key, ComPtr<IUnknown>& value) {
  if (!key.json || !Going()) return;
  ComPtr<IJSONObject> wrapper;
  VARIANT_BOOL found = VARIANT_FALSE;
  HRESULT hr = json_->ReadObject(key.json, wrapper.put(), &found);
  if (!Tolerated(hr)) return Fail(hr);
  if (FAILED(hr) || !found || !wrapper) return;
  BString text;
  CLSID clsid{};
  hr = wrapper->ReadString(kObjectClass, &text, &found);
  if (!Tolerated(hr)) return Fail(hr);
  if (FAILED(hr) || !found || FAILED(TALD_CLSIDFromString(text.view(), &clsid))) return;
  ComPtr<IJSONObjectSerialize> read;
  hr = KvCreateInstance(clsid, read);
  if (hr == E_OUTOFMEMORY) return Fail(hr);
  if (FAILED(hr) || !read) return;
  hr = wrapper->ReadSerializable(options_, kObjectValue, read.get(), &found);
  if (!Tolerated(hr)) return Fail(hr);
  if (SUCCEEDED(hr) && found) value = read.Query<IUnknown>();
}

// ---- Description ------------------------------------------------------------------------------------------------

bool Describer::Matches(const PartKey& key) {
  if (found_ || !key.describe || CompareNoCase(View(name_), key.describe) != 0) return false;
  found_ = true;
  ::VariantClear(out_);
  return true;
}
void Describer::Text(const PartKey& key, BString& value) {
  if (Matches(key)) Fail(Variant(value).CopyTo(out_));
}
void Describer::Flag(const PartKey& key, VARIANT_BOOL& value) {
  if (Matches(key)) Fail(Variant(value != VARIANT_FALSE).CopyTo(out_));
}
void Describer::Integer(const PartKey& key, LONG& value) {
  if (Matches(key)) Fail(Variant(static_cast<int32_t>(value)).CopyTo(out_));
}
void Describer::Real(const PartKey& key, double& value) {
  if (Matches(key)) Fail(Variant(value).CopyTo(out_));
}
void Describer::Guid(const PartKey& key, GUID& value) {
  if (Matches(key)) Fail(Variant(GuidText(value)).CopyTo(out_));
}
void Describer::Object(const PartKey& key, ComPtr<IUnknown>& value) {
  if (Matches(key)) Fail(Variant(value.get()).CopyTo(out_));
}

// ---- Whole forms ------------------------------------------------------------------------------------------------

HRESULT SavedForm(IPersistStream* object, std::vector<uint8_t>& bytes) {
  return WrittenForm([object](IStream* stream) { return object->Save(stream, FALSE); }, bytes);
}

HRESULT WrittenForm(const std::function<HRESULT(IStream*)>& write, std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream;
  HRESULT hr = CreateMemoryStream(nullptr, stream.put(), TRUE);
  if (FAILED(hr)) return hr;
  hr = write(stream.get());
  if (FAILED(hr)) return hr;
  ULARGE_INTEGER end{};
  hr = stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &end);
  if (FAILED(hr)) return hr;
  hr = stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
  if (FAILED(hr)) return hr;
  bytes.resize(static_cast<size_t>(end.QuadPart));
  return bytes.empty() ? S_OK : KvStreamReadExactly(stream.get(), bytes.data(), bytes.size());
}

HRESULT ReadForm(const std::function<HRESULT(IStream*)>& read, const std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream;
  HRESULT hr = CreateMemoryStream(nullptr, stream.put(), TRUE);
  if (SUCCEEDED(hr) && !bytes.empty()) hr = stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  if (SUCCEEDED(hr)) hr = stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
  return SUCCEEDED(hr) ? read(stream.get()) : hr;
}

}  // namespace tald
