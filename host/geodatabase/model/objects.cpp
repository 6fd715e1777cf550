/*
 * Turns the model's plain values into COM objects. The Make functions create an object by class
 * id, fill it in step by step and hand it over at the end; the first failing step returns its
 * HRESULT, and the ComPtr releases the unfinished object. They build on one another: indexes make
 * fields, fields make domains, and domains make typed values. Rules name classes by object class
 * id, which is looked up in the workspace, so the classes must be in the model first. Two views,
 * of a workspace extension and of a logical network, read the model at each call instead.
 */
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

// Every value goes in as text, whatever it stands for. The output is written once all pairs are
// set, and the caller then owns the reference that Detach gives up.
HRESULT MakePropertySet(const Pairs& pairs, IPropertySet** out) {
  RETURN_IF_NULL(out, E_POINTER);
  ComPtr<IPropertySet> set;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_PropertySet, set));
  for (const auto& [name, value] : pairs) {
    Variant text{std::u16string_view(value)};
    // The temporary BString lives until the end of the statement, so the pointer is valid for the
    // whole call.
    RETURN_IF_FAILED(set->SetProperty(BString(name).get(), text.get()));
  }
  *out = set.Detach();
  return S_OK;
}

// A null extent leaves the envelope as it was created. That keeps a dataset without an extent
// apart from one whose extent is 0, 0, 0, 0, for which the coordinates are set.
HRESULT MakeEnvelope(const Extent* extent, ComPtr<IEnvelope>& out) {
  ComPtr<IEnvelope> envelope;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_Envelope, envelope));
  if (extent) RETURN_IF_FAILED(envelope->PutCoords(extent->xmin, extent->ymin, extent->xmax, extent->ymax));
  out = std::move(envelope);
  return S_OK;
}

// The well-known id is all that is set, for example 4326 for WGS 84. If the id is refused, the
// failure is returned and the caller's pointer keeps what it held.
HRESULT MakeSpatialReference(int32_t code, ComPtr<ISpatialReference>& out) {
  ComPtr<ISpatialReference> reference;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_SpatialReference, reference));
  RETURN_IF_FAILED(reference->put_FactoryCode(code));
  out = std::move(reference);
  return S_OK;
}

// ---- The host's geodatabase objects -------------------------------------------------------------------------

namespace {

// A value as its field type keeps it: whole numbers for the integer types, doubles for the others that count,
// text for everything else.
Variant Typed(taldFieldType type, const Text& text) {
  // The number parsers take char text. Digits, sign and decimal point survive the narrowing; the
  // default case returns to the original text, so other characters are not lost. For a numeric
  // type the text must start with a number, since the parsers throw otherwise.
  const std::string narrow(text.begin(), text.end());
  switch (type) {
    case taldFieldTypeSmallInteger:
      // The cast selects the type the Variant holds: "3" becomes a 16-bit 3 here and a 32-bit 3
      // for an integer field.
      return Variant(static_cast<int16_t>(std::stoi(narrow)));
    case taldFieldTypeInteger:
    case taldFieldTypeOID:
      return Variant(static_cast<int32_t>(std::stol(narrow)));
    case taldFieldTypeBigInteger:
      return Variant(static_cast<int64_t>(std::stoll(narrow)));
    case taldFieldTypeSingle:
    case taldFieldTypeDouble:
      return Variant(std::stod(narrow));
    default:
      return Variant(std::u16string_view(text));
  }
}

// Serves the bounds of range domains, which the model keeps as doubles. The casts cut towards
// zero: 10.7 becomes 10 and -2.5 becomes -2.
Variant Typed(taldFieldType type, double value) {
  switch (type) {
    case taldFieldTypeSmallInteger:
      return Variant(static_cast<int16_t>(value));
    case taldFieldTypeInteger:
      return Variant(static_cast<int32_t>(value));
    default:
      return Variant(value);
  }
}

// A name the workspace does not know gives 0, and so does a class whose id was left at its
// default. The search is by name alone, so among datasets of one name the first made supplies the
// id.
int32_t ClassId(const Workspace& workspace, const Text& name) {
  const Dataset* found = workspace.Find(name);
  return found ? found->table.object_class_id : 0;
}

// The other interface of an object, or E_NOINTERFACE.
template <class I, class J>
HRESULT Other(const ComPtr<J>& object, ComPtr<I>& other) {
  // Both pointers refer to one object, so what is set through either interface ends up in the same
  // definition.
  other = object.template Query<I>();
  return other ? S_OK : E_NOINTERFACE;
}

}  // namespace

