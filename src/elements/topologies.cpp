/*
 * Keeps the settings, rules and feature class names of a topology and carries them through JSON, a
 * versioned stream and XML. The put_ setters hand the shared modified_ flag to their helpers,
 * while the readers fill many members directly. In the stream and XML forms the base part comes
 * first and the topology's own part after it, in an order that writer and reader must share. JSON
 * differs: its writer adds the base part for a schema report alone, and its reader skips it. The
 * property set and the layer ids are cloned on the way in and out, so callers never hold the
 * topology's own objects.
 */
#include "elements/topologies.h"

#include "elementkit/property.h"
#include "elements/held_objects.h"
#include "kvcore/case_fold.h"
#include "kvcore/string.h"
#include "kvcore/xml_namespace.h"
#include "storekit/json_helpers.h"
#include "storekit/json_keys.h"
#include "support/json_members.h"
#include "support/qualified_names.h"

namespace tald {

using property::Get;
using property::Set;

namespace {

// The versions Save can write. With 3 alone in the list, the older layouts are still read but no
// longer written.
constexpr int16_t kSaveVersions[] = {3};
// The highest version Load accepts; it has to rise together with kSaveVersions when the layout
// grows.
constexpr uint16_t kNewestStreamVersion = 3;
// The size of the uint16_t version number, 2 bytes, handed to the base-part copy and comparison.
constexpr size_t kVersionBytes = sizeof(uint16_t);

// A clone of the held object by interface I, or none.
template <class I>
ComPtr<I> CloneOf(IUnknown* object) {
  ComPtr<IClone> clone;
  const auto source = QueryOf<IClone>(object);
  // Null is the one answer for an object that can't be cloned, a clone call that fails and a clone
  // that lacks I.
  if (!source || FAILED(source->Clone(clone.put())) || !clone) return nullptr;
  return clone.Query<I>();
}

}  // namespace

// The name list exists from the start because put_FeatureClassNames works on the list already
// held. The reserve call only sets room aside for 8 rules; the topology starts with none.
DETopology::DETopology()
    : DEGeoDataset(CLSID_DETopology, CLSID_DETopologyType, u"DETopology", taldDTTopology),
      feature_class_names_(NewNames()) {
  topology_rules_.reserve(8);
}

// ---- IDETopology ------------------------------------------------------------------------------------------------

HRESULT DETopology::get_ClusterTolerance(double* tolerance) { return Get(cluster_tolerance_, tolerance); }
HRESULT DETopology::put_ClusterTolerance(double tolerance) { return Set(tolerance, cluster_tolerance_, modified_); }
HRESULT DETopology::get_ZClusterTolerance(double* tolerance) { return Get(z_cluster_tolerance_, tolerance); }
HRESULT DETopology::put_ZClusterTolerance(double tolerance) { return Set(tolerance, z_cluster_tolerance_, modified_); }
HRESULT DETopology::get_MaxGeneratedErrorCount(LONG* count) { return Get(max_generated_error_count_, count); }
HRESULT DETopology::put_MaxGeneratedErrorCount(LONG count) { return Set(count, max_generated_error_count_, modified_); }
HRESULT DETopology::get_TopologyRules(IArray** rules) { return ArrayOf(topology_rules_, rules); }
HRESULT DETopology::put_TopologyRules(IArray* rules) { return PutItems(rules, topology_rules_, modified_); }
HRESULT DETopology::get_FeatureClassNames(IStringArray** names) { return CopyNames(feature_class_names_.get(), names); }
HRESULT DETopology::put_FeatureClassNames(IStringArray* names) {
  RETURN_IF_NULL(names, E_POINTER);
  // PutNames gets the list itself and not the member, so it can change what the held list contains
  // but can't swap it for another.
  return PutNames(feature_class_names_.get(), names, modified_);
}

// ---- IDETopologyImpl --------------------------------------------------------------------------------------------

HRESULT DETopology::put_TopologyID(LONG id) { return Set(id, topology_id_, modified_); }
HRESULT DETopology::get_TopologyID(LONG* id) { return Get(topology_id_, id); }
HRESULT DETopology::put_ParcelDatasetID(LONG id) { return Set(id, parcel_dataset_id_, modified_); }
HRESULT DETopology::get_ParcelDatasetID(LONG* id) { return Get(parcel_dataset_id_, id); }
HRESULT DETopology::get_Properties(IPropertySet** properties) {
  RETURN_IF_NULL(properties, E_POINTER);
  *properties = nullptr;
  if (!properties_) return S_OK;
  // A clone goes out, so what the caller changes in it reaches the topology only when it is handed
  // back through putref_Properties.
  return Barrier([&] { return CloneOf<IPropertySet>(properties_.get()).CopyTo(properties); });
}
HRESULT DETopology::putref_Properties(IPropertySet* properties) {
  return Barrier([&] {
    // The clone is held as IPropertySet2, and the caller's set stays the caller's own. Null
    // empties the member. Unlike the put_ setters, this one leaves modified_ alone.
    properties_ = properties ? CloneOf<IPropertySet2>(properties) : nullptr;
    return S_OK;
  });
}
HRESULT DETopology::putref_LayerIDs(ILongArray* layer_ids) {
  return Barrier([&] {
    // Null empties the member. The ids are held apart from the feature class names:
    // put_FeatureClassNames doesn't touch them, and ReadLayers sets both so that they match.
    layer_ids_ = layer_ids ? CloneOf<ILongArray>(layer_ids) : nullptr;
    return S_OK;
  });
}
HRESULT DETopology::get_LayerIDs(ILongArray** layer_ids) {
  RETURN_IF_NULL(layer_ids, E_POINTER);
  *layer_ids = nullptr;
  if (!layer_ids_) return S_OK;
  return Barrier([&] { return CloneOf<ILongArray>(layer_ids_.get()).CopyTo(layer_ids); });
}

// ---- IDEEditorTracking ------------------------------------------------------------------------------------------

HRESULT DETopology::get_EditorTrackingEnabled(VARIANT_BOOL* enabled) { return Get(editor_tracking_enabled_, enabled); }
HRESULT DETopology::put_EditorTrackingEnabled(VARIANT_BOOL enabled) {
  return Set(enabled, editor_tracking_enabled_, modified_);
}
HRESULT DETopology::get_CreatorFieldName(BSTR* name) { return Get(creator_field_name_, name); }
HRESULT DETopology::put_CreatorFieldName(BSTR name) { return Set(name, creator_field_name_, modified_); }
HRESULT DETopology::get_CreatedAtFieldName(BSTR* name) { return Get(created_at_field_name_, name); }
HRESULT DETopology::put_CreatedAtFieldName(BSTR name) { return Set(name, created_at_field_name_, modified_); }
HRESULT DETopology::get_EditorFieldName(BSTR* name) { return Get(editor_field_name_, name); }
HRESULT DETopology::put_EditorFieldName(BSTR name) { return Set(name, editor_field_name_, modified_); }
HRESULT DETopology::get_EditedAtFieldName(BSTR* name) { return Get(edited_at_field_name_, name); }
HRESULT DETopology::put_EditedAtFieldName(BSTR name) { return Set(name, edited_at_field_name_, modified_); }
HRESULT DETopology::get_IsTimeInUTC(VARIANT_BOOL* in_utc) { return Get(is_time_in_utc_, in_utc); }
HRESULT DETopology::put_IsTimeInUTC(VARIANT_BOOL in_utc) { return Set(in_utc, is_time_in_utc_, modified_); }
HRESULT DETopology::DeletionField(const char16_t* name, BSTR* out) {
  RETURN_IF_NULL(out, E_POINTER);
  // The deletion fields are not stored but worked out on each call. A versioned dataset with the
  // taldVMBranch model answers GDB_DELETED_BY and GDB_DELETED_AT; with versioned_ false, or with
  // another model, both getters succeed with an empty text.
  const bool branch = versioned_ && versioning_model_ == taldVMBranch;
  return BString(branch ? name : u"").CopyTo(out);
}
HRESULT DETopology::get_DeletedByFieldName(BSTR* name) { return DeletionField(u"GDB_DELETED_BY", name); }
HRESULT DETopology::get_DeletedAtFieldName(BSTR* name) { return DeletionField(u"GDB_DELETED_AT", name); }

HRESULT DETopology::get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) {
  RETURN_IF_NULL(version, E_POINTER);
  // The minimum is worked out afresh before required_version_ is read, so this getter changes
  // state. Editor tracking outranks the parcel dataset: with tracking on the minimum is
  // taldGDB12_3 whatever the id; with tracking off and parcel id 7 it is taldGDB12_1; with
  // tracking off and id -1, which stands for no parcel dataset, it is taldGDB10_0.
  SetMinimumClientVersion(editor_tracking_enabled_   ? taldGDB12_3
                          : parcel_dataset_id_ != -1 ? taldGDB12_1
                                                     : taldGDB10_0);
  return Get(required_version_, version);
}

