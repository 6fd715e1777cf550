// Copies geometric networks, topologies and relationship classes into their data elements.
#include "frame/barrier.h"
#include "mapping/fillers.h"
#include "mapping/gdb_access.h"
#include "varnholt/schema.h"

namespace tald::mapping {

namespace {

// Adds the dataset name of each class in index order, so position i in the array belongs to class
// i of the container. A null container means the caller's query for the interface found nothing,
// hence E_NOINTERFACE and not E_POINTER. The first class that can't be fetched or named ends the
// loop.
HRESULT CollectClassNames(GdbClassContainer* container, IStringArray* names) {
  RETURN_IF_NULL(container, E_NOINTERFACE);
  LONG count = 0;
  RETURN_IF_FAILED(container->get_ClassCount(&count));
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> object_class;
    RETURN_IF_FAILED(container->get_Class(i, object_class.put()));
    BString name;
    RETURN_IF_FAILED(DatasetNameOf(object_class.get(), name));
    RETURN_IF_FAILED(names->Add(name.get()));
  }
  return S_OK;
}

HRESULT ClassNamesOf(IUnknown* controller, ComPtr<IStringArray>& names) {
  RETURN_IF_FAILED(NewNames(names));
  // The temporary pointer from QueryOf lives until the end of this full expression, so the raw
  // pointer taken from it stays valid for the whole call.
  return CollectClassNames(QueryOf<GdbClassContainer>(controller).get(), names.get());
}

// Gathers an enumeration into a new array. The callers hand that array to the element only after
// this has succeeded, so an element never receives a partly filled list.
HRESULT ItemsOf(GdbEnumObject* items, ComPtr<IArray>& array) {
  RETURN_IF_FAILED(NewObjectArray(array));
  return CollectEnumeratorItems(items, array.get());
}

// The weights of the network's logical network and, weight after weight, their associations. What the network
// can't hand out is passed over; an add into our own arrays that fails is the answer.
HRESULT CollectNetworkWeights(GdbGeometricNetwork* network, IArray* weights, IArray* associations) {
  ComPtr<IUnknown> logical;
  network->get_LogicalNetwork(logical.put());
  ComPtr<GdbLogicalNetworkSchema> schema = logical.Query<GdbLogicalNetworkSchema>();
  if (!schema) return S_OK;
  LONG count = 0;
  // The answer isn't checked: if the count can't be read it stays 0, the loop doesn't run and the
  // network simply shows no weights.
  schema->get_WeightCount(&count);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> weight;
    if (FAILED(schema->get_Weight(i, weight.put())) || !weight) continue;
    RETURN_IF_FAILED(weights->Add(weight.get()));
    LONG id = 0;
    // Associations are looked up by the weight's own ID, not by its position. A weight at index 0
    // with ID 5, for example, has its associations fetched with 5, so `i` must not be used in its
    // place.
    if (ComPtr<GdbNetworkWeight> info = weight.Query<GdbNetworkWeight>()) info->get_WeightID(&id);
    ComPtr<GdbEnumObject> found;
    // The weight has already been added, so it stays in the list even when its associations can't
    // be had. The two arrays therefore don't run in parallel: one weight may have none or several
    // associations.
    if (FAILED(schema->get_WeightAssociations(id, found.put())) || !found) continue;
    RETURN_IF_FAILED(CollectEnumeratorItems(found.get(), associations));
  }
  return S_OK;
}

// Holds plain pointers and takes no references. Fill keeps the target alive for the length of Run,
// and the caller does so for the network, so an object of this class must not outlive that call.
class NetworkFiller {
 public:
  NetworkFiller(GdbGeometricNetwork* network, IDEGeometricNetwork* target) : network_(network), target_(target) {}

