// What the XML tests share: a probe object that writes and reads itself by scripts the test gives, a class of
// probes the reader can create by type name, and short ways to write and read documents.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "com_client.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"
#include "varnholt/xml_namespace.h"

namespace tald::test {

using Script = std::function<HRESULT(IXMLSerializeData*)>;

inline constexpr char16_t kCurrentNs[] = u"urn:varnholt:schema:12.3";
inline constexpr char16_t kRootAttributes[] =
    u" xmlns=\"urn:varnholt:schema:12.3\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
inline constexpr CLSID kProbeClsid = "{0B5D3E54-7C1A-4F0E-9A55-3F1C2D9E8B71}"_guid;

class Probe final : public Stub<IXMLSerialize> {
 public:
  Probe(Script write, Script read) : write_(std::move(write)), read_(std::move(read)) {}
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override { return write_ ? write_(data) : S_OK; }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override { return read_ ? read_(data) : S_OK; }

 private:
  Script write_;
  Script read_;
};

// A probe that names its type before the script runs.
inline ComPtr<IXMLSerialize> Writes(Script body, const char16_t* type = u"Probe", const char16_t* ns = kCurrentNs) {
  return MakeStub<Probe, IXMLSerialize>(
      [body = std::move(body), type, ns](IXMLSerializeData* data) {
        BString name(type);
        BString name_space(ns);
        data->put_TypeName(name.get());
        data->put_TypeNamespace(name_space.get());
        return body ? body(data) : S_OK;
      },
      Script());
}

// The class the reader creates for "Probe": each new probe reads with the script of the moment.
class ProbeFactory final : public Stub<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    ++created;
    ComPtr<IXMLSerialize> probe = MakeStub<Probe, IXMLSerialize>(Script(), read);
    return probe->QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

  Script read;
  int created = 0;
};

// The thread's error description, taken (and so cleared).
inline std::u16string LastError() {
  ComPtr<IErrorInfo> info;
  if (::GetErrorInfo(0, info.put()) != S_OK || !info) return u"";
  BString text;
  info->GetDescription(&text);
  return text.str();
}

inline std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

inline bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

template <class T>
bool SameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// One element's value written by a probe and read back by another.
template <class T>
struct RoundTrip {
  HRESULT write = E_FAIL;
  HRESULT read = E_FAIL;
  T value{};
};

class XmlTest : public ::testing::Test {
 public:
  void SetUp() override {
    factory_ = MakeStub<ProbeFactory, IClassFactory>();
    ASSERT_EQ(::CoRegisterClassObject(kProbeClsid, factory_.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_),
              S_OK);
    writer_ = Create<IXMLWriter>(CLSID_XMLWriter);
    reader_ = Create<IXMLObjectReader>(CLSID_XMLReader);
    ASSERT_TRUE(writer_ && reader_);
    ASSERT_EQ(reader_->AddType(nullptr, BString(u"Probe").get(), kProbeClsid), S_OK);
  }
  void TearDown() override { ::CoRevokeClassObject(cookie_); }

  ProbeFactory& factory() { return *static_cast<ProbeFactory*>(factory_.get()); }

  // The document a probe of type "Probe" writes with the script; empty when writing fails.
  std::u16string Write(Script body) {
    ComPtr<IXMLSerialize> probe = Writes(std::move(body));
    BString text;
    last_ = writer_->WriteObject(probe.get(), &text);
    return text.str();
  }
  // The elements inside the root of a written document.
  std::u16string Body(Script body) {
    const std::u16string text = Write(std::move(body));
    const size_t start = text.find(u'>');
    const size_t end = text.rfind(u"</");
    if (start == std::u16string::npos || end == std::u16string::npos || end < start) return text;
    return text.substr(start + 1, end - start - 1);
  }
  // Reads a document asking for a "Probe"; the probe created reads with the script.
  HRESULT Read(std::u16string_view text, Script read, const char16_t* type = u"Probe") {
    factory().read = std::move(read);
    ComPtr<IUnknown> object;
    BString document(text);
    BString name(type);
    return reader_->ReadObject(document.get(), nullptr, name.get(), object.put());
  }

  // Writes one element "V" with add and reads it back with get, by the index Find gives.
  template <class T, class Add, class Get>
  RoundTrip<T> Trip(Add add, Get get) {
    RoundTrip<T> trip;
    const std::u16string text = Write([&](IXMLSerializeData* data) { return add(data, BString(u"V").get()); });
    trip.write = last_;
    trip.read = Read(text, [&](IXMLSerializeData* data) {
      LONG index = -1;
      if (data->Find(BString(u"V").get(), &index) != S_OK) return E_FAIL;
      return get(data, index, std::addressof(trip.value));
    });
    return trip;
  }

  ComPtr<IClassFactory> factory_;
  DWORD cookie_ = 0;
  ComPtr<IXMLWriter> writer_;
  ComPtr<IXMLObjectReader> reader_;
  HRESULT last_ = S_OK;
};

}  // namespace tald::test