// ---- JSON -------------------------------------------------------------------------------------------------------

namespace {

enum class Objective { kService, kSchemaReport, kOther };

// Missing options, a missing property and a value that is no text all count as kOther, which the
// writer refuses. The two REST texts lead to the same kService, and case doesn't matter.
Objective ObjectiveOf(IPropertySet* options) {
  Variant objective;
  if (!options || FAILED(options->GetProperty(c_serializationObjective, objective.Out())) ||
      objective.type() != VT_BSTR)
    return Objective::kOther;
  const std::u16string_view text = View(objective.get().bstrVal);
  if (CompareNoCase(text, View(c_RestAPI)) == 0 || CompareNoCase(text, View(c_fsRestAPI)) == 0)
    return Objective::kService;
  return CompareNoCase(text, View(c_schemaReport)) == 0 ? Objective::kSchemaReport : Objective::kOther;
}

// A name for which UnqualifiedPart has no answer is used whole instead of being lost.
BString Unqualified(const BString& name) { return BString(UnqualifiedPart(name.view()).value_or(name.view())); }

// A new object at the end of the array, as the host's full JSON object.
HRESULT AddObjectTo(IJSONArray* array, ComPtr<IJSONObjectEx>& object) {
  ComPtr<IJSONObject> added;
  RETURN_IF_FAILED(array->AddNewObject(added.put()));
  object = added.Query<IJSONObjectEx>();
  // The new object is already in the array at this point, so a failure here must end the whole
  // write, as it does in both callers.
  return object ? S_OK : E_NOINTERFACE;
}

// The element of the array as the host's full JSON object; an element that is no object fails the read.
HRESULT ObjectAt(IJSONArray* array, LONG index, ComPtr<IJSONObjectEx>& object) {
  ComPtr<IJSONObject> element;
  VARIANT_BOOL found = VARIANT_FALSE;
  RETURN_IF_FAILED(array->ReadObject(index, element.put(), &found));
  object = element.Query<IJSONObjectEx>();
  // Success of the call alone is not enough: both found and the object are checked before the
  // caller may use it.
  return found && object ? S_OK : E_INVALIDARG;
}

}  // namespace

