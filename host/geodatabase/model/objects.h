// The objects a view hands out that are not views of its own: the host's fields, indexes, domains, rules and
// weights, made by class identifier and filled from the model; and the small views of workspace extensions and
// logical networks.
#pragma once

#include "host/geodatabase/model/view_support.h"
#include "kvcore/variant.h"
#include "varnholt/geodatabase.h"

namespace tald::gdb {

// A value given as text in the type its field keeps: numbers for the types that count, text otherwise.
Variant TypedValue(taldFieldType type, const Text& text);

HRESULT MakeField(const Workspace& workspace, const Field& field, ComPtr<IField>& out);
HRESULT MakeFields(const Workspace& workspace, const std::vector<Field>& fields, ComPtr<IFields>& out);
HRESULT MakeIndexes(const Workspace& workspace, const ObjectClass& table, ComPtr<IIndexes>& out);
HRESULT MakeDomain(const Domain& domain, ComPtr<IUnknown>& out);
// The domain the workspace has by that name; null when it has none.
HRESULT MakeDomain(const Workspace& workspace, const Text& name, ComPtr<IDomain>& out);

// The rules of a relationship class, a geometric network and a topology; classes are known by their object
// class ids, which the workspace finds by name (0 for a name it does not have).
HRESULT MakeRule(const Workspace& workspace, const Dataset& owner, const RelationshipRule& rule, ComPtr<IUnknown>& out);
HRESULT MakeRule(const Workspace& workspace, const Dataset& owner, const ConnectivityRule& rule, ComPtr<IUnknown>& out);
HRESULT MakeRule(const Workspace& workspace, const Dataset& owner, const TopologyRule& rule, ComPtr<IUnknown>& out);
// The module's attribute rule, by name.
HRESULT MakeAttributeRule(const Text& name, ComPtr<IUnknown>& out);
HRESULT MakeWeight(const Weight& weight, ComPtr<IUnknown>& out);
HRESULT MakeWeightAssociation(const Weight& weight, const WeightAssociation& association, ComPtr<IUnknown>& out);

ComPtr<IUnknown> MakeExtensionView(const std::shared_ptr<Workspace>& workspace, Extension* extension);
// Null for a network without a logical network.
ComPtr<IUnknown> MakeLogicalNetworkView(const std::shared_ptr<Workspace>& workspace, Dataset* network);

}  // namespace tald::gdb
