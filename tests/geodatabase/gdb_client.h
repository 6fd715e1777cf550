// What the geodatabase tests share: a town built with the builder, and small readers that turn what a client
// gets through COM into plain text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com_client.h"
#include "host/geodatabase/model/builder.h"
#include "kvcore/bstring.h"
#include "kvcore/com_ptr.h"
#include "varnholt/collections.h"
#include "varnholt/geodatabase.h"

namespace tald::test {

// The texts of the tests are ASCII; this keeps failures readable.
inline std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }
inline std::string Narrow(const BString& text) { return Narrow(text.view()); }
inline std::string Narrow(const char16_t* text) { return Narrow(std::u16string_view(text)); }

// A small town: a feature dataset with two feature classes, their topology and network, a table related to
// one of them, a raster dataset with two bands and a raster catalog.
inline gdb::WorkspaceBuilder SmallTown() {
  gdb::WorkspaceBuilder town(u"C:/data/town.gdb");
  town.model().connection = {{u"DATABASE", u"C:/data/town.gdb"}, {u"Version", u"dbo.main"}};
  auto& water = town.FeatureDataset(u"water");
  auto& mains = town.FeatureClass(u"mains", &water);
  mains.feature.feature_type = taldFTSimpleEdge;
  town.FeatureClass(u"valves", &water, taldGeometryPoint).feature.feature_type = taldFTSimpleJunction;
  town.Topology(u"water_topology", water, {u"mains"});
  auto& network = town.GeometricNetwork(u"water_net", water, {u"mains", u"valves"});
  network.network.orphan_junction_class = u"valves";
  network.network.weights = {{.name = u"Length", .id = 1, .associations = {{u"mains", u"Shape_Length"}}}};
  town.Table(u"inspections");
  town.RelationshipClass(u"mains_inspections", u"mains", u"inspections");
  town.RasterDataset(u"elevation", 2);
  town.RasterCatalog(u"orthophotos");
  return town;
}

template <class I>
ComPtr<I> As(const ComPtr<IUnknown>& object) {
  return object.Query<I>();
}

inline std::string NameOf(GdbDataset* dataset) {
  BString name;
  if (!dataset || FAILED(dataset->get_Name(&name))) return "?";
  return Narrow(name);
}

inline std::string NameOf(GdbDatasetName* name) {
  BString text;
  if (!name || FAILED(name->get_Name(&text))) return "?";
  return Narrow(text);
}

// Every dataset under `dataset`, one line each: depth, type code and name, in the order of the subsets.
inline void WalkDatasets(GdbDataset* dataset, int depth, std::string& out) {
  taldDatasetType type{};
  ASSERT_EQ(dataset->get_Type(&type), S_OK);
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + std::to_string(type) + " " + NameOf(dataset) + "\n";
  ComPtr<GdbEnumDataset> subsets;
  ASSERT_EQ(dataset->get_Subsets(subsets.put()), S_OK);
  ASSERT_EQ(subsets->Reset(), S_OK);
  ComPtr<GdbDataset> child;
  while (subsets->Next(child.put()) == S_OK) WalkDatasets(child.get(), depth + 1, out);
}

// A dataset of the workspace by its name, through COM; null when there is none.
inline ComPtr<IUnknown> OpenDataset(const ComPtr<IUnknown>& workspace, std::u16string_view name) {
  ComPtr<IUnknown> dataset;
  As<GdbDatasetOpener>(workspace)->OpenDataset(taldDTAny, BString(name).get(), dataset.put());
  return dataset;
}

}  // namespace tald::test