  // The steps run in order and the first failure ends them, leaving the properties already copied
  // on the element. Weights passes over a logical network it can't get, but LogicalNetwork asks
  // for it again at the end and returns that failure, so such a network still ends Run with an
  // error.
  HRESULT Run() {
    taldNetworkType type{};
    RETURN_IF_FAILED(network_->get_NetworkType(&type));
    RETURN_IF_FAILED(target_->put_NetworkType(type));
    ComPtr<IStringArray> names;
    RETURN_IF_FAILED(ClassNamesOf(network_, names));
    RETURN_IF_FAILED(target_->put_FeatureClassNames(names.get()));
    RETURN_IF_FAILED(OrphanJunctions());
    ComPtr<GdbEnumObject> rules;
    RETURN_IF_FAILED(network_->get_ConnectivityRules(rules.put()));
    ComPtr<IArray> rule_array;
    RETURN_IF_FAILED(ItemsOf(rules.get(), rule_array));
    RETURN_IF_FAILED(target_->put_ConnectivityRules(rule_array.get()));
    RETURN_IF_FAILED(Weights());
    return LogicalNetwork();
  }

 private:
  HRESULT OrphanJunctions() {
    ComPtr<IUnknown> orphans;
    // A network without an orphan junction class is normal, so the answer isn't checked and the
    // element's property is left untouched when nothing comes back.
    network_->get_OrphanJunctionFeatureClass(orphans.put());
    if (!orphans) return S_OK;
    BString name;
    RETURN_IF_FAILED(DatasetNameOf(orphans.get(), name));
    return target_->put_OrphanJunctionFeatureClassName(name.get());
  }

  HRESULT Weights() {
    ComPtr<IArray> weights;
    ComPtr<IArray> associations;
    RETURN_IF_FAILED(NewObjectArray(weights));
    RETURN_IF_FAILED(NewObjectArray(associations));
    // Both arrays are filled in one pass before either is handed over. If collecting fails, the
    // element has received neither of them.
    RETURN_IF_FAILED(CollectNetworkWeights(network_, weights.get(), associations.get()));
    RETURN_IF_FAILED(target_->put_NetworkWeights(weights.get()));
    return target_->put_WeightAssociations(associations.get());
  }

  // The identifiers the logical network can't give stay 0; the element refusing them is the answer.
  HRESULT LogicalNetwork() {
    ComPtr<IUnknown> logical;
    RETURN_IF_FAILED(network_->get_LogicalNetwork(logical.put()));
    if (!logical) return S_OK;
    LONG id = 0;
    LONG format = 0;
    if (ComPtr<GdbLogicalNetworkIdentity> identity = logical.Query<GdbLogicalNetworkIdentity>()) {
      identity->get_LogicalNetworkID(&id);
      identity->get_FormatNumber(&format);
    }
    // The identifiers are set through IGPLogicalNetworkImpl, which the element need not offer.
    // Without it there is nowhere to put them, and the fill still succeeds.
    ComPtr<IGPLogicalNetworkImpl> target = QueryOf<IGPLogicalNetworkImpl>(target_);
    if (!target) return S_OK;
    RETURN_IF_FAILED(target->put_LogicalNetworkID(id));
    return target->put_FormatNumber(format);
  }

  GdbGeometricNetwork* network_;
  IDEGeometricNetwork* target_;
};

// Copies a topology in a fixed order: tolerances, class names, rules, then the parcel dataset
// identifier. Like the network filler it only borrows its two pointers, and it stops at the first
// failure with the earlier properties already written.
class TopologyFiller {
 public:
  TopologyFiller(GdbTopology* topology, IDETopology* target) : topology_(topology), target_(target) {}

  HRESULT Run() {
    RETURN_IF_FAILED(Tolerances());
    ComPtr<IStringArray> names;
    RETURN_IF_FAILED(ClassNamesOf(topology_, names));
    RETURN_IF_FAILED(target_->put_FeatureClassNames(names.get()));
    RETURN_IF_FAILED(Rules());
    return ParcelDataset();
  }