// Only the documents of the services and the schema report have a topology; a service names the feature classes
// by their layers, a schema report by name.
HRESULT DETopology::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    const Objective objective = ObjectiveOf(options);
    // Decided before the first member is written, so a refused objective leaves json as it came.
    if (objective == Objective::kOther) return E_NOTIMPL;
    // The base's overload takes json before options. A service document gets no base part and
    // starts with the name.
    if (objective == Objective::kSchemaReport) RETURN_IF_FAILED(DEDataset::SerializeJSONObject(json, options));
    RETURN_IF_FAILED(json->AddString(c_name, Unqualified(name_).get()));
    RETURN_IF_FAILED(
        CoreJSONSerializationHelpers::CoreJSONSerializeAddObject(options, json, c_properties, properties_.get()));
    RETURN_IF_FAILED(JsonWriter(json)
                         .Member(c_clusterTolerance, cluster_tolerance_)
                         .Member(c_zClusterTolerance, z_cluster_tolerance_)
                         .Member(c_maxGeneratedErrorCount, max_generated_error_count_)
                         .Result());

    ComPtr<IJSONArray> layers;
    RETURN_IF_FAILED(json->AddNewArray(c_layers, layers.put()));
    LONG count = 0;
    if (feature_class_names_) feature_class_names_->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
      BString name;
      ComPtr<IJSONObjectEx> layer;
      // A name that can't be read gets no layer object, so the layers can be fewer than the names.
      if (FAILED(feature_class_names_->get_Element(i, &name))) continue;
      RETURN_IF_FAILED(AddObjectTo(layers.get(), layer));
      // One key holds two kinds of value: the name text in a schema report, a number for a
      // service. In a service document a name without a layer id leaves its object empty. With
      // "Roads" known as 3 and "Walls" unknown, the array holds one object with 3 and one with
      // nothing, and ReadLayers later skips the second.
      if (objective == Objective::kSchemaReport) {
        RETURN_IF_FAILED(layer->AddString(c_layerId, name.get()));
      } else if (LONG id = 0; StoreKitUtil::GetLayerIDByDatasetName(options, name.get(), &id) == S_OK) {
        RETURN_IF_FAILED(layer->AddInteger(c_layerId, id));
      }
    }

    ComPtr<IJSONArray> rules;
    RETURN_IF_FAILED(json->AddNewArray(c_topologyRules, rules.put()));
    for (const auto& rule : topology_rules_) {
      ComPtr<IJSONObjectEx> written;
      RETURN_IF_FAILED(AddObjectTo(rules.get(), written));
      // A rule the topology holds as none stays an empty object.
      if (!rule) continue;
      const auto self = QueryOf<IJSONObjectSerialize>(rule.get());
      // A rule that is there but can't write itself fails the whole document, while a rule held as
      // none only leaves its place empty.
      RETURN_IF_NULL(self, E_NOINTERFACE);
      RETURN_IF_FAILED(self->SerializeJSONObject(options, written.get()));
    }

    // The field names go out without their qualifiers. The last editor key carries
    // editor_field_name_, and the reader below pairs keys and members the same way.
    return JsonWriter(json)
        .Member(c_editorTrackingEnabled, editor_tracking_enabled_)
        .Member(c_creatorFieldNameForTopology, Unqualified(creator_field_name_))
        .Member(c_createdAtFieldName, Unqualified(created_at_field_name_))
        .Member(c_lastEditorFieldName, Unqualified(editor_field_name_))
        .Member(c_editedAtFieldName, Unqualified(edited_at_field_name_))
        .Result();
  });
}

