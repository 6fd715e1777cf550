#include "host/geodatabase/model/objects.h"

#include <algorithm>

#include "host/geodatabase/model/enumerations.h"
#include "host/geodatabase/model/views.h"
#include "kvcore/create.h"
#include "kvcore/variant.h"
#include "varnholt/classes.h"
#include "varnholt/host_classes.h"
#include "varnholt/schema.h"

namespace tald::gdb {

HRESULT MakePropertySet(const Pairs& pairs, ComPtr<IPropertySet>& out) {
  ComPtr<IPropertySet> set;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_PropertySet, set));
  for (const auto& [name, value] : pairs) {
    Variant text{std::u16string_view(value)};
    RETURN_IF_FAILED(set->SetProperty(BString(name).get(), text.get()));
  }
  out = std::move(set);
  return S_OK;
}

HRESULT MakeEnvelope(const Extent* extent, ComPtr<IEnvelope>& out) {
  ComPtr<IEnvelope> envelope;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_Envelope, envelope));
  if (extent) RETURN_IF_FAILED(envelope->PutCoords(extent->xmin, extent->ymin, extent->xmax, extent->ymax));
  out = std::move(envelope);
  return S_OK;
}

HRESULT MakeSpatialReference(int32_t code, ComPtr<ISpatialReference>& out) {
  ComPtr<ISpatialReference> reference;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_SpatialReference, reference));
  RETURN_IF_FAILED(reference->put_FactoryCode(code));
  out = std::move(reference);
  return S_OK;
}

// ---- The host's geodatabase objects -------------------------------------------------------------------------

HRESULT MakeField(const Field&, ComPtr<IField>&) { return E_NOTIMPL; }

HRESULT MakeFields(const std::vector<Field>&, ComPtr<IFields>&) { return E_NOTIMPL; }

HRESULT MakeIndexes(const ObjectClass&, ComPtr<IIndexes>&) { return E_NOTIMPL; }

HRESULT MakeDomain(const Domain&, ComPtr<IUnknown>&) { return E_NOTIMPL; }

HRESULT MakeRule(taldDatasetType, const Text&, ComPtr<IUnknown>&) { return E_NOTIMPL; }

HRESULT MakeAttributeRule(const Text& name, ComPtr<IUnknown>& out) {
  ComPtr<IGPAttributeRule> rule;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_GPAttributeRule, rule));
  RETURN_IF_FAILED(rule->put_Name(BString(name).get()));
  return rule.QueryTo(out.put());
}

HRESULT MakeWeight(const Weight&, ComPtr<IUnknown>&) { return E_NOTIMPL; }

HRESULT MakeWeightAssociation(const Weight&, const WeightAssociation&, ComPtr<IUnknown>&) { return E_NOTIMPL; }

// ---- Workspace extensions -----------------------------------------------------------------------------------