 private:
  HRESULT Tolerances() {
    // One variable serves both tolerances. That works because each read is checked before its
    // value is written, so the XY tolerance can't end up as the Z tolerance when the second read
    // fails.
    double tolerance = 0;
    RETURN_IF_FAILED(topology_->get_ClusterTolerance(&tolerance));
    RETURN_IF_FAILED(target_->put_ClusterTolerance(tolerance));
    RETURN_IF_FAILED(topology_->get_ZClusterTolerance(&tolerance));
    RETURN_IF_FAILED(target_->put_ZClusterTolerance(tolerance));
    LONG errors = 0;
    RETURN_IF_FAILED(topology_->get_MaxGeneratedErrorCount(&errors));
    return target_->put_MaxGeneratedErrorCount(errors);
  }

  HRESULT Rules() {
    ComPtr<GdbTopologyRuleSource> source = QueryOf<GdbTopologyRuleSource>(topology_);
    // Rules are required: a topology that can't offer them fails the fill, whereas a missing data
    // element in ParcelDataset is accepted.
    RETURN_IF_NULL(source.get(), E_NOINTERFACE);
    ComPtr<GdbEnumObject> rules;
    RETURN_IF_FAILED(source->get_TopologyRules(rules.put()));
    ComPtr<IArray> array;
    RETURN_IF_FAILED(ItemsOf(rules.get(), array));
    return target_->put_TopologyRules(array.get());
  }

  // The parcel dataset identifier is the topology's own element's; a topology without that element has none.
  HRESULT ParcelDataset() {
    ComPtr<DataElementSource> source = QueryOf<DataElementSource>(topology_);
    if (!source) return S_OK;
    ComPtr<IUnknown> own;
    RETURN_IF_FAILED(source->get_DataElement(own.put()));
    if (!own) return S_OK;
    ComPtr<IDETopologyImpl> from = own.Query<IDETopologyImpl>();
    ComPtr<IDETopologyImpl> to = QueryOf<IDETopologyImpl>(target_);
    // Once the topology has handed out an element of its own, both sides must offer
    // IDETopologyImpl. A missing interface is now an error, not a reason to skip the step.
    RETURN_IF_NULL(from.get(), E_NOINTERFACE);
    RETURN_IF_NULL(to.get(), E_NOINTERFACE);
    LONG id = 0;
    RETURN_IF_FAILED(from->get_ParcelDatasetID(&id));
    return to->put_ParcelDatasetID(id);
  }

  GdbTopology* topology_;
  IDETopology* target_;
};

using KeyName = HRESULT (STDMETHODCALLTYPE IRelationshipClass::*)(BSTR*);

// Copies a relationship class with the help of member function pointers: ClassNames and Keys each
// hold the logic once, and Run passes them the getters and the setter for the origin or the
// destination side. A new side or key pair needs only another call, provided getter, role and
// setter belong together. The class borrows both pointers.
class RelationshipClassFiller {
 public:
  RelationshipClassFiller(IRelationshipClass* source, IDERelationshipClassEx* target)
      : source_(source), target_(target) {}