// Any document is read, without the base part.
HRESULT DETopology::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    BString name;
    // A name that is missing, empty or unreadable keeps the one held, and the failure is not
    // reported. The reads that follow do report theirs.
    if (VARIANT_BOOL found = VARIANT_FALSE;
        SUCCEEDED(json->ReadString(c_name, &name, &found)) && found && !name.empty())
      put_Name(name.get());
    ComPtr<IPropertySet> properties;
    RETURN_IF_FAILED(CoreJSONSerializationHelpers::CoreJSONSerializeGetObject(
        options, json, c_properties, u"PropertySet"_bstr, iid_of<IPropertySet>, properties.put_void()));
    // What was read is cloned once more on the way in. If the document yields no set, the null
    // passed here empties the held one.
    putref_Properties(properties.get());
    // The members are filled in place, so when a later part of the document fails, those read
    // before it stay changed.
    RETURN_IF_FAILED(JsonReader(json, JsonReader::OnFailure::kStop)
                         .Member(c_clusterTolerance, cluster_tolerance_)
                         .Member(c_zClusterTolerance, z_cluster_tolerance_)
                         .Member(c_maxGeneratedErrorCount, max_generated_error_count_)
                         .Result());
    RETURN_IF_FAILED(ReadLayers(options, json));
    RETURN_IF_FAILED(ReadRules(options, json));
    // The field names are wrapped in KeptWhenAbsent so that a document without them doesn't wipe
    // the ones held.
    return JsonReader(json, JsonReader::OnFailure::kStop)
        .Member(c_editorTrackingEnabled, editor_tracking_enabled_)
        .Member(c_creatorFieldNameForTopology, KeptWhenAbsent{creator_field_name_})
        .Member(c_createdAtFieldName, KeptWhenAbsent{created_at_field_name_})
        .Member(c_lastEditorFieldName, KeptWhenAbsent{editor_field_name_})
        .Member(c_editedAtFieldName, KeptWhenAbsent{edited_at_field_name_})
        .Result();
  });
}

// The layers a document names become the feature classes the options give them; layers without one are dropped.
HRESULT DETopology::ReadLayers(IPropertySet* options, IJSONObjectEx* json) {
  ComPtr<IJSONArray> layers;
  VARIANT_BOOL found = VARIANT_FALSE;
  RETURN_IF_FAILED(json->ReadArray(c_layers, layers.put(), &found));
  // Without an array both held lists stay as they are, and the read goes on with the rules.
  if (!found || !layers) return S_OK;
  ComPtr<IStringArray> names;
  ComPtr<ILongArray> ids;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_StringList, names));
  RETURN_IF_FAILED(KvCreateInstance(CLSID_IntegerList, ids));
  RETURN_IF_NULL(names, E_FAIL);
  RETURN_IF_NULL(ids, E_FAIL);
  LONG count = 0;
  RETURN_IF_FAILED(layers->get_Count(&count));
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IJSONObjectEx> layer;
    RETURN_IF_FAILED(ObjectAt(layers.get(), i, layer));
    LONG id = 0;
    VARIANT_BOOL has_id = VARIANT_FALSE;
    RETURN_IF_FAILED(layer->ReadInteger(c_layerId, &id, &has_id));
    BString name;
    // Names and ids grow in step, so equal positions belong together; skipping a layer must skip
    // both. From ids 0, 4 and 9, with no dataset known for 4, come two names and the ids 0 and 9.
    // A layer without an id and a failed lookup are treated alike.
    if (!has_id || StoreKitUtil::GetDatasetNameByLayerID(options, id, &name) != S_OK) continue;
    RETURN_IF_FAILED(names->Add(name.get()));
    RETURN_IF_FAILED(ids->Add(id));
  }
  // Stored only once the whole array has been read, so a bad element in the middle leaves both
  // held lists as they were.
  RETURN_IF_FAILED(put_FeatureClassNames(names.get()));
  return putref_LayerIDs(ids.get());
}

