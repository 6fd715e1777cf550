// Every persistable class of the table, filled, saved at every document version: a save that answers S_OK
// reads back into a new object, whole, and one that can't be whole answers a failure, or S_FALSE with
// nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "class_list.h"
#include "com_client.h"
#include "filled_objects.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/document_version.h"
#include "varnholt/persistence.h"
#include "varnholt/replication.h"
#include "varnholt/streams.h"

namespace tald::test {
namespace {

constexpr int kDocumentVersions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 100, 101, 102, 103};

std::string Name(const ExpectedClass& c) {
  return std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
}

// The classes of a table that answer IPersistStream.
std::vector<ExpectedClass> Persistable(std::span<const ExpectedClass> table) {
  std::vector<ExpectedClass> persistable;
  for (const ExpectedClass& c : table) {
    for (const GUID& iid : c.interfaces) {
      if (IsEqualGUID(iid, iids::kPersistStream)) persistable.push_back(c);
    }
  }
  return persistable;
}

ComPtr<IStream> StreamAt(int version) {
  ComPtr<IObjectStream> stream;
  EXPECT_EQ(CreateMemoryStream(nullptr, stream.put(), TRUE), S_OK);
  EXPECT_EQ(stream.Query<IDocumentVersion>()->put_DocumentVersion(static_cast<taldMorvelVersion>(version)), S_OK);
  return stream.Query<IStream>();
}

uint64_t Position(IStream* stream) {
  LARGE_INTEGER zero{};
  ULARGE_INTEGER position{};
  EXPECT_EQ(stream->Seek(zero, STREAM_SEEK_CUR, &position), S_OK);
  return position.QuadPart;
}

// The stream's bytes, from its start.
std::vector<uint8_t> Bytes(IStream* stream) {
  STATSTG stat{};
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  LARGE_INTEGER start{};
  EXPECT_EQ(stream->Seek(start, STREAM_SEEK_SET, nullptr), S_OK);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(KvStreamReadInto(stream, stat.cbSize.QuadPart, bytes), S_OK);
  return bytes;
}

// What a save at `version` answers, with the bytes it wrote.
HRESULT SaveAt(IUnknown* object, int version, std::vector<uint8_t>& bytes) {
  ComPtr<IStream> stream = StreamAt(version);
  const HRESULT hr = QueryOf<IPersistStream>(object)->Save(stream.get(), FALSE);
  bytes = Bytes(stream.get());
  return hr;
}

class SavedVersions : public ::testing::TestWithParam<ExpectedClass> {
 protected:
  Apartment apartment_;
};

TEST_P(SavedVersions, ASuccessfulSaveReadsBackWhole) {
  ComPtr<IUnknown> filled = FilledObject(GetParam().clsid);
  ASSERT_TRUE(filled);
  for (const int version : kDocumentVersions) {
    SCOPED_TRACE(testing::Message() << "document version " << version);
    std::vector<uint8_t> saved;
    const HRESULT hr = SaveAt(filled.get(), version, saved);
    if (FAILED(hr)) continue;
    if (hr == S_FALSE) {
      EXPECT_TRUE(saved.empty()) << "S_FALSE after writing " << saved.size() << " bytes";
      continue;
    }
    ASSERT_EQ(hr, S_OK);

    ComPtr<IStream> stream = StreamAt(version);
    ULONG written = 0;
    ASSERT_EQ(stream->Write(saved.data(), static_cast<ULONG>(saved.size()), &written), S_OK);
    LARGE_INTEGER start{};
    ASSERT_EQ(stream->Seek(start, STREAM_SEEK_SET, nullptr), S_OK);
    ComPtr<IUnknown> read = Create<IUnknown>(GetParam().clsid);
    const HRESULT loaded = QueryOf<IPersistStream>(read.get())->Load(stream.get());
    EXPECT_EQ(loaded, S_OK) << "a save that answered S_OK doesn't load back";
    if (loaded != S_OK) continue;
    EXPECT_EQ(Position(stream.get()), saved.size()) << "the load left bytes unread";

    // The object read holds all that the form carries: saved again, the same bytes.
    std::vector<uint8_t> again;
    EXPECT_EQ(SaveAt(read.get(), version, again), S_OK);
    EXPECT_EQ(again, saved);

    // At the current version the stream carries the whole object, but for a field info's, which keeps its name
    // alone (the elements carry field infos in their XML form).
    const auto original = QueryOf<IClone>(filled.get());
    if (version != 15 || !original || GetParam().Has(kFormsNotImplemented) || Name(GetParam()) == "GPFieldInfoEx") {
      continue;
    }
    VARIANT_BOOL same = VARIANT_FALSE;
    EXPECT_EQ(original->IsEqual(QueryOf<IClone>(read.get()).get(), &same), S_OK);
    EXPECT_EQ(same, VARIANT_TRUE) << "the object read back differs";
  }
}

// A typed collection whose item can't be saved at the document version fails the save rather than write the item
// as no object (which no load takes); at the item's versions it writes the item with its class.
struct UnsavedItem {
  const char* collection_name;
  CLSID collection;
  CLSID item;
  int unsaved_at;  // the newest version at which the item writes nothing
};
void PrintTo(const UnsavedItem& c, std::ostream* out) { *out << c.collection_name; }

class CollectionsOfItemsThatCantBeSaved : public ::testing::TestWithParam<UnsavedItem> {
 protected:
  Apartment apartment_;
};

TEST_P(CollectionsOfItemsThatCantBeSaved, FailAtTheItemsMissingVersions) {
  ComPtr<IUnknown> collection = Create<IUnknown>(GetParam().collection);
  ASSERT_TRUE(collection);
  ASSERT_EQ(QueryOf<IXMLObjectArrayImpl>(collection.get())->AddObject(FilledObject(GetParam().item).get()), S_OK);
  std::vector<uint8_t> saved;
  ASSERT_EQ(SaveAt(FilledObject(GetParam().item).get(), GetParam().unsaved_at, saved), S_FALSE);  // the item alone
  EXPECT_EQ(SaveAt(collection.get(), 0, saved), E_FAIL);
  EXPECT_EQ(SaveAt(collection.get(), GetParam().unsaved_at, saved), E_FAIL);
  EXPECT_EQ(QueryOf<IPersistStream>(collection.get())->IsDirty(), S_OK);

  ASSERT_EQ(SaveAt(collection.get(), GetParam().unsaved_at + 1, saved), S_OK);
  // Version 1, one item, the item's class identifier and the length of what follows.
  std::vector<uint8_t> head = {1, 0, 1, 0, 0, 0};
  const auto* id = reinterpret_cast<const uint8_t*>(&GetParam().item);
  head.insert(head.end(), id, id + 16);
  const auto length = static_cast<uint32_t>(saved.size() - head.size() - 4);
  for (int i = 0; i < 4; ++i) head.push_back(static_cast<uint8_t>(length >> (8 * i)));
  ASSERT_GT(saved.size(), head.size() + 2);
  EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + static_cast<ptrdiff_t>(head.size())), head);
}

