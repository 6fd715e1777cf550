#include "host/geodatabase/model/builder.h"

namespace tald::gdb {

namespace {

Field OidField(const Text& name) { return {.name = name, .type = taldFieldTypeOID, .nullable = false}; }

Field ShapeField(const Text& name) { return {.name = name, .type = taldFieldTypeGeometry}; }

}  // namespace

WorkspaceBuilder::WorkspaceBuilder(Text path) : model_(std::make_shared<Workspace>()) {
  model_->path = std::move(path);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
Dataset& WorkspaceBuilder::Add(taldDatasetType type, Text name, Dataset* parent) {
  Dataset& dataset = model_->datasets.emplace_back();
  dataset.type = type;
  dataset.name = std::move(name);
  dataset.id = static_cast<int32_t>(model_->datasets.size());
  dataset.parent = parent;
  dataset.table.object_class_id = dataset.id;
  (parent ? parent->children : model_->top).push_back(&dataset);
  return dataset;
}

Dataset& WorkspaceBuilder::FeatureDataset(Text name) {
  Dataset& dataset = Add(taldDTFeatureDataset, std::move(name));
  dataset.spatial_reference = 2056;
  dataset.extent = Extent{2600000, 1200000, 2601000, 1201000};
  return dataset;
}

Dataset& WorkspaceBuilder::FeatureClass(Text name, Dataset* feature_dataset, taldGeometryType shape) {
  Dataset& dataset = Add(taldDTFeatureClass, std::move(name), feature_dataset);
  dataset.feature.shape_type = shape;
  dataset.spatial_reference = 2056;
  dataset.extent = Extent{2600000, 1200000, 2601000, 1201000};
  dataset.table.fields = {OidField(dataset.table.oid_field), ShapeField(dataset.feature.shape_field)};
  dataset.table.indexes = {{.name = u"FDO_OBJECTID", .fields = {dataset.table.oid_field}, .unique = true},
                           {.name = u"FDO_Shape", .fields = {dataset.feature.shape_field}}};
  if (shape == taldGeometryPolyline) dataset.feature.length_field = u"Shape_Length";
  if (shape == taldGeometryPolygon) {
    dataset.feature.area_field = u"Shape_Area";
    dataset.feature.length_field = u"Shape_Length";
  }
  for (const Text* extra : {&dataset.feature.area_field, &dataset.feature.length_field}) {
    if (!extra->empty()) dataset.table.fields.push_back({.name = *extra, .type = taldFieldTypeDouble});
  }
  return dataset;
}

Dataset& WorkspaceBuilder::Table(Text name) {
  Dataset& dataset = Add(taldDTTable, std::move(name));
  dataset.table.fields = {OidField(dataset.table.oid_field)};
  dataset.table.indexes = {{.name = u"FDO_OBJECTID", .fields = {dataset.table.oid_field}, .unique = true}};
  return dataset;
}

Dataset& WorkspaceBuilder::RelationshipClass(Text name, Text origin, Text destination, Dataset* feature_dataset) {
  Dataset& dataset = Add(taldDTRelationshipClass, std::move(name), feature_dataset);
  dataset.table.has_oid = false;
  dataset.table.oid_field.clear();
  RelationshipPart& rel = dataset.relationship;
  rel.origin = std::move(origin);
  rel.destination = std::move(destination);
  rel.origin_primary_key = u"OBJECTID";
  rel.origin_foreign_key = rel.origin + u"_ID";
  rel.forward_label = rel.destination;
  rel.backward_label = rel.origin;
  return dataset;
}

Dataset& WorkspaceBuilder::Topology(Text name, Dataset& feature_dataset, std::initializer_list<Text> classes) {
  Dataset& dataset = Add(taldDTTopology, std::move(name), &feature_dataset);
  dataset.spatial_reference = feature_dataset.spatial_reference;
  dataset.extent = feature_dataset.extent;
  for (const Text& member : classes) dataset.topology.classes.push_back({.name = member});
  return dataset;
}

Dataset& WorkspaceBuilder::GeometricNetwork(Text name, Dataset& feature_dataset, std::initializer_list<Text> classes) {
  Dataset& dataset = Add(taldDTGeometricNetwork, std::move(name), &feature_dataset);
  dataset.spatial_reference = feature_dataset.spatial_reference;
  dataset.extent = feature_dataset.extent;
  for (const Text& member : classes) dataset.network.classes.push_back({.name = member});
  return dataset;
}

Dataset& WorkspaceBuilder::RasterDataset(Text name, int bands) {
  Dataset& dataset = Add(taldDTRasterDataset, std::move(name));
  dataset.spatial_reference = 2056;
  dataset.extent = Extent{2600000, 1200000, 2601000, 1201000};
  for (int band = 1; band <= bands; ++band) {
    std::string number = std::to_string(band);
    Add(taldDTRasterBand, u"Band_" + Text(number.begin(), number.end()), &dataset);
  }
  return dataset;
}

Dataset& WorkspaceBuilder::RasterCatalog(Text name) {
  Dataset& dataset = Add(taldDTRasterCatalog, std::move(name));
  dataset.spatial_reference = 2056;
  dataset.extent = Extent{2600000, 1200000, 2601000, 1201000};
  dataset.feature.shape_type = taldGeometryPolygon;
  dataset.feature.area_field = u"Shape_Area";
  dataset.feature.length_field = u"Shape_Length";
  dataset.table.raster_field = u"Raster";
  dataset.table.fields = {OidField(dataset.table.oid_field),
                          ShapeField(dataset.feature.shape_field),
                          {.name = u"Raster", .type = taldFieldTypeRaster},
                          {.name = u"Name", .type = taldFieldTypeString, .length = 255},
                          {.name = u"Shape_Area", .type = taldFieldTypeDouble},
                          {.name = u"Shape_Length", .type = taldFieldTypeDouble}};
  return dataset;
}

Domain& WorkspaceBuilder::CodedDomain(Text name, taldFieldType type, Pairs codes) {
  return model_->domains.emplace_back(Domain{.name = std::move(name), .field_type = type, .codes = std::move(codes)});
}

Domain& WorkspaceBuilder::RangeDomain(Text name, taldFieldType type, double min, double max) {
  return model_->domains.emplace_back(Domain{.name = std::move(name), .field_type = type, .min = min, .max = max});
}

ComPtr<IUnknown> WorkspaceBuilder::Open() const { return OpenWorkspace(model_); }

}  // namespace tald::gdb