HRESULT DETopology::ReadRules(IPropertySet* options, IJSONObjectEx* json) {
  ComPtr<IJSONArray> rules;
  VARIANT_BOOL found = VARIANT_FALSE;
  RETURN_IF_FAILED(json->ReadArray(c_topologyRules, rules.put(), &found));
  if (!found || !rules) return S_OK;
  // The old rules go as soon as an array is found. An empty array therefore leaves no rules, and a
  // failure in the loop leaves those read up to that point. A document without the array keeps the
  // old ones.
  topology_rules_.clear();
  LONG count = 0;
  RETURN_IF_FAILED(rules->get_Count(&count));
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IJSONObjectEx> element;
    RETURN_IF_FAILED(ObjectAt(rules.get(), i, element));
    ComPtr<IJSONObjectSerialize> rule;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_TopologyRule, rule));
    RETURN_IF_NULL(rule, E_NOINTERFACE);
    // The rule fills itself from its element, so a single rule that can't be read ends the read of
    // the topology.
    RETURN_IF_FAILED(rule->DeserializeJSONObject(options, element.get()));
    topology_rules_.push_back(rule.Query<GdbTopologyRule>());
  }
  return S_OK;
}

// ---- Description, copies and comparison -----------------------------------------------------------------------

HRESULT DETopology::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  const std::u16string_view asked = View(name);
  // Compares without regard to case, as the other Describe methods do; a name that matches nothing
  // below goes on to the base.
  const auto is = [&](const char16_t* known) { return CompareNoCase(asked, known) == 0; };
  if (is(u"ClusterTolerance")) return DescribeDouble(cluster_tolerance_, value);
  if (is(u"ZClusterTolerance")) return DescribeDouble(z_cluster_tolerance_, value);
  // The count is held as a LONG but described as a double, and its name here is longer than the
  // XML element's, MaxGeneratedErrorCount.
  if (is(u"MaximumGeneratedErrorCount")) return DescribeDouble(max_generated_error_count_, value);
  if (is(u"FeatureClassNames")) return DescribeUnknown(feature_class_names_.get(), value);
  if (is(u"ParcelDatasetID")) return DescribeLong(parcel_dataset_id_, value);
  if (is(u"Rules")) {
    ComPtr<IArray> rules;
    get_TopologyRules(rules.put());
    return DescribeUnknown(rules.get(), value);
  }
  if (is(u"EditorTrackingEnabled")) return DescribeBoolean(editor_tracking_enabled_, value);
  if (is(u"CreatorFieldName")) return DescribeString(creator_field_name_, value);
  if (is(u"CreatedAtFieldName")) return DescribeString(created_at_field_name_, value);
  if (is(u"EditedAtFieldName")) return DescribeString(edited_at_field_name_, value);
  // The field set through put_EditorFieldName answers to LastEditorFieldName here, while its XML
  // element is EditorFieldName.
  if (is(u"LastEditorFieldName")) return DescribeString(editor_field_name_, value);
  return DEGeoDataset::Describe(name, value);
}

