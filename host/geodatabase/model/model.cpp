#include "host/geodatabase/model/model.h"

namespace tald::gdb {

Dataset* Workspace::Find(std::u16string_view name) {
  for (Dataset& dataset : datasets) {
    if (dataset.name == name) return &dataset;
  }
  return nullptr;
}

Dataset* Workspace::Find(std::u16string_view name, taldDatasetType type) {
  for (Dataset& dataset : datasets) {
    if (dataset.type == type && dataset.name == name) return &dataset;
  }
  return nullptr;
}

const Domain* Workspace::FindDomain(std::u16string_view name) const {
  for (const Domain& domain : domains) {
    if (domain.name == name) return &domain;
  }
  return nullptr;
}

}  // namespace tald::gdb
