// Cloning through a class's own stream form, with a small persistable class of the test's own.
#include <gtest/gtest.h>

#include "client_stream.h"
#include "com_client.h"
#include "frame/class_factory.h"
#include "frame/object_map.h"
#include "support/kv_clone.h"
#include "support/persist_stream.h"

namespace tald::test {
namespace {

// The only identifier the fixture registers. Value takes it by reference as a template argument,
// which needs an object with static storage such as this.
constexpr CLSID kCounter = "{3C51F2A0-7D1B-4E2C-9A63-5B8E0F1D2C47}"_guid;
constexpr CLSID kOther = "{3C51F2A0-7D1B-4E2C-9A63-5B8E0F1D2C48}"_guid;

// A value in the stream form: version, then one 32-bit number.
template <const CLSID& kId, uint16_t kVersion>
class Value : public PersistStream<Value<kId, kVersion>>, public KVClone<Value<kId, kVersion>> {
 public:
  static constexpr const CLSID& kClsid = kId;
  static constexpr const char16_t* kClassName = u"Value";
  // Written ahead of the fields; it is all that sets NewerCounter apart from Counter.
  static constexpr uint16_t kStreamVersion = kVersion;
  using Interfaces = Answers<IPersist, IPersistStream, IClone>;
  // Generic in the stream, so this one list of fields decides what follows the version.
  HRESULT Fields(auto&& stream) { return stream.Field(number).Result(); }
  LONG number = 0;
};
using Counter = Value<kCounter, 1>;
using Other = Value<kOther, 1>;
using NewerCounter = Value<kCounter, 2>;  // the same class identifier, a form the counter refuses

// Sets the number before an interface is handed out. The query adds a reference and the Release
// drops the one from creation, which leaves the returned pointer as sole owner.
template <class T>
ComPtr<IClone> New(LONG number) {
  auto* object = new Object<T>(nullptr);
  object->number = number;
  ComPtr<IClone> clone;
  object->InnerUnknown()->QueryInterface(iid_of<IClone>, clone.put_void());
  object->InnerUnknown()->Release();
  return clone;
}

// Reads the number from the saved bytes, as IClone has no getter: two bytes of version, then four
// of number, lowest first. 42 is saved as 1, 0, 42, 0, 0, 0. A form of another length gives -1.
LONG NumberOf(IClone* object) {
  ComPtr<IStream> stream = NewClientStream();
  EXPECT_EQ(QueryOf<IPersistStream>(object)->Save(stream.get(), FALSE), S_OK);
  const auto& bytes = static_cast<ClientStream*>(stream.get())->data();
  return bytes.size() == 6 ? static_cast<LONG>(bytes[2] | bytes[3] << 8 | bytes[4] << 16 | bytes[5] << 24) : -1;
}

class KVCloneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lets COM create a Counter from its class identifier within this process. The cookie is kept
    // for TearDown, which revokes the factory before the member itself is destroyed.
    ASSERT_EQ(::CoRegisterClassObject(kCounter, &factory_, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_), S_OK);
  }
  void TearDown() override { ::CoRevokeClassObject(cookie_); }

  Apartment apartment_;
  ClassFactory factory_{&Construct<Counter>};
  DWORD cookie_ = 0;
};

TEST_F(KVCloneTest, ClonesIntoANewObjectOfTheSameClass) {
  ComPtr<IClone> counter = New<Counter>(42);
  ComPtr<IClone> copy;
  ASSERT_EQ(counter->Clone(copy.put()), S_OK);
  EXPECT_EQ(NumberOf(copy.get()), 42);
  VARIANT_BOOL flag = VARIANT_FALSE;
  EXPECT_EQ(counter->IsEqual(copy.get(), &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  EXPECT_EQ(counter->IsIdentical(copy.get(), &flag), S_FALSE);
  EXPECT_EQ(flag, VARIANT_FALSE);
  // Goes to another interface and back, so identity is asked of the object and not of one pointer.
  EXPECT_EQ(counter->IsIdentical(QueryOf<IPersistStream>(counter.get()).Query<IClone>().get(), &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  EXPECT_EQ(counter->Clone(nullptr), E_INVALIDARG);
}

TEST_F(KVCloneTest, AssignsOnlyFromItsOwnClass) {
  ComPtr<IClone> counter = New<Counter>(1);
  EXPECT_EQ(counter->Assign(New<Counter>(7).get()), S_OK);
  EXPECT_EQ(NumberOf(counter.get()), 7);
  EXPECT_EQ(counter->Assign(counter.get()), S_OK);
  EXPECT_EQ(NumberOf(counter.get()), 7);
  // Fails on the class identifier, since the stream form of Other is the same as Counter's.
  EXPECT_EQ(counter->Assign(New<Other>(9).get()), E_FAIL);
  EXPECT_EQ(counter->Assign(New<NewerCounter>(9).get()), E_FAIL);  // the load's refusal is the answer
  // Neither refusal touched the number.
  EXPECT_EQ(NumberOf(counter.get()), 7);
  EXPECT_EQ(counter->Assign(nullptr), E_INVALIDARG);
}

TEST_F(KVCloneTest, EqualMeansTheSameSavedBytes) {
  ComPtr<IClone> counter = New<Counter>(5);
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(counter->IsEqual(New<Counter>(6).get(), &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  // Both save the bytes of version 1 and number 5, so only the class identifier makes them differ.
  EXPECT_EQ(counter->IsEqual(New<Other>(5).get(), &flag), S_OK);  // another class identifier
  EXPECT_EQ(flag, VARIANT_FALSE);
  flag = VARIANT_TRUE;
  EXPECT_EQ(counter->IsEqual(nullptr, &flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(counter->IsEqual(counter.get(), nullptr), E_POINTER);
  // A null object gives S_FALSE here, where IsEqual answers S_OK and puts the outcome in the flag
  // alone.
  EXPECT_EQ(counter->IsIdentical(nullptr, &flag), S_FALSE);
}

}  // namespace
}  // namespace tald::test