HRESULT DETopology::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const auto other = QueryOf<IDETopology>(source);
  const auto impl = QueryOf<IDETopologyImpl>(source);
  const auto tracking = QueryOf<IDEEditorTracking>(source);
  // All three interfaces are needed, and they are checked before the first member changes, so an
  // unsuitable source leaves this topology as it was.
  if (!other || !impl || !tracking) return E_INVALIDARG;
  // With itself as the source, the getters would write into the very fields they read from, so the
  // call ends here.
  if (SameObject(static_cast<IClone*>(this), source)) return S_OK;
  return Barrier([&] {
    // From here on the members are overwritten one after another, so a getter that fails leaves
    // the earlier ones already copied.
    RETURN_IF_FAILED(other->get_ClusterTolerance(&cluster_tolerance_));
    RETURN_IF_FAILED(other->get_ZClusterTolerance(&z_cluster_tolerance_));
    RETURN_IF_FAILED(other->get_MaxGeneratedErrorCount(&max_generated_error_count_));
    ComPtr<IStringArray> names;
    RETURN_IF_FAILED(other->get_FeatureClassNames(names.put()));
    // The getter of a topology hands out a copy, so the list can be kept without another clone.
    // The layer ids below work the same way, and a source without them leaves layer_ids_ null.
    feature_class_names_ = std::move(names);
    ComPtr<ILongArray> layer_ids;
    RETURN_IF_FAILED(impl->get_LayerIDs(layer_ids.put()));
    layer_ids_ = std::move(layer_ids);
    ComPtr<IArray> rules;
    ComPtr<IArray> copy;
    RETURN_IF_FAILED(other->get_TopologyRules(rules.put()));
    // Rules are objects of their own, so the array is cloned before it is stored; otherwise a
    // change to a rule in one topology would show in the other.
    RETURN_IF_FAILED(CloneArray(rules.get(), copy.put()));
    RETURN_IF_FAILED(put_TopologyRules(copy.get()));
    RETURN_IF_FAILED(impl->get_ParcelDatasetID(&parcel_dataset_id_));
    RETURN_IF_FAILED(tracking->get_EditorTrackingEnabled(&editor_tracking_enabled_));
    RETURN_IF_FAILED(tracking->get_CreatorFieldName(&creator_field_name_));
    RETURN_IF_FAILED(tracking->get_CreatedAtFieldName(&created_at_field_name_));
    RETURN_IF_FAILED(tracking->get_EditorFieldName(&editor_field_name_));
    RETURN_IF_FAILED(tracking->get_EditedAtFieldName(&edited_at_field_name_));
    // TopologyID, IsTimeInUTC and the property set stay the element's own; the base part alone is taken.
    return AssignBasePart(source, kVersionBytes);
  });
}

HRESULT DETopology::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const auto them = QueryOf<IDETopology>(other);
  const auto impl = QueryOf<IDETopologyImpl>(other);
  // An object that is no topology is unequal, not an error.
  if (!them || !impl) return S_OK;
  return Barrier([&] {
    double tolerance = 0.0;
    double z_tolerance = 0.0;
    LONG errors = 0;
    them->get_ClusterTolerance(&tolerance);
    them->get_ZClusterTolerance(&z_tolerance);
    them->get_MaxGeneratedErrorCount(&errors);
    // Tolerances are compared exactly, without a margin: 0.001 and 0.0010001 make two topologies
    // unequal. These plain values come first because a difference here saves comparing the lists.
    if (tolerance != cluster_tolerance_ || z_tolerance != z_cluster_tolerance_ || errors != max_generated_error_count_)
      return S_OK;
    ComPtr<IStringArray> names;
    them->get_FeatureClassNames(names.put());
    if (!SameNames(names.get(), feature_class_names_.get())) return S_OK;
    ComPtr<IArray> mine;
    ComPtr<IArray> theirs;
    get_TopologyRules(mine.put());
    them->get_TopologyRules(theirs.put());
    VARIANT_BOOL same = VARIANT_FALSE;
    RETURN_IF_FAILED(IsEqualArray(mine.get(), theirs.get(), &same));
    if (!same) return S_OK;
    LONG parcel = 0;
    impl->get_ParcelDatasetID(&parcel);
    if (parcel != parcel_dataset_id_) return S_OK;
    // The earlier exits leave equal at VARIANT_FALSE, so the base comparison alone can set it to
    // true. Editor tracking, the layer ids, TopologyID and the property set have no check of their
    // own in this method.
    return IsEqualBasePart(other, kVersionBytes, equal);
  });
}

// ---- Stream form ----------------------------------------------------------------------------------------------

void DETopology::DropEmptyProperties() {
  // Makes an empty set the same as none, so both are written alike. SaveOwn and SerializeOwn call
  // this just before they write the set, which means that writing can change properties_. A set
  // whose count can't be read is kept.
  LONG count = 0;
  if (properties_ && SUCCEEDED(properties_->get_Count(&count)) && count == 0) properties_ = nullptr;
}

HRESULT DETopology::Save(IStream* stream, BOOL clear_dirty) {
  // The first callback writes the base part and the second the topology's own part; Load passes
  // its two in the same order.
  return SaveVersioned(
      stream, clear_dirty, kSaveVersions, modified_, [&] { return DEGeoDataset::Save(stream, clear_dirty); },
      [&](uint16_t) { return SaveOwn(stream, clear_dirty); });
}

