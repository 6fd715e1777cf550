// Every persistable class, filled, under failure: each write of a save failing in turn and the stream cut at each
// byte. Every such run answers a failure code without crashing or leaking, and leaves an object that still saves
// and loads. (Failing allocations are swept in allocation_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "class_list.h"
#include "client_stream.h"
#include "com_client.h"
#include "filled_objects.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

std::vector<ExpectedClass> Persistable() {
  std::vector<ExpectedClass> classes;
  for (const ExpectedClass& type : kVarnholtClasses) {
    for (const GUID& iid : type.interfaces) {
      if (IsEqualGUID(iid, iids::kPersistStream)) classes.push_back(type);
    }
  }
  return classes;
}

ComPtr<IStream> StreamOf(const std::vector<uint8_t>& bytes = {}) { return NewClientStream(bytes); }
ClientStream& Client(const ComPtr<IStream>& stream) { return *static_cast<ClientStream*>(stream.get()); }

class UnderFailure : public ::testing::TestWithParam<ExpectedClass> {
 protected:
  void SetUp() override {
    object_ = FilledObject(GetParam().clsid).Query<IPersistStream>();
    ASSERT_TRUE(object_);
    ComPtr<IStream> stream = StreamOf();
    ASSERT_EQ(object_->Save(stream.get(), FALSE), S_OK);
    image_ = Client(stream).data();
    writes_ = Client(stream).writes();
    ASSERT_FALSE(image_.empty());
  }
  ComPtr<IPersistStream> NewObject() const { return Create<IPersistStream>(GetParam().clsid); }

  // What a working object owes after a failure: a save of what it holds, which loads into a new object that
  // saves the same bytes.
  void StillWorks(IPersistStream* object, const std::vector<uint8_t>* expected = nullptr) const {
    ComPtr<IStream> stream = StreamOf();
    ASSERT_EQ(object->Save(stream.get(), FALSE), S_OK);
    const std::vector<uint8_t> saved = Client(stream).data();
    if (expected) {
      EXPECT_EQ(saved, *expected) << "the object changed";
    }
    ComPtr<IPersistStream> copy = NewObject();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->Load(StreamOf(saved).get()), S_OK);
    ComPtr<IStream> again = StreamOf();
    ASSERT_EQ(copy->Save(again.get(), FALSE), S_OK);
    EXPECT_EQ(Client(again).data(), saved);
  }

  ComPtr<IPersistStream> object_;
  std::vector<uint8_t> image_;
  size_t writes_ = 0;
  Apartment apartment_;
};

TEST_P(UnderFailure, EachFailingWriteFailsTheSaveAndKeepsTheObject) {
  for (size_t n = 0; n < writes_; ++n) {
    SCOPED_TRACE(testing::Message() << "write " << n << " of " << writes_ << " fails");
    ComPtr<IStream> failing = StreamOf();
    Client(failing).writes_before_failure = n;
    const HRESULT dirty = object_->IsDirty();
    EXPECT_TRUE(FAILED(object_->Save(failing.get(), TRUE)));
    EXPECT_EQ(object_->IsDirty(), dirty) << "a failed save cleared the dirty mark";
    StillWorks(object_.get(), &image_);
  }
}

TEST_P(UnderFailure, EachCutOfTheStreamFailsTheLoadAndTheObjectLoadsAfterwards) {
  for (const bool short_reads_succeed : {false, true}) {
    for (size_t length = 0; length < image_.size(); ++length) {
      SCOPED_TRACE(testing::Message() << "a load of " << length << " of " << image_.size() << " bytes, short reads "
                                      << (short_reads_succeed ? "succeeding" : "failing"));
      ComPtr<IPersistStream> reader = NewObject();
      ComPtr<IStream> cut = StreamOf(std::vector<uint8_t>(image_.begin(), image_.begin() + length));
      Client(cut).short_reads_succeed = short_reads_succeed;
      EXPECT_TRUE(FAILED(reader->Load(cut.get())));
      ASSERT_EQ(reader->Load(StreamOf(image_).get()), S_OK);
      StillWorks(reader.get(), &image_);
      if (HasFailure()) return;
    }
  }
}

std::string Name(const ::testing::TestParamInfo<ExpectedClass>& info) {
  return std::string(info.param.name, info.param.name + std::char_traits<char16_t>::length(info.param.name));
}

INSTANTIATE_TEST_SUITE_P(Classes, UnderFailure, ::testing::ValuesIn(Persistable()), Name);

}  // namespace
}  // namespace tald::test