  HRESULT Run() {
    // The key type and class key aren't read from the source; every element gets the value 0 for
    // both.
    RETURN_IF_FAILED(target_->put_KeyType(static_cast<taldRelKeyType>(0)));
    RETURN_IF_FAILED(target_->put_ClassKey(static_cast<taldRelClassKey>(0)));
    RETURN_IF_FAILED(LabelsAndFlags());
    RETURN_IF_FAILED(ClassNames(&IRelationshipClass::get_OriginClass, &IDERelationshipClassEx::put_OriginClassNames));
    RETURN_IF_FAILED(
        ClassNames(&IRelationshipClass::get_DestinationClass, &IDERelationshipClassEx::put_DestinationClassNames));
    RETURN_IF_FAILED(Keys(&IRelationshipClass::get_OriginPrimaryKey, taldRelKeyRoleOriginPrimary,
                          &IRelationshipClass::get_OriginForeignKey, taldRelKeyRoleOriginForeign,
                          &IDERelationshipClassEx::put_OriginClassKeys));
    RETURN_IF_FAILED(Attachment());
    // Destination keys are written only when the relationship class is itself an object class.
    // Otherwise the getters aren't called and the element's DestinationClassKeys stays unset, so
    // readers must allow for origin keys alone.
    if (QueryOf<GdbObjectClass>(source_)) {
      RETURN_IF_FAILED(Keys(&IRelationshipClass::get_DestinationPrimaryKey, taldRelKeyRoleDestinationPrimary,
                            &IRelationshipClass::get_DestinationForeignKey, taldRelKeyRoleDestinationForeign,
                            &IDERelationshipClassEx::put_DestinationClassKeys));
    }
    RETURN_IF_FAILED(Rules());
    return SplitPolicy();
  }

 private:
  HRESULT LabelsAndFlags() {
    BString label;
    RETURN_IF_FAILED(source_->get_ForwardPathLabel(&label));
    RETURN_IF_FAILED(target_->put_ForwardPathLabel(label.get()));
    RETURN_IF_FAILED(source_->get_BackwardPathLabel(&label));
    RETURN_IF_FAILED(target_->put_BackwardPathLabel(label.get()));
    taldRelCardinality cardinality{};
    RETURN_IF_FAILED(source_->get_Cardinality(&cardinality));
    RETURN_IF_FAILED(target_->put_Cardinality(cardinality));
    taldRelNotification notification{};
    RETURN_IF_FAILED(source_->get_Notification(&notification));
    RETURN_IF_FAILED(target_->put_Notification(notification));
    // This flag isn't read from the source either; it is false for every relationship class copied
    // here.
    RETURN_IF_FAILED(target_->put_IsReflexive(VARIANT_FALSE));
    VARIANT_BOOL flag = VARIANT_FALSE;
    RETURN_IF_FAILED(source_->get_IsComposite(&flag));
    RETURN_IF_FAILED(target_->put_IsComposite(flag));
    RETURN_IF_FAILED(source_->get_IsAttributed(&flag));
    return target_->put_IsAttributed(flag);
  }

  using ClassOf = HRESULT (STDMETHODCALLTYPE IRelationshipClass::*)(IUnknown**);
  using PutNames = HRESULT (STDMETHODCALLTYPE IDERelationshipClassEx::*)(IStringArray*);

  // The element takes a list of names for each side, but a relationship class has one class per
  // side, so the array always holds exactly one name. `read` picks the side and `put` must be the
  // setter of the same side.
  HRESULT ClassNames(ClassOf read, PutNames put) {
    ComPtr<IUnknown> object_class;
    RETURN_IF_FAILED((source_->*read)(object_class.put()));
    BString name;
    RETURN_IF_FAILED(DatasetNameOf(object_class.get(), name));
    ComPtr<IStringArray> names;
    RETURN_IF_FAILED(NewNames(names));
    RETURN_IF_FAILED(names->Add(name.get()));
    return (target_->*put)(names.get());
  }

  // Makes one key object from the field name the getter gives and the role that says what the
  // field is for. The key is added only after both have been set.
  HRESULT AddKey(KeyName read, taldRelKeyRole role, IArray* keys) {
    BString name;
    RETURN_IF_FAILED((source_->*read)(&name));
    ComPtr<IGPRelationshipClassKey> key;
    RETURN_IF_FAILED(CreateAs(CLSID_GPRelationshipClassKey, key));
    RETURN_IF_FAILED(key->put_ObjectKeyName(name.get()));
    RETURN_IF_FAILED(key->put_KeyRole(role));
    return keys->Add(key.get());
  }

  using PutKeys = HRESULT (STDMETHODCALLTYPE IDERelationshipClassEx::*)(IArray*);