// The order of these writes is the layout of version 3, which LoadOwn must follow step by step.
// TopologyID, ParcelDatasetID and the layer ids are not part of it. A new value needs a higher
// version and belongs at the end, so that older streams can still be read.
HRESULT DETopology::SaveOwn(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_FAILED(KvStreamWrite(stream, cluster_tolerance_));
  RETURN_IF_FAILED(KvStreamWrite(stream, z_cluster_tolerance_));
  RETURN_IF_FAILED(KvStreamWrite(stream, max_generated_error_count_));
  RETURN_IF_FAILED(SaveHeldObject(feature_class_names_.get(), stream, clear_dirty));
  RETURN_IF_FAILED(SaveItems(stream, topology_rules_, clear_dirty));
  RETURN_IF_FAILED(KvStreamWrite(stream, editor_tracking_enabled_));
  // FieldNames fixes the order of the texts for both directions, so changing that order would mix
  // up the fields of streams already saved.
  for (const BString* name : FieldNames()) RETURN_IF_FAILED(WriteString(stream, name->get()));
  RETURN_IF_FAILED(KvStreamWrite(stream, is_time_in_utc_));
  DropEmptyProperties();
  return SaveHeldObject(properties_.get(), stream, clear_dirty);
}

HRESULT DETopology::Load(IStream* stream) {
  return LoadVersioned(
      stream, kNewestStreamVersion, modified_, [&](uint16_t) { return DEGeoDataset::Load(stream); },
      [&](uint16_t version) { return LoadOwn(stream, version); });
}

HRESULT DETopology::LoadOwn(IStream* stream, uint16_t version) {
  RETURN_IF_FAILED(KvStreamRead(stream, &cluster_tolerance_));
  RETURN_IF_FAILED(KvStreamRead(stream, &z_cluster_tolerance_));
  RETURN_IF_FAILED(KvStreamRead(stream, &max_generated_error_count_));
  RETURN_IF_FAILED(LoadNames(stream, feature_class_names_));
  // Each version adds to the end of the one before. A version 1 stream ends after the names,
  // version 2 adds the rules, and version 3 adds editor tracking, the field names, the UTC flag
  // and the properties. Members that an older stream lacks keep the values they had before the
  // load.
  if (version >= 2) RETURN_IF_FAILED(LoadItems(stream, topology_rules_));
  if (version < 3) return S_OK;
  RETURN_IF_FAILED(KvStreamRead(stream, &editor_tracking_enabled_));
  // The dereference matters: name is a plain pointer, and only the address taken from the BString
  // itself gives the place for the text that ReadString fills.
  for (BString* name : FieldNames()) RETURN_IF_FAILED(ReadString(stream, &*name));
  RETURN_IF_FAILED(KvStreamRead(stream, &is_time_in_utc_));
  // The old set is let go first, so that afterwards the member holds what the stream had and no
  // leftover.
  properties_ = nullptr;
  return LoadObject(properties_.put(), stream);
}

// ---- XML form -------------------------------------------------------------------------------------------------

HRESULT DETopology::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(data->put_TypeName(u"DETopology"_bstr));
  RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
  RETURN_IF_FAILED(DEGeoDataset::Serialize(data));
  // With the extended elements closed, the document ends after the base part and the write still
  // succeeds. Deserialize has the same test, so that it doesn't demand elements that were never
  // written.
  if (!ExtendedElementsOpen()) return S_OK;
  return Barrier([&] { return SerializeOwn(data); });
}