Variant TypedValue(taldFieldType type, const Text& text) { return Typed(type, text); }

HRESULT MakeField(const Workspace& workspace, const Field& field, ComPtr<IField>& out) {
  ComPtr<GdbFieldDefinition> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_Field, made));
  ComPtr<GdbFieldEdit> edit;
  RETURN_IF_FAILED(Other(made, edit));
  // The name is set through the edit interface, the other properties through the definition.
  RETURN_IF_FAILED(edit->put_Name(BString(field.name).get()));
  RETURN_IF_FAILED(made->put_Type(field.type));
  // A field without an alias shows its name instead: POP with an empty alias gets the alias POP.
  RETURN_IF_FAILED(made->put_AliasName(BString(field.alias.empty() ? field.name : field.alias).get()));
  RETURN_IF_FAILED(made->put_Length(field.length));
  RETURN_IF_FAILED(made->put_IsNullable(Bool(field.nullable)));
  // Asked of geometry fields alone, because Other turns a missing interface into an error that
  // would fail the whole field.
  if (field.type == taldFieldTypeGeometry) {
    ComPtr<GdbGeometryDefEdit> geometry;
    RETURN_IF_FAILED(Other(made, geometry));
    RETURN_IF_FAILED(geometry->put_HasZ(Bool(field.has_z)));
    RETURN_IF_FAILED(geometry->put_HasM(Bool(field.has_m)));
  }
  if (!field.domain.empty()) {
    ComPtr<IDomain> domain;
    // A domain name the workspace does not hold comes back as S_OK with a null domain, so the
    // field is still built.
    RETURN_IF_FAILED(MakeDomain(workspace, field.domain, domain));
    RETURN_IF_FAILED(made->putref_Domain(domain.get()));
  }
  // This query is the last step that can fail, and its result becomes the result of the function.
  return made.QueryTo(out.put());
}

// Keeps the order of the model. One field that cannot be made fails the whole collection, so a
// caller does not get a shortened list.
HRESULT MakeFields(const Workspace& workspace, const std::vector<Field>& fields, ComPtr<IFields>& out) {
  ComPtr<GdbFieldsEdit> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_Fields, made));
  for (const Field& field : fields) {
    ComPtr<IField> one;
    RETURN_IF_FAILED(MakeField(workspace, field, one));
    RETURN_IF_FAILED(made->AddField(one.get()));
  }
  return made.QueryTo(out.put());
}

HRESULT MakeIndexes(const Workspace& workspace, const ObjectClass& table, ComPtr<IIndexes>& out) {
  ComPtr<GdbIndexesEdit> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_Indexes, made));
  for (const Index& index : table.indexes) {
    std::vector<Field> fields;
    for (const Text& name : index.fields) {
      // An index stores field names alone, so the full definition is taken from the table to give
      // the index's field its type, alias and domain. The match is exact, including case. A name
      // the table lacks still yields a field with the model's defaults: text type, nullable,
      // length 0.
      const auto found = std::find_if(table.fields.begin(), table.fields.end(),
                                      [&](const Field& field) { return field.name == name; });
      fields.push_back(found != table.fields.end() ? *found : Field{.name = name});
    }
    ComPtr<IFields> index_fields;
    // These are new field objects, equal in content to those of the class's own fields but not the
    // same objects.
    RETURN_IF_FAILED(MakeFields(workspace, fields, index_fields));
    ComPtr<GdbIndexDefinition> one;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_Index, one));
    RETURN_IF_FAILED(one->put_Name(BString(index.name).get()));
    RETURN_IF_FAILED(one->put_IsUnique(Bool(index.unique)));
    RETURN_IF_FAILED(one->put_IsAscending(Bool(index.ascending)));
    ComPtr<GdbIndexEdit> edit;
    RETURN_IF_FAILED(Other(one, edit));
    RETURN_IF_FAILED(edit->putref_Fields(index_fields.get()));
    ComPtr<IIndex> added;
    RETURN_IF_FAILED(Other(one, added));
    RETURN_IF_FAILED(made->AddIndex(added.get()));
  }
  return made.QueryTo(out.put());
}

