// Builds an in-memory workspace and hands out its COM object.
//
//   gdb::WorkspaceBuilder town;
//   auto& water = town.FeatureDataset(u"water");
//   auto& mains = town.FeatureClass(u"mains", &water);
//   mains.table.alias = u"Water mains";
//   town.model().faults.FailCall(u"GdbDataset.get_Name", E_FAIL);
//   ComPtr<IUnknown> workspace = town.Open();
//
// The builder and every object it hands out share the one model; a change to the model shows at the next call.
#pragma once

#include <memory>
#include <vector>
#include <string_view>

#include "host/geodatabase/model/model.h"
#include "kvcore/com_ptr.h"

namespace tald::gdb {

class WorkspaceBuilder {
 public:
  explicit WorkspaceBuilder(Text path = u"C:/data/town.gdb");
  explicit WorkspaceBuilder(std::shared_ptr<Workspace> model) : model_(std::move(model)) {}

  Workspace& model() { return *model_; }
  const std::shared_ptr<Workspace>& shared() const { return model_; }

  // A dataset of any kind, inside `parent` (a feature dataset, or the raster dataset of a band) or at the top.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  Dataset& Add(taldDatasetType type, Text name, Dataset* parent = nullptr);

  Dataset& FeatureDataset(Text name);
  // With an object id field and a shape field of the given type.
  Dataset& FeatureClass(Text name, Dataset* feature_dataset = nullptr, taldGeometryType shape = taldGeometryPolyline);
  Dataset& Table(Text name);
  Dataset& RelationshipClass(Text name, Text origin, Text destination, Dataset* feature_dataset = nullptr);
  // The classes take part in it with the default weights and ranks.
  Dataset& Topology(Text name, Dataset& feature_dataset, std::initializer_list<Text> classes);
  Dataset& GeometricNetwork(Text name, Dataset& feature_dataset, std::initializer_list<Text> classes);
  // A raster dataset with bands named Band_1 to Band_<bands>.
  Dataset& RasterDataset(Text name, int bands);
  Dataset& RasterCatalog(Text name);
  Domain& CodedDomain(Text name, taldFieldType type, Pairs codes);
  Domain& RangeDomain(Text name, taldFieldType type, double min, double max);

  // The workspace object (answers GdbWorkspace, GdbDataset and the rest); null only when memory runs out.
  ComPtr<IUnknown> Open() const;

 private:
  std::shared_ptr<Workspace> model_;
};

// An item of the catalog that is to become a dataset of a workspace: what a client hands over to have its
// name made. Values and texts mean what the item's kind makes of them.
struct CatalogItem {
  Text name;
  Text catalog_path;
  GUID catalog_type{};
  int32_t value1 = 0;
  int32_t value2 = 0;
  Text text1;
  Text text2;
  ComPtr<IUnknown> element;  // its data element, if it has one
  // The value and text slots (14 to 17) that answer E_FAIL, for an item that can't tell them.
  std::vector<int> failing_slots;
};

// The item as a COM object (answers GdbCatalogItem).
ComPtr<IUnknown> MakeCatalogItem(CatalogItem item);

// The workspace object of a model.
ComPtr<IUnknown> OpenWorkspace(const std::shared_ptr<Workspace>& model);

// Reads a workspace from its JSON schema document (see the sample in examples/). On failure the answer is
// E_INVALIDARG and `error` tells why.
HRESULT ReadWorkspace(std::string_view json, std::shared_ptr<Workspace>* model, std::u16string* error);

}  // namespace tald::gdb