HRESULT DETopology::SerializeOwn(IXMLSerializeData* data) {
  RETURN_IF_FAILED(data->AddDouble(u"ClusterTolerance"_bstr, cluster_tolerance_));
  RETURN_IF_FAILED(data->AddDouble(u"ZClusterTolerance"_bstr, z_cluster_tolerance_));
  RETURN_IF_FAILED(data->AddInteger(u"MaxGeneratedErrorCount"_bstr, max_generated_error_count_));
  RETURN_IF_FAILED(WriteObjectElement(data, u"FeatureClassNames", feature_class_names_.get()));
  RETURN_IF_FAILED(WriteArrayElement(data, u"TopologyRules", u"TopologyRule", topology_rules_));
  const BString document = XmlNamespaceUtil::GetDocumentNamespace(data);
  // The version comes from the namespace of the document being written, not from this object. A
  // document whose namespace maps to a version before 10 gets no TopologyID.
  if (XmlNamespaceUtil::MapNamespaceToVersion(document.view()) >= taldMorvelVersion10)
    RETURN_IF_FAILED(data->AddInteger(u"TopologyID"_bstr, topology_id_));
  // -1 stands for no parcel dataset and is left out; DeserializeOwn turns a missing element back
  // into -1.
  if (parcel_dataset_id_ != -1) RETURN_IF_FAILED(data->AddInteger(u"ParcelDatasetID"_bstr, parcel_dataset_id_));
  RETURN_IF_FAILED(WriteBoolElement(data, u"EditorTrackingEnabled", editor_tracking_enabled_));
  RETURN_IF_FAILED(data->AddString(u"CreatorFieldName"_bstr, creator_field_name_.get()));
  RETURN_IF_FAILED(data->AddString(u"CreatedAtFieldName"_bstr, created_at_field_name_.get()));
  RETURN_IF_FAILED(data->AddString(u"EditorFieldName"_bstr, editor_field_name_.get()));
  RETURN_IF_FAILED(data->AddString(u"EditedAtFieldName"_bstr, edited_at_field_name_.get()));
  RETURN_IF_FAILED(WriteBoolElement(data, u"IsTimeInUTC", is_time_in_utc_));
  DropEmptyProperties();
  return WriteObjectElement(data, u"Properties", properties_.get());
}

HRESULT DETopology::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(DEGeoDataset::Deserialize(data));
  if (!ExtendedElementsOpen()) return S_OK;
  return Barrier([&] { return DeserializeOwn(data); });
}

HRESULT DETopology::DeserializeOwn(IXMLSerializeData* data) {
  // Despite the names of the helpers, these three elements are required: an absent one doesn't
  // answer S_OK and so fails the read with E_FAIL. The values go straight into the members, so a
  // missing count leaves both tolerances already changed.
  if (ReadOptionalDouble(data, u"ClusterTolerance"_bstr, cluster_tolerance_) != S_OK ||
      ReadOptionalDouble(data, u"ZClusterTolerance"_bstr, z_cluster_tolerance_) != S_OK ||
      ReadOptionalInt(data, u"MaxGeneratedErrorCount"_bstr, max_generated_error_count_) != S_OK)
    return E_FAIL;
  ComPtr<IUnknown> names;
  if (ReadOptionalObject(data, u"FeatureClassNames"_bstr, c_bstr_xml_ns_tald, u"Names"_bstr, names) != S_OK)
    return E_FAIL;
  feature_class_names_ = NamesOrEmpty(names);
  // Cleared first, so that rules from an earlier state can't remain beside those read.
  topology_rules_.clear();
  const HRESULT rules = ReadArrayElement(data, u"TopologyRules", u"TopologyRule", topology_rules_);
  // The rules element is required as well. A real error is passed on as it is, while a success
  // code other than S_OK becomes E_FAIL, since callers would otherwise take it for success.
  if (rules != S_OK) return FAILED(rules) ? rules : E_FAIL;
  // The result is ignored because documents from before version 10 have no such element; the id
  // held then stays.
  ReadOptionalInt(data, u"TopologyID"_bstr, topology_id_);
  // Unlike TopologyID, a missing or unreadable id is reset, so a topology that is read again
  // doesn't keep an old parcel dataset.
  if (ReadOptionalInt(data, u"ParcelDatasetID"_bstr, parcel_dataset_id_) != S_OK) parcel_dataset_id_ = -1;
  // From here on an element may be absent, and only a real failure ends the read.
  RETURN_IF_FAILED(ReadOptionalBool(data, u"EditorTrackingEnabled"_bstr, editor_tracking_enabled_));
  RETURN_IF_FAILED(ReadOptionalString(data, u"CreatorFieldName"_bstr, creator_field_name_));
  RETURN_IF_FAILED(ReadOptionalString(data, u"CreatedAtFieldName"_bstr, created_at_field_name_));
  RETURN_IF_FAILED(ReadOptionalString(data, u"EditorFieldName"_bstr, editor_field_name_));
  RETURN_IF_FAILED(ReadOptionalString(data, u"EditedAtFieldName"_bstr, edited_at_field_name_));
  RETURN_IF_FAILED(ReadOptionalBool(data, u"IsTimeInUTC"_bstr, is_time_in_utc_));
  ComPtr<IUnknown> properties;
  const HRESULT read =
      ReadOptionalObject(data, u"Properties"_bstr, c_bstr_xml_ns_tald, u"PropertySet"_bstr, properties);
  RETURN_IF_FAILED(read);
  // An absent element and an object without IPropertySet2 both leave the topology without a
  // property set.
  properties_ = properties.Query<IPropertySet2>();
  return S_OK;
}

}  // namespace tald