HRESULT MakeDomain(const Domain& domain, ComPtr<IUnknown>& out) {
  ComPtr<GdbDomainDefinition> made;
  // Having codes is what makes a domain coded. One with an empty code list becomes a range domain,
  // running from 0 to 0 unless bounds were set.
  RETURN_IF_FAILED(KvCreateInstance(domain.coded() ? CLSID_CodedValueDomain : CLSID_RangeDomain, made));
  RETURN_IF_FAILED(made->put_Name(BString(domain.name).get()));
  RETURN_IF_FAILED(made->put_Description(BString(domain.description).get()));
  RETURN_IF_FAILED(made->put_FieldType(domain.field_type));
  if (domain.coded()) {
    ComPtr<GdbCodedValues> codes;
    RETURN_IF_FAILED(Other(made, codes));
    for (const auto& [code, meaning] : domain.codes) {
      // The model stores code then meaning, while AddCode takes the meaning first. For an integer
      // domain the pair "1", "Cast iron" is added as "Cast iron" with the number 1.
      RETURN_IF_FAILED(codes->AddCode(BString(meaning).get(), Typed(domain.field_type, code).get()));
    }
  } else {
    ComPtr<GdbRangeDomain> range;
    RETURN_IF_FAILED(Other(made, range));
    // Both bounds are given the domain's field type, as the codes are above: for an integer
    // domain, 0.0 and 100.0 are set as the whole numbers 0 and 100.
    RETURN_IF_FAILED(range->put_MinValue(Typed(domain.field_type, domain.min).get()));
    RETURN_IF_FAILED(range->put_MaxValue(Typed(domain.field_type, domain.max).get()));
  }
  return made.QueryTo(out.put());
}

HRESULT MakeDomain(const Workspace& workspace, const Text& name, ComPtr<IDomain>& out) {
  // Clearing the output first lets the caller tell the cases apart: S_OK with null means there is
  // no such domain, and a failure means it could not be built.
  out = nullptr;
  const Domain* found = workspace.FindDomain(name);
  if (!found) return S_OK;
  ComPtr<IUnknown> made;
  RETURN_IF_FAILED(MakeDomain(*found, made));
  return made.QueryTo(out.put());
}

// A relationship rule holds subtypes and counts but no class names, so the classes come from the
// owning relationship class. The overloads below take the owner in the same position and ignore
// it, as their rules name their classes themselves.
HRESULT MakeRule(const Workspace& workspace, const Dataset& owner, const RelationshipRule& rule,
                 ComPtr<IUnknown>& out) {
  ComPtr<GdbRelationshipRuleDefinition> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_RelationshipRule, made));
  RETURN_IF_FAILED(made->put_OriginClassID(ClassId(workspace, owner.relationship.origin)));
  RETURN_IF_FAILED(made->put_OriginSubtypeCode(rule.origin_subtype));
  RETURN_IF_FAILED(made->put_DestinationClassID(ClassId(workspace, owner.relationship.destination)));
  RETURN_IF_FAILED(made->put_DestinationSubtypeCode(rule.destination_subtype));
  RETURN_IF_FAILED(made->put_OriginMinimumCardinality(rule.origin_min));
  RETURN_IF_FAILED(made->put_OriginMaximumCardinality(rule.origin_max));
  RETURN_IF_FAILED(made->put_DestinationMinimumCardinality(rule.destination_min));
  // Limits pass through unchanged: a default rule sets 0 and 1 for the origin, 0 and -1 for the
  // destination.
  RETURN_IF_FAILED(made->put_DestinationMaximumCardinality(rule.destination_max));
  return made.QueryTo(out.put());
}

HRESULT MakeRule(const Workspace& workspace, const Dataset&, const ConnectivityRule& rule, ComPtr<IUnknown>& out) {
  ComPtr<GdbConnectivityRuleDefinition> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_ConnectivityRule, made));
  RETURN_IF_FAILED(made->put_Kind(rule.kind));
  // All three ids are set for either kind of rule. A class name the rule leaves empty finds no
  // dataset and is set as 0.
  RETURN_IF_FAILED(made->put_FromClassID(ClassId(workspace, rule.from)));
  RETURN_IF_FAILED(made->put_ToClassID(ClassId(workspace, rule.to)));
  RETURN_IF_FAILED(made->put_JunctionClassID(ClassId(workspace, rule.junction)));
  RETURN_IF_FAILED(made->put_IsDefaultJunction(Bool(rule.default_junction)));
  return made.QueryTo(out.put());
}

