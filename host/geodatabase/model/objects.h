// The objects a view hands out that are not views of its own: the host's fields, indexes, domains, rules and
// weights, made by class identifier and filled from the model; and the small views of workspace extensions and
// logical networks.
#pragma once

#include "host/geodatabase/model/view_support.h"
#include "varnholt/geodatabase.h"

namespace tald::gdb {

HRESULT MakeField(const Field& field, ComPtr<IField>& out);
HRESULT MakeFields(const std::vector<Field>& fields, ComPtr<IFields>& out);
HRESULT MakeIndexes(const ObjectClass& table, ComPtr<IIndexes>& out);
HRESULT MakeDomain(const Domain& domain, ComPtr<IUnknown>& out);

// The rules of a relationship class, a geometric network or a topology, by the kind of dataset they belong to.
HRESULT MakeRule(taldDatasetType owner, const Text& rule, ComPtr<IUnknown>& out);
// The module's attribute rule, by name.
HRESULT MakeAttributeRule(const Text& name, ComPtr<IUnknown>& out);
HRESULT MakeWeight(const Weight& weight, ComPtr<IUnknown>& out);
HRESULT MakeWeightAssociation(const Weight& weight, const WeightAssociation& association, ComPtr<IUnknown>& out);

ComPtr<IUnknown> MakeExtensionView(const std::shared_ptr<Workspace>& workspace, Extension* extension);
// Null for a network without a logical network.
ComPtr<IUnknown> MakeLogicalNetworkView(const std::shared_ptr<Workspace>& workspace, Dataset* network);

}  // namespace tald::gdb
