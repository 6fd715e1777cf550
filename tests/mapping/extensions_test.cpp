// DEMapper and a workspace's extensions: the datasets an extension keeps become children after the workspace's
// own, an excluded extension's don't; kinds the mapper doesn't know are filled and named by the first extension
// that claims them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "com_client.h"
#include "host/geodatabase/model/builder.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/mapper.h"
#include "varnholt/support.h"

namespace tald::test {
namespace {

constexpr HRESULT kPlanted = static_cast<HRESULT>(0x80041234);

// The mapper maps from the datasets with the full properties, from the names without.
ComPtr<IDEBrowseOptions> Children(bool by_dataset) {
  ComPtr<IDEBrowseOptions> options = Create<IDEBrowseOptions>(CLSID_DEBrowseOptions);
  options->put_ExpandType(taldDEExpandChildren);
  options->put_RetrieveFullProperties(by_dataset ? VARIANT_TRUE : VARIANT_FALSE);
  return options;
}

// The names of an element's children, in order.
std::u16string ChildNames(IDataElement* element) {
  std::u16string names;
  ComPtr<IArray> children;
  EXPECT_EQ(element->get_Children(children.put()), S_OK);
  LONG count = 0;
  if (children) children->get_Count(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> child;
    children->get_Element(i, child.put());
    BString name;
    QueryOf<IDataElement>(child.get())->get_Name(&name);
    names += (names.empty() ? u"" : u" ") + name.str();
  }
  return names;
}

// A town whose meters are kept by the "metering" extension and whose vault by the excluded "vault" extension,
// neither by the workspace itself. The metering extension claims the text-file kind, the vault network datasets.
gdb::WorkspaceBuilder TownWithExtensions() {
  gdb::WorkspaceBuilder town;
  town.Table(u"inspections");
  gdb::Dataset& meters = town.Table(u"meters");
  gdb::Dataset& vault = town.Table(u"vault");
  auto& top = town.model().top;
  top.erase(std::remove_if(top.begin(), top.end(), [&](gdb::Dataset* d) { return d == &meters || d == &vault; }),
            top.end());
  town.model().extensions.push_back(
      {u"vault", u"{3E1F6D0B-7C4A-4C9B-9F0E-2B6A1C8D5E40}", {taldDTNetworkDataset}, {&vault}, true});
  town.model().extensions.push_back(
      {u"metering", u"{5B2C7E1A-0D3F-4A8B-8C6D-9E4F2A1B3C57}", {taldDTText}, {&meters}, false});
  return town;
}

// The town's "inspections" table, opened.
ComPtr<GdbDataset> Inspections(IUnknown* workspace) {
  ComPtr<IUnknown> table;
  EXPECT_EQ(QueryOf<GdbDatasetOpener>(workspace)->OpenDataset(taldDTTable, BString(u"inspections").get(), table.put()),
            S_OK);
  return QueryOf<GdbDataset>(table.get());
}

// The element of a text file, a kind that only extensions name.
ComPtr<IDataElement> TextFileElement(IWorkspaceDataElementsImpl2* mapper) {
  ComPtr<IDataElement> element;
  EXPECT_EQ(mapper->CreateDataElement(taldDTTable, element.put()), S_OK);
  EXPECT_EQ(element.Query<IDEDataset>()->put_DatasetType(taldDTText), S_OK);
  element->put_Name(BString(u"readings.txt").get());
  element->put_CatalogPath(BString(u"/readings.txt").get());
  return element;
}

TEST(MapperExtensions, KeptDatasetsFollowTheWorkspacesOwnAndExcludedOnesAreLeftOut) {
  gdb::WorkspaceBuilder town = TownWithExtensions();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);