HRESULT MakeRule(const Workspace& workspace, const Dataset&, const TopologyRule& rule, ComPtr<IUnknown>& out) {
  ComPtr<GdbTopologyRuleDefinition> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_TopologyRule, made));
  RETURN_IF_FAILED(made->put_Name(BString(rule.name).get()));
  RETURN_IF_FAILED(made->put_RuleType(rule.type));
  RETURN_IF_FAILED(made->put_OriginClassID(ClassId(workspace, rule.origin)));
  // For a rule of one class the destination name is empty, which ClassId turns into 0.
  RETURN_IF_FAILED(made->put_DestinationClassID(ClassId(workspace, rule.destination)));
  // The model's topology rule has no subtypes, so it is declared to hold for all of them on both
  // sides.
  RETURN_IF_FAILED(made->put_AllOriginSubtypes(VARIANT_TRUE));
  RETURN_IF_FAILED(made->put_AllDestinationSubtypes(VARIANT_TRUE));
  return made.QueryTo(out.put());
}

HRESULT MakeAttributeRule(const Text& name, ComPtr<IUnknown>& out) {
  ComPtr<IGPAttributeRule> rule;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_GPAttributeRule, rule));
  // The model knows an attribute rule by name alone; its other properties stay as the new object
  // has them.
  RETURN_IF_FAILED(rule->put_Name(BString(name).get()));
  return rule.QueryTo(out.put());
}

// Carries the name and id. The fields that feed the weight are separate objects made by
// MakeWeightAssociation and tied to it by the same id.
HRESULT MakeWeight(const Weight& weight, ComPtr<IUnknown>& out) {
  ComPtr<GdbNetworkWeightDefinition> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_NetworkWeight, made));
  RETURN_IF_FAILED(made->put_Name(BString(weight.name).get()));
  RETURN_IF_FAILED(made->put_WeightID(weight.id));
  return made.QueryTo(out.put());
}

HRESULT MakeWeightAssociation(const Weight& weight, const WeightAssociation& association, ComPtr<IUnknown>& out) {
  ComPtr<GdbWeightAssociationNames> made;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_WeightAssociation, made));
  RETURN_IF_FAILED(made->put_TableName(BString(association.table).get()));
  RETURN_IF_FAILED(made->put_FieldName(BString(association.field).get()));
  ComPtr<GdbWeightAssociationDefinition> definition;
  // Names and weight id are set through two interfaces of one object, so the association is
  // complete only after both.
  RETURN_IF_FAILED(Other(made, definition));
  RETURN_IF_FAILED(definition->put_WeightID(weight.id));
  return made.QueryTo(out.put());
}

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

  // The class adds no methods for ExcludedExtension, so whether the object answers it is all that
  // a caller learns from it. The flag is read at each query, and changing it in the model takes
  // effect on views that already exist.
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
    // Succeeds without touching the element, which the caller gets back as it was. Going through
    // Serve still counts the call and lets a test make it fail.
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
  // Walks the same list as get_DatasetNames in the same order, handing over the datasets in place
  // of their names.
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
  // Not owned, and it must stay where it is while the view lives. Elements of
  // Workspace::extensions sit in a vector and may move when the vector grows.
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
      // Positions count from 0: with three weights 0 to 2 are valid, and 3 or -1 is refused. The
      // output has been cleared by then, so a refused call leaves null.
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
        // The argument is a weight's id, not its position. The loop runs on after a match, so
        // weights sharing an id contribute all their associations, and an unknown id leaves the
        // list empty rather than being an error.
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
      // An id that belongs to no class of this network is treated as a wrong argument, even if
      // some other class in the workspace has it.
      RETURN_IF_NULL(member, E_INVALIDARG);
      return Put(member->enabled_field, name);
    });
  }
  HRESULT STDMETHODCALLTYPE get_AncillaryRole(LONG class_id, taldNCAR* role, BSTR* field_name) override {
    return Serve(u"GdbLogicalNetworkSchema.get_AncillaryRole", [&] {
      RETURN_IF_NULL(role, E_POINTER);
      const NetworkClass* member = Member(class_id);
      RETURN_IF_NULL(member, E_INVALIDARG);
      // The role is written after the field name has been delivered, so a failure there leaves the
      // caller's role untouched.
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
  // Finds a network class by object class id. The id is not kept in the network part, so each
  // member is looked up by name in the workspace and its dataset's id compared: with Pipe as 4 and
  // Valve as 5, 5 gives Valve. Members without a dataset are passed over, and if two share an id
  // the first listed wins. The pointer leads into the model's vector and lasts until that list
  // changes.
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
  // A network without a logical network gives null, which the caller has to expect.
  if (!network->network.has_logical_network) return nullptr;
  return New<LogicalNetworkView, IUnknown>(workspace, network);
}

}  // namespace tald::gdb