INSTANTIATE_TEST_SUITE_P(
    Collections, CollectionsOfItemsThatCantBeSaved,
    ::testing::Values(UnsavedItem{"GPReplicas", CLSID_GPReplicas, CLSID_GPReplica, 1},
                      UnsavedItem{"GPSyncReplicas", CLSID_GPSyncReplicas, CLSID_GPSyncReplica, 4},
                      UnsavedItem{"GPSyncLayerOptions", CLSID_GPSyncLayerOptions, CLSID_GPSyncLayerOption, 9},
                      UnsavedItem{"DataElements", CLSID_DataElements, CLSID_DEGeometricNetwork, 0}),
    [](const auto& info) { return std::string(info.param.collection_name); });

// Layer options of a client's own that write nothing at any version.
class UnsavedLayerOptions final : public Stub<IGPSyncLayerOptions, IPersistStream> {
 public:
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override { return *count = 0, S_OK; }
  HRESULT STDMETHODCALLTYPE get_Element(LONG, IGPSyncLayerOption**) override { return E_INVALIDARG; }
  HRESULT STDMETHODCALLTYPE Remove(LONG) override { return E_INVALIDARG; }
  HRESULT STDMETHODCALLTYPE RemoveAll() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Add(IGPSyncLayerOption*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Insert(LONG, IGPSyncLayerOption*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override { return *clsid = CLSID_GPSyncLayerOptions, S_OK; }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Save(IStream*, BOOL) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
};

// A value that holds an object which can't be written whole fails its own save instead of writing the object as
// none, or stopping short with S_FALSE.
TEST(HeldObjectsThatCantBeSaved, FailTheSaveOfWhatHoldsThem) {
  Apartment apartment;
  std::vector<uint8_t> saved;

  auto params = Create<IGPSyncGeodatabaseParams>(CLSID_GPSyncGeodatabaseParams);
  ASSERT_TRUE(params);
  ASSERT_EQ(params->put_LayerOptions(MakeStub<UnsavedLayerOptions, IGPSyncLayerOptions>().get()), S_OK);
  EXPECT_EQ(SaveAt(params.get(), 15, saved), E_FAIL);
  EXPECT_EQ(SaveAt(params.get(), 9, saved), S_FALSE);  // the parameters' own table has nothing there
  EXPECT_TRUE(saved.empty());

  // A null item, which a collection's stream can't carry, fails the collection and the description holding it.
  auto datasets = Create<IGPReplicaDatasets>(CLSID_GPReplicaDatasets);
  ASSERT_EQ(datasets->Add(nullptr), S_OK);
  EXPECT_EQ(SaveAt(datasets.get(), 15, saved), E_UNEXPECTED);
  EXPECT_TRUE(saved.empty());
  auto description = Create<IGPReplicaDescription>(CLSID_GPReplicaDescription);
  ASSERT_EQ(description->putref_ReplicaDatasets(datasets.get()), S_OK);
  EXPECT_EQ(SaveAt(description.get(), 15, saved), E_UNEXPECTED);
  ASSERT_EQ(datasets->Remove(0), S_OK);
  EXPECT_EQ(SaveAt(description.get(), 15, saved), S_OK);
}

INSTANTIATE_TEST_SUITE_P(Classes, SavedVersions, ::testing::ValuesIn(Persistable(kVarnholtClasses)),
                         [](const auto& info) { return Name(info.param); });
INSTANTIATE_TEST_SUITE_P(HostGeodatabase, SavedVersions, ::testing::ValuesIn(Persistable(kHostGeodatabaseClasses)),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace tald::test
