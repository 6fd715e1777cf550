/*
 * Keeps the workspace's name lookups quick by building hash maps in one pass over the datasets.
 * The map lookups go through Index(), which rebuilds when the dataset count has changed; a change
 * that keeps the count goes unnoticed until Reindex is called. FindDomain stays outside this and
 * scans the domains.
 */
#include "host/geodatabase/model/model.h"

namespace tald::gdb {

void Workspace::Reindex() const {
  NameIndex fresh;
  for (const Dataset& dataset : datasets) {
    // The maps keep plain pointers into the deque, which stay valid because appending to a deque
    // does not move its elements.
    Dataset* self = const_cast<Dataset*>(&dataset);
    fresh.by_name[dataset.name].push_back(self);
    if (dataset.type == taldDTTopology) {
      // try_emplace keeps the first entry, so a class listed in two topologies belongs to the one
      // made earlier.
      for (const TopologyClass& member : dataset.topology.classes) fresh.topology_of.try_emplace(member.name, self);
    }
    if (dataset.type == taldDTGeometricNetwork) {
      for (const NetworkClass& member : dataset.network.classes) fresh.network_of.try_emplace(member.name, self);
    }
    if (dataset.type == taldDTRelationshipClass) {
      fresh.relationships_of[dataset.relationship.origin].push_back(self);
      // A class related to itself is entered once, not twice.
      if (dataset.relationship.destination != dataset.relationship.origin) {
        fresh.relationships_of[dataset.relationship.destination].push_back(self);
      }
    }
  }
  fresh.indexed = datasets.size();
  // Frees the vectors that RelationshipsOf returned by reference; none may be kept across a
  // rebuild.
  index_ = std::move(fresh);
}

const Workspace::NameIndex& Workspace::Index() const {
  if (index_.indexed != datasets.size()) Reindex();
  return index_;
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
Dataset* Workspace::Find(std::u16string_view name) const {
  const auto& by_name = Index().by_name;
  const auto found = by_name.find(Text(name));
  // Datasets may share a name; the earliest made wins.
  return found == by_name.end() ? nullptr : found->second.front();
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
Dataset* Workspace::Find(std::u16string_view name, taldDatasetType type) const {
  const auto& by_name = Index().by_name;
  const auto found = by_name.find(Text(name));
  if (found == by_name.end()) return nullptr;
  for (Dataset* dataset : found->second) {
    if (dataset->type == type) return dataset;
  }
  return nullptr;
}

Dataset* Workspace::ControllerOf(std::u16string_view member, taldDatasetType kind) const {
  const auto& map = kind == taldDTTopology ? Index().topology_of : Index().network_of;
  const auto found = map.find(Text(member));
  return found == map.end() ? nullptr : found->second;
}

const std::vector<Dataset*>& Workspace::RelationshipsOf(std::u16string_view name) const {
  static const std::vector<Dataset*> kNone;
  const auto& map = Index().relationships_of;
  const auto found = map.find(Text(name));
  return found == map.end() ? kNone : found->second;
}

const Domain* Workspace::FindDomain(std::u16string_view name) const {
  for (const Domain& domain : domains) {
    if (domain.name == name) return &domain;
  }
  return nullptr;
}

}  // namespace tald::gdb
