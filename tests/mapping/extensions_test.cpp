// DEMapper and a workspace's extensions: the datasets an extension keeps become children after the workspace's
// own, an excluded extension's don't; kinds the mapper doesn't know are filled and named by the first extension
// that claims them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
  ComPtr<IUnknown> inspections;
  ASSERT_EQ(QueryOf<GdbDatasetOpener>(workspace.get())
                ->OpenDataset(taldDTTable, BString(u"inspections").get(), inspections.put()),
            S_OK);
  ComPtr<IDataElement> element;
  ASSERT_EQ(mapper->CreateDataElement(taldDTTable, element.put()), S_OK);
  auto dataset = QueryOf<GdbDataset>(inspections.get());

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
  ComPtr<IDataElement> text_element;
  ASSERT_EQ(mapper->CreateDataElement(taldDTTable, text_element.put()), S_OK);
  ASSERT_EQ(text_element.Query<IDEDataset>()->put_DatasetType(taldDTText), S_OK);
  text_element->put_Name(BString(u"readings.txt").get());
  text_element->put_CatalogPath(BString(u"/readings.txt").get());
  EXPECT_EQ(mapper->MakeDatasetName(workspace.get(), text_element.get(), name.put()), E_NOTIMPL);
  EXPECT_FALSE(name);
  town.model().extensions.erase(town.model().extensions.begin() + 1);
  EXPECT_EQ(mapper->MakeDatasetName(workspace.get(), text_element.get(), name.put()), E_FAIL);
  town.model().faults.Withhold(iid_of<WorkspaceExtensionManager>);
  EXPECT_EQ(mapper->MakeDatasetName(workspace.get(), text_element.get(), name.put()), E_UNEXPECTED);
}

}  // namespace
}  // namespace tald::test