  HRESULT Keys(KeyName primary, taldRelKeyRole primary_role, KeyName foreign, taldRelKeyRole foreign_role,
               PutKeys put) {
    ComPtr<IArray> keys;
    RETURN_IF_FAILED(NewObjectArray(keys));
    // The primary key goes in first and the foreign key second, so index 0 is the primary and
    // index 1 the foreign key of that side. Each key also carries its role, so a reader needn't
    // rely on the position.
    RETURN_IF_FAILED(AddKey(primary, primary_role, keys.get()));
    RETURN_IF_FAILED(AddKey(foreign, foreign_role, keys.get()));
    return (target_->*put)(keys.get());
  }

  // The class's own flag is read without a check; the element's answer is not.
  HRESULT Attachment() {
    VARIANT_BOOL attachment = VARIANT_FALSE;
    if (ComPtr<GdbAttachmentInfo> info = QueryOf<GdbAttachmentInfo>(source_)) {
      info->get_IsAttachmentRelationship(&attachment);
    }
    ComPtr<IDERelationshipClassEx2> target = QueryOf<IDERelationshipClassEx2>(target_);
    // A source without attachment information still has false written to the element. An element
    // without the Ex2 interface can't hold the flag, and that counts as success.
    return target ? target->put_IsAttachmentRelationship(attachment) : S_OK;
  }

  HRESULT Rules() {
    ComPtr<GdbEnumObject> rules;
    RETURN_IF_FAILED(source_->get_RelationshipRules(rules.put()));
    ComPtr<IArray> array;
    RETURN_IF_FAILED(ItemsOf(rules.get(), array));
    return target_->put_RelationshipRules(array.get());
  }

  HRESULT SplitPolicy() {
    ComPtr<GdbSplitPolicyInfo> info = QueryOf<GdbSplitPolicyInfo>(source_);
    // Unlike the attachment flag, the policy isn't written at all when the source offers no such
    // information, so the element keeps what it had.
    if (!info) return S_OK;
    taldRSP policy{};
    info->get_SplitPolicy(&policy);
    ComPtr<IDERelationshipClassEx3> target = QueryOf<IDERelationshipClassEx3>(target_);
    return target ? target->put_SplitPolicy(policy) : S_OK;
  }

  IRelationshipClass* source_;
  IDERelationshipClassEx* target_;
};

// Every controller filler begins alike: a null source or element is E_POINTER, an element of another kind is
// left as it is.
template <class Target, class Filler, class Source>
HRESULT Fill(Source* source, IDataElement* element) {
  // Both null checks come before the query for the target, so a null source is an error even when
  // the element is of another kind and would have been left alone.
  RETURN_IF_NULL(source, E_POINTER);
  RETURN_IF_NULL(element, E_POINTER);
  ComPtr<Target> target = QueryOf<Target>(element);
  if (!target) return S_OK;
  // The filler is a temporary that runs to its end inside this call, while `target` is still in
  // scope, so the raw pointers it holds stay valid throughout.
  return Barrier([&] { return Filler(source, target.get()).Run(); });
}

}  // namespace

// The two named template arguments pair the element interface with its filler; the source type is
// deduced from the first argument. The pair must fit together, since Fill passes the queried
// target straight to the filler's constructor.
HRESULT FillGeometricNetworkProperties(GdbGeometricNetwork* network, IDataElement* element) {
  return Fill<IDEGeometricNetwork, NetworkFiller>(network, element);
}

HRESULT FillTopologyProperties(GdbTopology* topology, IDataElement* element) {
  return Fill<IDETopology, TopologyFiller>(topology, element);
}

HRESULT FillRelationshipClassProperties(IRelationshipClass* relationship_class, IDataElement* element) {
  return Fill<IDERelationshipClassEx, RelationshipClassFiller>(relationship_class, element);
}

}  // namespace tald::mapping