namespace {

class ExtensionView : public ModelView,
                      public DataElementProvider,
                      public ExtensionDatasetContainer,
                      public ExcludedExtension {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryWorkspaceExtension";
  using Interfaces = Answers<DataElementProvider, ExtensionDatasetContainer, ExcludedExtension>;

  ExtensionView(std::shared_ptr<Workspace> workspace, Extension* extension)
      : ModelView(std::move(workspace), extension->name), extension_(extension) {}

  HRESULT ScreenInterface(REFIID riid, void** out) {
    if (IsEqualGUID(riid, iid_of<ExcludedExtension>) && !extension_->excluded) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return ModelView::ScreenInterface(riid, out);
  }

  // DataElementProvider: the extension claims its kinds; it builds no elements of its own.
  HRESULT STDMETHODCALLTYPE CreateDataElement(taldDatasetType, IDataElement**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RetrieveFullProperties(taldDatasetType, IUnknown*, IDataElement*) override {
    return Serve(u"DataElementProvider.RetrieveFullProperties", [] { return S_OK; });
  }
  HRESULT STDMETHODCALLTYPE SupportsDatasetType(taldDatasetType type, VARIANT_BOOL* supports) override {
    return Serve(u"DataElementProvider.SupportsDatasetType", [&] {
      const auto& kinds = extension_->handles;
      return Put(Bool(std::find(kinds.begin(), kinds.end(), type) != kinds.end()), supports);
    });
  }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE MakeDatasetName(IDataElement*, IName**) override { return E_NOTIMPL; }

  // ExtensionDatasetContainer
  HRESULT STDMETHODCALLTYPE get_DatasetNames(LONG, GdbEnumDatasetName** names) override {
    return Serve(u"ExtensionDatasetContainer.get_DatasetNames", [&] {
      std::vector<ComPtr<IUnknown>> items;
      for (Dataset* dataset : extension_->datasets) items.push_back(MakeDatasetNameView(workspace_, dataset));
      return MakeEnumeration<GdbEnumDatasetName>(workspace_, object_, std::move(items), names);
    });
  }
  HRESULT STDMETHODCALLTYPE get_Datasets(LONG, GdbEnumDataset** datasets) override {
    return Serve(u"ExtensionDatasetContainer.get_Datasets", [&] {
      std::vector<ComPtr<IUnknown>> items;
      for (Dataset* dataset : extension_->datasets) items.push_back(MakeDatasetView(workspace_, dataset));
      return MakeEnumeration<GdbEnumDataset>(workspace_, object_, std::move(items), datasets);
    });
  }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QualifyDataElement(IDataElement*) override {
    return Serve(u"ExtensionDatasetContainer.QualifyDataElement", [] { return S_OK; });
  }
  HRESULT STDMETHODCALLTYPE UnqualifyDataElement(IDataElement*) override {
    return Serve(u"ExtensionDatasetContainer.UnqualifyDataElement", [] { return S_OK; });
  }

 private:
  Extension* extension_;
};

// The schema of a geometric network's logical network: its weights and the fields of its classes, which are
// known by their object class ids.
class LogicalNetworkView : public ModelView, public GdbLogicalNetworkSchema, public GdbLogicalNetworkIdentity {
 public:
  static constexpr const char16_t* kClassName = u"InMemoryLogicalNetwork";
  using Interfaces = Answers<GdbLogicalNetworkSchema, GdbLogicalNetworkIdentity>;

  LogicalNetworkView(std::shared_ptr<Workspace> workspace, Dataset* network)
      : ModelView(std::move(workspace), network->name), network_(network) {}

  HRESULT STDMETHODCALLTYPE get_WeightCount(LONG* count) override {
    return Serve(u"GdbLogicalNetworkSchema.get_WeightCount",
                 [&] { return Put(static_cast<LONG>(network_->network.weights.size()), count); });
  }
  HRESULT STDMETHODCALLTYPE get_Weight(LONG index, IUnknown** weight) override {
    return Serve(u"GdbLogicalNetworkSchema.get_Weight", [&] {
      RETURN_IF_NULL(weight, E_POINTER);
      *weight = nullptr;
      const auto& weights = network_->network.weights;
      if (index < 0 || static_cast<size_t>(index) >= weights.size()) return E_INVALIDARG;
      ComPtr<IUnknown> made;
      RETURN_IF_FAILED(MakeWeight(weights[static_cast<size_t>(index)], made));
      *weight = made.Detach();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_WeightAssociations(LONG weight_id, GdbEnumObject** associations) override {
    return Serve(u"GdbLogicalNetworkSchema.get_WeightAssociations", [&] {
      std::vector<ComPtr<IUnknown>> items;
      for (const Weight& weight : network_->network.weights) {
        if (weight.id != weight_id) continue;
        for (const WeightAssociation& association : weight.associations) {
          ComPtr<IUnknown> made;
          RETURN_IF_FAILED(MakeWeightAssociation(weight, association, made));
          items.push_back(made);
        }
      }
      return MakeEnumeration<GdbEnumObject>(workspace_, object_, std::move(items), associations);
    });
  }
  HRESULT STDMETHODCALLTYPE get_EnabledFieldName(LONG class_id, BSTR* name) override {
    return Serve(u"GdbLogicalNetworkSchema.get_EnabledFieldName", [&] {
      const NetworkClass* member = Member(class_id);
      RETURN_IF_NULL(member, E_INVALIDARG);
      return Put(member->enabled_field, name);
    });
  }
  HRESULT STDMETHODCALLTYPE get_AncillaryRole(LONG class_id, taldNCAR* role, BSTR* field_name) override {
    return Serve(u"GdbLogicalNetworkSchema.get_AncillaryRole", [&] {
      RETURN_IF_NULL(role, E_POINTER);
      const NetworkClass* member = Member(class_id);
      RETURN_IF_NULL(member, E_INVALIDARG);
      RETURN_IF_FAILED(Put(member->ancillary_field, field_name));
      *role = member->ancillary_role;
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE get_LogicalNetworkID(LONG* id) override {
    return Serve(u"GdbLogicalNetworkIdentity.get_LogicalNetworkID",
                 [&] { return Put<LONG>(network_->network.logical_network_id, id); });
  }
  HRESULT STDMETHODCALLTYPE get_FormatNumber(LONG* format) override {
    return Serve(u"GdbLogicalNetworkIdentity.get_FormatNumber",
                 [&] { return Put<LONG>(network_->network.format_number, format); });
  }

 private:
  const NetworkClass* Member(LONG class_id) const {
    for (const NetworkClass& member : network_->network.classes) {
      const Dataset* found = workspace_->Find(member.name);
      if (found && found->table.object_class_id == class_id) return &member;
    }
    return nullptr;
  }

  Dataset* network_;
};

}  // namespace

ComPtr<IUnknown> MakeExtensionView(const std::shared_ptr<Workspace>& workspace, Extension* extension) {
  return New<ExtensionView, IUnknown>(workspace, extension);
}

ComPtr<IUnknown> MakeLogicalNetworkView(const std::shared_ptr<Workspace>& workspace, Dataset* network) {
  if (!network->network.has_logical_network) return nullptr;
  return New<LogicalNetworkView, IUnknown>(workspace, network);
}

}  // namespace tald::gdb
