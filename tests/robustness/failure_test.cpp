// Every persistable class, filled, under failure: each write of a save failing in turn, the stream cut at each
// byte, and each allocation failing in turn. Every such run answers a failure code without crashing or leaking,
// and leaves an object that still saves and loads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "class_list.h"
#include "client_stream.h"
#include "com_client.h"
#include "failing_allocation.h"
#include "filled_objects.h"
#include "varnholt/collections.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// A document's text as the failure message shows it: ASCII as it is, anything else as '?'.
std::string Shown(const BString& text) {
  std::string shown;
  for (const char16_t c : text.view()) shown.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return shown;
}

// The start tag of a document's root element, and the value of one of its attributes (empty when absent).
std::u16string RootTag(const BString& document) {
  const std::u16string_view text = document.view();
  return std::u16string(text.substr(0, text.find(u'>')));
}
std::u16string AttributeOf(const std::u16string& tag, const std::u16string& name) {
  const std::u16string start = u" " + name + u"=\"";
  const size_t at = tag.find(start);
  if (at == std::u16string::npos) return {};
  const size_t from = at + start.size();
  return tag.substr(from, tag.find(u'"', from) - from);
}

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

TEST_P(UnderFailure, EachFailingAllocationFailsItsCallAndKeepsTheObject) {
  // Creation: a failure code or a working object.
  for (size_t n = 0;; ++n) {
    ComPtr<IUnknown> created;
    FailAllocationAfter(n);
    const HRESULT hr =
        ::CoCreateInstance(GetParam().clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, created.put_void());
    const bool failed = AllocationFailed();
    if (!failed) {
      ASSERT_EQ(hr, S_OK);
      break;
    }
    EXPECT_TRUE(FAILED(hr) == !created) << "allocation " << n;
  }
  // Saving: a failure code, or all of the bytes; the object is as it was.
  for (size_t n = 0;; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n << " of a save fails");
    ComPtr<IStream> stream = StreamOf();
    FailAllocationAfter(n);
    const HRESULT hr = object_->Save(stream.get(), FALSE);
    const bool failed = AllocationFailed();
    if (SUCCEEDED(hr)) {
      EXPECT_EQ(Client(stream).data(), image_) << "a save that succeeded left bytes out";
    }
    StillWorks(object_.get(), &image_);
    if (!failed || HasFailure()) break;
  }
  // Loading: a failure code, or the whole object; either way it loads afterwards.
  for (size_t n = 0;; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n << " of a load fails");
    ComPtr<IPersistStream> reader = NewObject();
    ComPtr<IStream> stream = StreamOf(image_);
    FailAllocationAfter(n);
    const HRESULT hr = reader->Load(stream.get());
    const bool failed = AllocationFailed();
    if (FAILED(hr)) {
      ASSERT_EQ(reader->Load(StreamOf(image_).get()), S_OK);
    }
    StillWorks(reader.get(), &image_);
    if (!failed || HasFailure()) break;
  }
}

// A write of the object's XML form answers a failure code or gives the whole document: an add that failed never
// leaves a hole in a document taken for complete. A read of that document answers a failure code or the whole
// object. (The JSON form is not swept this way: the host's JSON values allocate while they are destroyed, where a
// failing allocation cannot be answered. Each JSON writer's refused members are tested with the element.)
TEST_P(UnderFailure, EachFailingAllocationFailsItsXmlOrCarriesItWhole) {
  if (ComPtr<IXMLSerialize> xml = object_.Query<IXMLSerialize>()) {
    auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
    ASSERT_TRUE(writer);
    BString whole;
    ASSERT_EQ(writer->WriteObject(object_.get(), &whole), S_OK);
    for (size_t n = 0;; ++n) {
      SCOPED_TRACE(testing::Message() << "allocation " << n << " of an XML write fails");
      BString text;
      FailAllocationAfter(n);
      const HRESULT hr = writer->WriteObject(object_.get(), &text);
      const bool failed = AllocationFailed();
      if (SUCCEEDED(hr)) {
        EXPECT_EQ(Shown(text), Shown(whole)) << "a write that succeeded left part of the document out";
      }
      if (!failed || HasFailure()) break;
    }
    // Reading it back: a failure code, or an object that writes what a read without failures writes.
    const std::u16string root = RootTag(whole);
    const BString type(AttributeOf(root, u"xsi:type"));
    const BString name_space(AttributeOf(root, u"xmlns"));
    ASSERT_FALSE(type.empty());
    auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
    ASSERT_TRUE(reader);
    const auto read_back = [&](HRESULT& hr, std::optional<size_t> n) {
      ComPtr<IUnknown> read;
      if (n) FailAllocationAfter(*n);
      hr = reader->ReadObject(whole.get(), name_space.get(), type.get(), read.put());
      const bool failed = AllocationFailed();
      BString again;
      if (SUCCEEDED(hr)) {
        EXPECT_TRUE(read);
        if (read) {
          EXPECT_EQ(writer->WriteObject(read.get(), &again), S_OK);
        }
      }
      return std::pair{failed, again};
    };
    HRESULT hr = S_OK;
    const BString expected = read_back(hr, std::nullopt).second;
    ASSERT_EQ(hr, S_OK);
    for (size_t n = 0;; ++n) {
      SCOPED_TRACE(testing::Message() << "allocation " << n << " of an XML read fails");
      const auto [failed, again] = read_back(hr, n);
      if (SUCCEEDED(hr)) {
        EXPECT_EQ(Shown(again), Shown(expected)) << "a read that succeeded left part of the object out";
      }
      if (!failed || HasFailure()) break;
    }
  }
}

std::string Name(const ::testing::TestParamInfo<ExpectedClass>& info) {
  return std::string(info.param.name, info.param.name + std::char_traits<char16_t>::length(info.param.name));
}

INSTANTIATE_TEST_SUITE_P(Classes, UnderFailure, ::testing::ValuesIn(Persistable()), Name);

}  // namespace
}  // namespace tald::test