  for (const bool by_dataset : {true, false}) {
    SCOPED_TRACE(by_dataset ? "by dataset" : "by name");
    ComPtr<IDataElement> tree;
    ASSERT_EQ(mapper->MapWorkspace(workspace.get(), Children(by_dataset).get(), tree.put()), S_OK);
    EXPECT_EQ(ChildNames(tree.get()), u"inspections meters");

    // An extension that fails to hand out what it keeps fails the expansion; the next call maps again.
    town.model().faults.FailCall(
        by_dataset ? u"ExtensionDatasetContainer.get_Datasets" : u"ExtensionDatasetContainer.get_DatasetNames",
        kPlanted, 0, u"metering");
    ComPtr<IDataElement> failed;
    EXPECT_EQ(mapper->MapWorkspace(workspace.get(), Children(by_dataset).get(), failed.put()), kPlanted);
    town.model().faults.Clear();
    ComPtr<IDataElement> again;
    ASSERT_EQ(mapper->MapWorkspace(workspace.get(), Children(by_dataset).get(), again.put()), S_OK);
    EXPECT_EQ(ChildNames(again.get()), u"inspections meters");
  }
}

TEST(MapperExtensions, TheFirstExtensionClaimingAKindFillsAndNamesIt) {
  gdb::WorkspaceBuilder town = TownWithExtensions();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<GdbDataset> dataset = Inspections(workspace.get());
  ComPtr<IDataElement> element;
  ASSERT_EQ(mapper->CreateDataElement(taldDTTable, element.put()), S_OK);

  // Filling: only the metering extension claims text files, so its fill is the answer.
  town.model().faults.FailCall(u"DataElementProvider.RetrieveFullProperties", kPlanted, 0, u"metering");
  EXPECT_EQ(mapper->RetrieveFullPropertiesByType(taldDTText, dataset.get(), element.get()), kPlanted);
  town.model().faults.Clear();
  town.model().faults.FailCall(u"DataElementProvider.RetrieveFullProperties", kPlanted, 0, u"vault");
  EXPECT_EQ(mapper->RetrieveFullPropertiesByType(taldDTText, dataset.get(), element.get()), S_OK);
  EXPECT_EQ(mapper->RetrieveFullPropertiesByType(taldDTNetworkDataset, dataset.get(), element.get()), kPlanted);
  // A kind nobody claims: the answer of the last question asked.
  town.model().faults.Clear();
  EXPECT_EQ(mapper->RetrieveFullPropertiesByType(taldDTPlanarGraph, dataset.get(), element.get()), S_OK);
  town.model().faults.FailCall(u"DataElementProvider.SupportsDatasetType", kPlanted, 2);
  EXPECT_EQ(mapper->RetrieveFullPropertiesByType(taldDTPlanarGraph, dataset.get(), element.get()), kPlanted);
  town.model().faults.Clear();

  // Naming: the claiming extension builds the name (ours builds none); a kind nobody claims has no name, and a
  // workspace without extensions can't name it at all.
  ComPtr<IName> name;
  ComPtr<IDataElement> text_element = TextFileElement(mapper.get());
  EXPECT_EQ(mapper->MakeDatasetName(workspace.get(), text_element.get(), name.put()), E_NOTIMPL);
  EXPECT_FALSE(name);
  town.model().extensions.erase(town.model().extensions.begin() + 1);
  EXPECT_EQ(mapper->MakeDatasetName(workspace.get(), text_element.get(), name.put()), E_FAIL);
  town.model().faults.Withhold(iid_of<WorkspaceExtensionManager>);
  EXPECT_EQ(mapper->MakeDatasetName(workspace.get(), text_element.get(), name.put()), E_UNEXPECTED);
}

// A town whose manager lists three extensions: the excluded "vault", then "metering" and "archive", which both claim
// text files and network datasets and keep a table each.
gdb::WorkspaceBuilder TownWithClaimingExtensions() {
  gdb::WorkspaceBuilder town;
  gdb::Dataset& inspections = town.Table(u"inspections");
  gdb::Dataset& vault = town.Table(u"vault");
  gdb::Dataset& meters = town.Table(u"meters");
  gdb::Dataset& archive = town.Table(u"archive");
  town.model().top = {&inspections};
  town.model().extensions.push_back({u"vault", u"{3E1F6D0B-7C4A-4C9B-9F0E-2B6A1C8D5E40}", {}, {&vault}, true});
  for (auto [name, kept] : {std::pair{u"metering", &meters}, std::pair{u"archive", &archive}}) {
    town.model().extensions.push_back({name, u"", {taldDTText, taldDTNetworkDataset}, {kept}, false});
  }
  return town;
}

// The extensions the manager handed out since the plan was last cleared, in order.
std::u16string Fetched(gdb::WorkspaceBuilder& town) {
  std::u16string names;
  for (const std::u16string& name : town.model().faults.ObjectsOf(u"WorkspaceExtensionManager.get_Extension")) {
    names += (names.empty() ? u"" : u" ") + name;
  }
  return names;
}

// A manager may load its extensions only when asked for one: each walk fetches them one at a time and no further
// than it goes. The first that claims a kind fills or names it; a child expansion that fails on an extension's
// datasets ends there.
TEST(MapperExtensions, EachWalkFetchesTheExtensionsOnlyAsFarAsItGoes) {
  gdb::WorkspaceBuilder town = TownWithClaimingExtensions();
  ComPtr<IUnknown> workspace = town.Open();
  auto mapper = Create<IWorkspaceDataElementsImpl2>(CLSID_DEMapper);
  ComPtr<GdbDataset> dataset = Inspections(workspace.get());
  ComPtr<IDataElement> element = TextFileElement(mapper.get());
  gdb::CatalogItem facts;
  facts.name = u"streets_nd";
  facts.catalog_path = u"/ND=streets_nd";
  facts.catalog_type = "{C10648E4-53F0-4724-8CC5-B3E168662075}"_guid;  // a network dataset
  ComPtr<GdbCatalogItem> item = QueryOf<GdbCatalogItem>(gdb::MakeCatalogItem(facts).get());

  const auto map_workspace = [&](bool by_dataset) {
    ComPtr<IDataElement> tree;
    const HRESULT hr = mapper->MapWorkspace(workspace.get(), Children(by_dataset).get(), tree.put());
    if (hr == S_OK) {
      EXPECT_EQ(ChildNames(tree.get()), u"inspections meters archive");
    }
    return hr;
  };
  const struct {
    const char* walk;
    const char16_t* failing_call;  // planted on "metering"
    std::function<HRESULT()> run;
    HRESULT result;
    const char16_t* fetched;
  } cases[] = {
      {"fill a claimed kind", nullptr,
       [&] { return mapper->RetrieveFullPropertiesByType(taldDTText, dataset.get(), element.get()); }, S_OK,
       u"vault metering"},
      {"fill a kind nobody claims", nullptr,
       [&] { return mapper->RetrieveFullPropertiesByType(taldDTPlanarGraph, dataset.get(), element.get()); }, S_OK,
       u"vault metering archive"},
      {"name an element", nullptr,  // the model's extensions build no names
       [&] {
         ComPtr<IName> name;
         return mapper->MakeDatasetName(workspace.get(), element.get(), name.put());
       },
       E_NOTIMPL, u"vault metering"},
      {"name a new catalog item", nullptr,  // the claiming extension builds no names from items
       [&] {
         ComPtr<IName> name;
         return mapper->MakeDatasetNameInWorkspace(workspace.get(), item.get(), name.put());
       },
       E_UNEXPECTED, u"vault metering"},
      {"expand a live workspace", nullptr, [&] { return map_workspace(true); }, S_OK, u"vault metering archive"},
      {"expand a live workspace, failing", u"ExtensionDatasetContainer.get_Datasets",
       [&] { return map_workspace(true); }, kPlanted, u"vault metering"},
      {"expand a workspace name", nullptr, [&] { return map_workspace(false); }, S_OK, u"vault metering archive"},
      {"expand a workspace name, failing", u"ExtensionDatasetContainer.get_DatasetNames",
       [&] { return map_workspace(false); }, kPlanted, u"vault metering"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.walk);
    town.model().faults.Clear();
    if (c.failing_call) town.model().faults.FailCall(c.failing_call, kPlanted, 0, u"metering");
    EXPECT_EQ(c.run(), c.result);
    EXPECT_EQ(Fetched(town), c.fetched);
  }
  town.model().faults.Clear();
}

}  // namespace
}  // namespace tald::test
