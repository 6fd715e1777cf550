// What every class of the table owes a client, whatever it is: its interfaces and no others, one
// identity, aggregation, null arguments, its stored forms refusing truncated input, and no leaks.
#include <gtest/gtest.h>

#include <string>

#include "class_list.h"
#include "client_stream.h"
#include "com_client.h"
#include "varnholt/frame.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

std::string Text(const GUID& id) {
  const std::u16string text = GuidText(id);
  return std::string(text.begin(), text.end());
}

std::string Name(const ExpectedClass& c) {
  return std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
}

class Sweep : public ::testing::TestWithParam<ExpectedClass> {
 protected:
  static ComPtr<IClassFactory> Factory(const GUID& clsid) {
    ComPtr<IClassFactory> factory;
    ::CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, iid_of<IClassFactory>, factory.put_void());
    return factory;
  }
  ComPtr<IUnknown> NewObject() const {
    ComPtr<IUnknown> object;
    EXPECT_EQ(::CoCreateInstance(GetParam().clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, object.put_void()),
              S_OK);
    return object;
  }
  bool Answers(const GUID& iid) const {
    for (const GUID& listed : GetParam().interfaces)
      if (IsEqualGUID(listed, iid)) return true;
    return false;
  }
  Apartment apartment_;
};

TEST_P(Sweep, AnswersExactlyItsInterfacesWithOneIdentity) {
  ComPtr<IUnknown> object = NewObject();
  ASSERT_TRUE(object);
  for (const GUID& iid : GetParam().interfaces) {
    SCOPED_TRACE(testing::Message() << "interface " << Text(iid));
    ComPtr<IUnknown> answer;
    ASSERT_EQ(object->QueryInterface(iid, answer.put_void()), S_OK);
    ASSERT_TRUE(answer);
    ComPtr<IUnknown> identity;
    ASSERT_EQ(answer->QueryInterface(iid_of<IUnknown>, identity.put_void()), S_OK);
    EXPECT_EQ(identity.get(), object.get());
    EXPECT_EQ(answer->QueryInterface(iid, nullptr), E_POINTER);
    ComPtr<IUnknown> again;
    EXPECT_EQ(answer->QueryInterface(iid, again.put_void()), S_OK);  // symmetric and reflexive
  }
  for (const GUID& iid : iids::kCommon) {
    if (Answers(iid)) continue;
    void* out = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(object->QueryInterface(iid, &out), E_NOINTERFACE) << Text(iid);
    EXPECT_EQ(out, nullptr);
  }
  ComPtr<IClassID> identity = object.Query<IClassID>();
  ASSERT_TRUE(identity);
  CLSID clsid{};
  EXPECT_EQ(identity->GetCLSID(&clsid), S_OK);
  EXPECT_TRUE(IsEqualGUID(clsid, GetParam().clsid));
}

TEST_P(Sweep, AggregatesUnlessItIsASingleton) {
  ComPtr<IClassFactory> factory = Factory(GetParam().clsid);
  ASSERT_TRUE(factory);
  Outer outer;
  const HRESULT hr = factory->CreateInstance(&outer, iid_of<IUnknown>, outer.inner.put_void());
  if (GetParam().Has(kSingleton)) {
    EXPECT_EQ(hr, CLASS_E_NOAGGREGATION);
    return;
  }
  ASSERT_EQ(hr, S_OK);
  for (const GUID& iid : GetParam().interfaces) {
    ComPtr<IUnknown> answer;
    ASSERT_EQ(outer.inner->QueryInterface(iid, answer.put_void()), S_OK);
    ComPtr<IUnknown> controlling;
    ASSERT_EQ(answer->QueryInterface(iid_of<IUnknown>, controlling.put_void()), S_OK);
    EXPECT_EQ(controlling.get(), static_cast<IUnknown*>(&outer));
  }
  outer.inner = nullptr;
  EXPECT_EQ(outer.refs.load(), 1u);
}

TEST_P(Sweep, StoredFormsRefuseNullAndTruncatedInput) {
  ComPtr<IUnknown> object = NewObject();
  ASSERT_TRUE(object);
  if (auto xml = object.Query<IXMLSerialize>(); xml && !GetParam().Has(kUncheckedXmlArgument)) {
    EXPECT_EQ(xml->Serialize(nullptr), E_POINTER);
    EXPECT_EQ(xml->Deserialize(nullptr), E_POINTER);
  }
  if (GetParam().Has(kFormsNotImplemented)) return;
  if (auto json = object.Query<IJSONObjectSerialize>()) {
    EXPECT_EQ(json->SerializeJSONObject(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(json->DeserializeJSONObject(nullptr, nullptr), E_POINTER);
  }
  if (auto clone = object.Query<IClone>()) {
    VARIANT_BOOL same = VARIANT_FALSE;
    EXPECT_EQ(clone->IsIdentical(clone.get(), &same), S_OK);
    EXPECT_EQ(same, VARIANT_TRUE);
    ComPtr<IClone> copy;
    ASSERT_EQ(clone->Clone(copy.put()), S_OK);
    EXPECT_EQ(clone->IsEqual(copy.get(), &same), S_OK);
    EXPECT_EQ(same, VARIANT_TRUE);
    EXPECT_EQ(clone->Assign(clone.get()), S_OK);
  }
  auto persist = object.Query<IPersistStream>();
  if (!persist) return;
  CLSID clsid{};
  EXPECT_EQ(persist->GetClassID(&clsid), S_OK);
  EXPECT_TRUE(IsEqualGUID(clsid, GetParam().clsid));
  EXPECT_EQ(persist->GetClassID(nullptr), E_POINTER);
  EXPECT_EQ(persist->Load(nullptr), E_POINTER);
  EXPECT_EQ(persist->Save(nullptr, TRUE), E_POINTER);

  ComPtr<IStream> saved = NewClientStream();
  ASSERT_EQ(persist->Save(saved.get(), TRUE), S_OK);
  const std::vector<uint8_t> image = static_cast<ClientStream*>(saved.get())->data();
  ASSERT_FALSE(image.empty());
  for (size_t length = 0; length < image.size(); ++length) {
    ComPtr<IPersistStream> reader = NewObject().Query<IPersistStream>();
    auto prefix = MakeStub<ClientStream, IStream>(std::vector<uint8_t>(image.begin(), image.begin() + length));
    static_cast<ClientStream*>(prefix.get())->short_reads_succeed = true;
    EXPECT_TRUE(FAILED(reader->Load(prefix.get()))) << "a load of " << length << " of " << image.size() << " bytes";
  }
}

TEST_P(Sweep, LeavesNothingAliveBehind) {
  {
    ComPtr<IUnknown> object = NewObject();
    for (const GUID& iid : GetParam().interfaces) {
      ComPtr<IUnknown> answer;
      object->QueryInterface(iid, answer.put_void());
    }
  }
  Library library(GetParam().Has(kHostClass) ? u"VarnholtHost" : u"Varnholt");
  EXPECT_EQ(library.Call("DllCanUnloadNow"), S_OK) << "an object or lock of the library is still alive";
}

INSTANTIATE_TEST_SUITE_P(Classes, Sweep, ::testing::ValuesIn(kVarnholtClasses),
                         [](const auto& info) { return Name(info.param); });
INSTANTIATE_TEST_SUITE_P(HostGeodatabase, Sweep, ::testing::ValuesIn(kHostGeodatabaseClasses),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace tald::test
