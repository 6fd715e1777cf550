// The document-version support of every class that offers it, against a table written out from the contract:
// which interface it answers, the oldest document version it can be saved at, and what its conversion does with a
// null out pointer. Every class of the table that answers either interface must stand in it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "class_list.h"
#include "com_client.h"
#include "varnholt/document_version.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

enum class Kind { kPlain, kGen };  // IDocumentVersionSupport, IDocumentVersionSupportGEN

struct Expected {
  std::u16string_view name;
  Kind kind;
  int first_supported;  // the oldest taldMorvelVersion value answered VARIANT_TRUE
  HRESULT null_out;     // what ConvertToSupportedObject answers for a null out pointer
};

constexpr Expected kExpected[] = {
    // The workspace, the browse options, the server elements and the server connection hand nothing out and
    // never look at the pointer.
    {u"DEWorkspace", Kind::kGen, 1, S_OK},
    {u"DEBrowseOptions", Kind::kGen, 2, S_OK},
    {u"DEGeoDataServer", Kind::kGen, 2, S_OK},
    {u"DEGPServer", Kind::kGen, 3, S_OK},
    {u"DEGlobeServer", Kind::kGen, 3, S_OK},
    {u"DEMapServer", Kind::kGen, 3, S_OK},
    {u"DEGeometryServer", Kind::kGen, 5, S_OK},
    {u"DEServerConnection", Kind::kGen, 5, S_OK},
    // The dataset elements refuse a null out pointer.
    {u"DETable", Kind::kGen, 1, E_POINTER},
    {u"DEGeometricNetwork", Kind::kGen, 1, E_POINTER},
    {u"DERelationshipClass", Kind::kGen, 1, E_POINTER},
    {u"DETableInfo", Kind::kGen, 4, E_POINTER},
    {u"DEFeatureClassInfo", Kind::kGen, 4, E_POINTER},
    {u"DERasterCatalogInfo", Kind::kGen, 4, E_POINTER},
    {u"DERelationshipClassInfo", Kind::kGen, 4, E_POINTER},
    {u"DECatalogDataset", Kind::kGen, 4, E_POINTER},
    // Schema values through the GEN interface.
    {u"GPCodedValueDomain2", Kind::kGen, 4, E_POINTER},
    {u"GPRangeDomain2", Kind::kGen, 4, E_POINTER},
    {u"GPFieldInfoEx", Kind::kGen, 4, E_POINTER},
    {u"GPHistoricalMarker", Kind::kGen, 4, E_POINTER},
    {u"GPWorkspaceExtension", Kind::kGen, 4, E_POINTER},
    // Replication, synchronisation and offline parameters.
    {u"GPReplica", Kind::kPlain, 2, E_POINTER},
    {u"GPReplicaDataset", Kind::kPlain, 2, E_POINTER},
    {u"GPReplicaDescription", Kind::kPlain, 2, E_POINTER},
    {u"GPReplicaOptions", Kind::kPlain, 2, E_POINTER},
    {u"GPVersionInfo", Kind::kPlain, 2, E_POINTER},
    {u"ResultPortionInfo", Kind::kPlain, 2, E_POINTER},
    {u"GPSyncDataset", Kind::kPlain, 5, E_POINTER},
    {u"GPSyncReplica", Kind::kPlain, 5, E_POINTER},
    {u"GPGenerateLayerOption", Kind::kPlain, 103, E_POINTER},
    {u"GPGenerateGeodatabaseParams", Kind::kPlain, 103, E_POINTER},
    {u"GPSyncGeodatabaseParams", Kind::kPlain, 103, E_POINTER},
    {u"GPSyncLayerOption", Kind::kPlain, 103, E_POINTER},
    // The typed collections.
    {u"GPReplicas", Kind::kPlain, 2, E_POINTER},
    {u"GPReplicaDatasets", Kind::kPlain, 2, E_POINTER},
    {u"DataElements", Kind::kPlain, 2, E_POINTER},
    {u"GPVersionInfos", Kind::kPlain, 2, E_POINTER},
    {u"GPSyncReplicas", Kind::kPlain, 5, E_POINTER},
    {u"GPSyncDatasets", Kind::kPlain, 5, E_POINTER},
    {u"GPGenerateLayerOptions", Kind::kPlain, 103, E_POINTER},
    {u"GPSyncLayerOptions", Kind::kPlain, 103, E_POINTER},
};

constexpr GUID kNames = "{E141C7AF-1C30-4B67-99A1-2DDD2FF2C04D}"_guid;  // any object will do as a given out value

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

const Expected* Find(std::u16string_view name) {
  for (const Expected& e : kExpected)
    if (e.name == name) return &e;
  return nullptr;
}

// Both interfaces have the same two slots; the test calls them through whichever the class answers.
template <class I>
void Check(I* support, const Expected& e) {
  const auto at = [](int version) { return static_cast<taldMorvelVersion>(version); };
  VARIANT_BOOL supported = VARIANT_TRUE;
  EXPECT_EQ(support->IsSupportedAtVersion(at(e.first_supported - 1), &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_FALSE);
  EXPECT_EQ(support->IsSupportedAtVersion(at(e.first_supported), &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_TRUE);
  EXPECT_EQ(support->IsSupportedAtVersion(at(e.first_supported), nullptr), E_POINTER);

  EXPECT_EQ(support->ConvertToSupportedObject(at(0), nullptr), e.null_out);
  // A given out value: the plain interface clears it, the GEN one leaves it as it was.
  ComPtr<IUnknown> sentinel = Create<IUnknown>(kNames);
  IUnknown* out = sentinel.get();
  EXPECT_EQ(support->ConvertToSupportedObject(at(0), &out), S_OK);
  EXPECT_EQ(out, e.kind == Kind::kGen ? sentinel.get() : nullptr);
}

TEST(DocumentVersions, EveryClassAnswersAsItsTableEntrySays) {
  Apartment apartment;
  size_t checked = 0;
  for (const ExpectedClass& c : kVarnholtClasses) {
    const std::u16string_view name = c.name;
    SCOPED_TRACE(Narrow(name));
    const auto object = Create<IUnknown>(c.clsid);
    ASSERT_TRUE(object);
    const auto plain = object.Query<IDocumentVersionSupport>();
    const auto gen = object.Query<IDocumentVersionSupportGEN>();
    const Expected* e = Find(name);
    if (!plain && !gen) {
      EXPECT_EQ(e, nullptr) << "answers neither version interface";
      continue;
    }
    ASSERT_NE(e, nullptr) << "answers a version interface but has no entry";
    EXPECT_EQ(static_cast<bool>(gen), e->kind == Kind::kGen);
    EXPECT_EQ(static_cast<bool>(plain), e->kind == Kind::kPlain);
    if (gen) Check(gen.get(), *e);
    if (plain) Check(plain.get(), *e);
    ++checked;
  }
  EXPECT_EQ(checked, std::size(kExpected)) << "an entry names no class of the table";
}

}  // namespace
}  // namespace tald::test
