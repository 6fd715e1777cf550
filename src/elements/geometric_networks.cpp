/*
 * Holds a geometric network's description and moves it between its forms: properties, copies, a
 * versioned stream and XML. Setters of the network properties pass modified_ to shared helpers,
 * while those of the logical network leave it alone. Save and Load wrap the base part and this
 * class's own part in a version number, and SaveOwn and LoadOwn must keep the same field order.
 * The XML methods handle the base part first and add the network's elements only when extended
 * elements are open. Assign and IsEqual read the other network through its interfaces, so they
 * don't depend on its class.
 */
#include "elements/geometric_networks.h"

#include "elementkit/property.h"
#include "elements/held_objects.h"
#include "kvcore/case_fold.h"
#include "kvcore/string.h"
#include "kvcore/versions.h"
#include "varnholt/error_codes.h"
#include "varnholt/gdb_utilities.h"

namespace tald {

using property::Get;
using property::Set;

namespace {

// Stream versions by document version: none before 9.0, 6 from 10.0 on.
constexpr int16_t kSaveVersions[] = {-1, 3, 3, 3, 6};
// The highest number Load accepts. It equals the last entry of kSaveVersions and has to rise with
// it, or the element could not read its own newest streams.
constexpr uint16_t kNewestStreamVersion = 6;
// The width of the version number, two bytes; IsEqual passes it to the comparison of the base
// part.
constexpr size_t kVersionBytes = sizeof(uint16_t);

// Gives null when the host's class can't be created, so callers must test the result. Writing a
// network type then yields an empty text, while reading one from XML fails.
ComPtr<IDEGdbUtilities> Utilities() {
  ComPtr<IDEGdbUtilities> utilities;
  if (FAILED(KvCreateInstance(CLSID_DEGdbUtilities, utilities))) utilities = nullptr;
  return utilities;
}

BString NetworkTypeText(taldNetworkType type) {
  BString text;
  const auto utilities = Utilities();
  // Clears whatever a failed call may have left in the text, so a type that can't be named is
  // always an empty string.
  if (!utilities || FAILED(utilities->NetworkTypeToString(type, &text))) text.Clear();
  return text;
}

// A document that can't be read: the reader's error, with this interface named as its source.
HRESULT XmlReadFailure() {
  // The error object is an extra: if it can't be made, the same error code is still returned, just
  // without a source interface.
  ComPtr<ICreateErrorInfo> info;
  if (SUCCEEDED(::CreateErrorInfo(info.put())) && info) {
    info->SetGUID(iid_of<IXMLSerialize>);
    if (const auto error = info.Query<IErrorInfo>()) ::SetErrorInfo(0, error.get());
  }
  return kXmlElementMissing;
}

}  // namespace

DEGeometricNetwork::DEGeometricNetwork()
    : DEGeoDataset(CLSID_DEGeometricNetwork, CLSID_DEGeometricNetworkType, u"DEGeometricNetwork",
                   taldDTGeometricNetwork),
      feature_class_names_(NewNames()) {
  // Room for eight items in each list is a starting capacity, not a limit; longer lists simply
  // grow.
  connectivity_rules_.reserve(8);
  network_weights_.reserve(8);
  weight_associations_.reserve(8);
}

// ---- IDEGeometricNetwork2 ---------------------------------------------------------------------------------------

HRESULT DEGeometricNetwork::get_ConnectivityRules(IArray** rules) { return ArrayOf(connectivity_rules_, rules); }
// Like the other setters of this interface, this one hands modified_ to the helper along with the
// member, so that a change can be recorded.
HRESULT DEGeometricNetwork::put_ConnectivityRules(IArray* rules) {
  return PutItems(rules, connectivity_rules_, modified_);
}
HRESULT DEGeometricNetwork::get_NetworkWeights(IArray** weights) { return ArrayOf(network_weights_, weights); }
HRESULT DEGeometricNetwork::put_NetworkWeights(IArray* weights) {
  return PutItems(weights, network_weights_, modified_);
}
HRESULT DEGeometricNetwork::get_WeightAssociations(IArray** associations) {
  return ArrayOf(weight_associations_, associations);
}
HRESULT DEGeometricNetwork::put_WeightAssociations(IArray* associations) {
  return PutItems(associations, weight_associations_, modified_);
}
HRESULT DEGeometricNetwork::get_NetworkType(taldNetworkType* type) { return Get(network_type_, type); }
HRESULT DEGeometricNetwork::put_NetworkType(taldNetworkType type) { return Set(type, network_type_, modified_); }
HRESULT DEGeometricNetwork::get_OrphanJunctionFeatureClassName(BSTR* name) {
  return Get(orphan_junction_feature_class_name_, name);
}
HRESULT DEGeometricNetwork::put_OrphanJunctionFeatureClassName(BSTR name) {
  return Set(name, orphan_junction_feature_class_name_, modified_);
}
HRESULT DEGeometricNetwork::get_FeatureClassNames(IStringArray** names) {
  // Goes through CopyNames instead of returning the held pointer directly; Assign relies on this
  // getter for the list it keeps.
  return CopyNames(feature_class_names_.get(), names);
}
HRESULT DEGeometricNetwork::put_FeatureClassNames(IStringArray* names) {
  RETURN_IF_NULL(names, E_POINTER);
  return PutNames(feature_class_names_.get(), names, modified_);
}
HRESULT DEGeometricNetwork::put_UseZsForConnectivity(VARIANT_BOOL use_zs) {
  return Set(use_zs, use_zs_for_connectivity_, modified_);
}
HRESULT DEGeometricNetwork::get_UseZsForConnectivity(VARIANT_BOOL* use_zs) {
  return Get(use_zs_for_connectivity_, use_zs);
}
HRESULT DEGeometricNetwork::put_XYSnapTolerance(double tolerance) {
  return Set(tolerance, xy_snap_tolerance_, modified_);
}
HRESULT DEGeometricNetwork::get_XYSnapTolerance(double* tolerance) { return Get(xy_snap_tolerance_, tolerance); }
HRESULT DEGeometricNetwork::put_ZSnapTolerance(double tolerance) {
  return Set(tolerance, z_snap_tolerance_, modified_);
}
HRESULT DEGeometricNetwork::get_ZSnapTolerance(double* tolerance) { return Get(z_snap_tolerance_, tolerance); }
HRESULT DEGeometricNetwork::put_ReduceNetworkConflicts(VARIANT_BOOL reduce) {
  return Set(reduce, reduce_network_conflicts_, modified_);
}
HRESULT DEGeometricNetwork::get_ReduceNetworkConflicts(VARIANT_BOOL* reduce) {
  return Get(reduce_network_conflicts_, reduce);
}

// ---- IGPLogicalNetworkImpl --------------------------------------------------------------------------------------

HRESULT DEGeometricNetwork::get_LogicalNetworkID(LONG* id) { return Get(logical_network_id_, id); }
// Stored directly, without touching modified_: setting only the logical network's ID doesn't mark
// the element as changed. The format number below is treated the same way.
HRESULT DEGeometricNetwork::put_LogicalNetworkID(LONG id) {
  logical_network_id_ = id;
  return S_OK;
}
HRESULT DEGeometricNetwork::GetLogicalName(BSTR* name) { return Get(name_, name); }
HRESULT DEGeometricNetwork::PutLogicalName(BSTR name) {
  // Set needs a flag to mark, so it gets a local one that is then dropped. The name changes while
  // modified_ keeps its value. The logical name is the element's own name_, not a separate text.
  bool unmarked = false;
  return Set(name, name_, unmarked);
}
HRESULT DEGeometricNetwork::get_FormatNumber(LONG* format) { return Get(format_number_, format); }
HRESULT DEGeometricNetwork::put_FormatNumber(LONG format) {
  format_number_ = format;
  return S_OK;
}
// The three options are fixed: their getters report VARIANT_FALSE, and their setters accept a
// value and drop it. Setting one to true therefore succeeds and still reads back as false.
HRESULT DEGeometricNetwork::get_Option1(VARIANT_BOOL* value) { return Get(VARIANT_FALSE, value); }
HRESULT DEGeometricNetwork::put_Option1(VARIANT_BOOL) { return S_OK; }
HRESULT DEGeometricNetwork::get_Option2(VARIANT_BOOL* value) { return Get(VARIANT_FALSE, value); }
HRESULT DEGeometricNetwork::put_Option2(VARIANT_BOOL) { return S_OK; }
HRESULT DEGeometricNetwork::get_Option3(VARIANT_BOOL* value) { return Get(VARIANT_FALSE, value); }
HRESULT DEGeometricNetwork::put_Option3(VARIANT_BOOL) { return S_OK; }

HRESULT DEGeometricNetwork::get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) {
  return Get(required_version_, version);
}

// ---- Description, copies and comparison -----------------------------------------------------------------------

HRESULT DEGeometricNetwork::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  // Names are compared without regard to case, so "networktype" finds NetworkType. The three names
  // known here are tried first, and anything else is left to the base class.
  const std::u16string_view asked = View(name);
  if (CompareNoCase(asked, u"NetworkType") == 0) {
    return DescribeType(u"taldNT", NetworkTypeText(network_type_).view(), u"", value);
  }
  if (CompareNoCase(asked, u"OrphanJunctionFeatureClassName") == 0)
    return DescribeString(orphan_junction_feature_class_name_, value);
  if (CompareNoCase(asked, u"FeatureClassNames") == 0) return DescribeUnknown(feature_class_names_.get(), value);
  return DEGeoDataset::Describe(name, value);
}

HRESULT DEGeometricNetwork::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const auto other = QueryOf<IDEGeometricNetwork2>(source);
  const auto logical = QueryOf<IGPLogicalNetworkImpl>(source);
  // The source must offer both interfaces, since the ID and format number come from the second.
  // This is checked before any member is changed.
  if (!other || !logical) return E_INVALIDARG;
  // Assigning the network to itself is finished at once, which spares the arrays from being cloned
  // and put back into their own lists.
  if (SameObject(static_cast<IClone*>(this), source)) return S_OK;
  return Barrier([&] {
    RETURN_IF_FAILED(other->get_NetworkType(&network_type_));
    RETURN_IF_FAILED(other->get_OrphanJunctionFeatureClassName(&orphan_junction_feature_class_name_));
    ComPtr<IStringArray> names;
    RETURN_IF_FAILED(other->get_FeatureClassNames(names.put()));
    feature_class_names_ = std::move(names);
    using Getter = HRESULT (STDMETHODCALLTYPE IDEGeometricNetwork::*)(IArray**);
    using Setter = HRESULT (DEGeometricNetwork::*)(IArray*);
    // Pairs the source's getter with this class's setter for each array, so one loop copies all
    // three. A further array of items needs a row here and an entry in the getter list of IsEqual.
    const std::pair<Getter, Setter> arrays[] = {
        {&IDEGeometricNetwork::get_ConnectivityRules, &DEGeometricNetwork::put_ConnectivityRules},
        {&IDEGeometricNetwork::get_NetworkWeights, &DEGeometricNetwork::put_NetworkWeights},
        {&IDEGeometricNetwork::get_WeightAssociations, &DEGeometricNetwork::put_WeightAssociations}};
    for (const auto& [get, put] : arrays) {
      ComPtr<IArray> theirs;
      ComPtr<IArray> copy;
      RETURN_IF_FAILED((other.get()->*get)(theirs.put()));
      // The items are cloned, so that the two networks don't share rules, weights or associations
      // and a later edit of one doesn't show in the other.
      RETURN_IF_FAILED(CloneArray(theirs.get(), copy.put()));
      RETURN_IF_FAILED((this->*put)(copy.get()));
    }
    RETURN_IF_FAILED(other->get_UseZsForConnectivity(&use_zs_for_connectivity_));
    RETURN_IF_FAILED(other->get_XYSnapTolerance(&xy_snap_tolerance_));
    RETURN_IF_FAILED(other->get_ZSnapTolerance(&z_snap_tolerance_));
    RETURN_IF_FAILED(other->get_ReduceNetworkConflicts(&reduce_network_conflicts_));
    RETURN_IF_FAILED(logical->get_LogicalNetworkID(&logical_network_id_));
    RETURN_IF_FAILED(logical->get_FormatNumber(&format_number_));
    // The base part is copied last, and its result becomes the result of the whole assignment.
    return DEGeoDataset::Assign(source);
  });
}

HRESULT DEGeometricNetwork::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const auto them = QueryOf<IDEGeometricNetwork2>(other);
  const auto logical = QueryOf<IGPLogicalNetworkImpl>(other);
  // An object that is no geometric network is simply unequal: the answer is VARIANT_FALSE with
  // S_OK, not an error. Assign, by contrast, rejects such a source.
  if (!them || !logical) return S_OK;
  return Barrier([&] {
    taldNetworkType type{};
    BString orphan;
    them->get_NetworkType(&type);
    them->get_OrphanJunctionFeatureClassName(&orphan);
    if (type != network_type_) return S_OK;
    // An element without an orphan junction class matches any.
    if (!orphan_junction_feature_class_name_.empty() && !SameTextNoCase(orphan, orphan_junction_feature_class_name_))
      return S_OK;
    ComPtr<IStringArray> names;
    them->get_FeatureClassNames(names.put());
    if (!SameNames(names.get(), feature_class_names_.get())) return S_OK;
    using Getter = HRESULT (STDMETHODCALLTYPE IDEGeometricNetwork::*)(IArray**);
    // Both sides are read through the same interface getters, so the arrays are compared in the
    // same form.
    for (Getter get : {&IDEGeometricNetwork::get_ConnectivityRules, &IDEGeometricNetwork::get_NetworkWeights,
                       &IDEGeometricNetwork::get_WeightAssociations}) {
      ComPtr<IArray> mine;
      ComPtr<IArray> theirs;
      (static_cast<IDEGeometricNetwork*>(this)->*get)(mine.put());
      (them.get()->*get)(theirs.put());
      VARIANT_BOOL same = VARIANT_FALSE;
      RETURN_IF_FAILED(IsEqualArray(mine.get(), theirs.get(), &same));
      // The first difference ends the comparison; *equal is still VARIANT_FALSE from the start of
      // the method.
      if (!same) return S_OK;
    }
    VARIANT_BOOL use_zs = VARIANT_FALSE;
    VARIANT_BOOL reduce = VARIANT_FALSE;
    double xy = 0.0;
    double z = 0.0;
    LONG id = 0;
    LONG format = 0;
    them->get_UseZsForConnectivity(&use_zs);
    them->get_XYSnapTolerance(&xy);
    them->get_ZSnapTolerance(&z);
    them->get_ReduceNetworkConflicts(&reduce);
    logical->get_LogicalNetworkID(&id);
    logical->get_FormatNumber(&format);
    // The tolerances are compared exactly: 0.001 and 0.0010001 make two networks unequal. The
    // logical network's ID and format number count too, although setting them doesn't mark the
    // element as changed.
    if (use_zs != use_zs_for_connectivity_ || xy != xy_snap_tolerance_ || z != z_snap_tolerance_ ||
        reduce != reduce_network_conflicts_ || id != logical_network_id_ || format != format_number_)
      return S_OK;
    // Reached only when all the members above agree, so the base part gives the final answer and
    // writes it to equal.
    return IsEqualBasePart(other, kVersionBytes, equal);
  });
}

// ---- Stream form ----------------------------------------------------------------------------------------------

HRESULT DEGeometricNetwork::Save(IStream* stream, BOOL clear_dirty) {
  // The version is chosen from kSaveVersions by document version and passed to SaveOwn, which
  // leaves out fields that the chosen version doesn't have. The base part gets no version from
  // here.
  return SaveVersioned(
      stream, clear_dirty, kSaveVersions, modified_, [&] { return DEGeoDataset::Save(stream, clear_dirty); },
      [&](uint16_t version) { return SaveOwn(stream, version, clear_dirty); });
}

HRESULT DEGeometricNetwork::SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty) {
  // Written as 32 bits whatever the enum's declaration; LoadOwn reads the field straight into
  // network_type_, so the enum has to keep that width.
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(network_type_)));
  RETURN_IF_FAILED(WriteString(stream, orphan_junction_feature_class_name_.get()));
  RETURN_IF_FAILED(SaveHeldObject(feature_class_names_.get(), stream, clear_dirty));
  RETURN_IF_FAILED(SaveItems(stream, connectivity_rules_, clear_dirty));
  RETURN_IF_FAILED(SaveItems(stream, network_weights_, clear_dirty));
  RETURN_IF_FAILED(SaveItems(stream, weight_associations_, clear_dirty));
  // The table yields only 3 or 6 for documents that can be saved. Version 3 therefore stops after
  // the arrays, and version 6 writes this block and both that follow. The steps stay separate to
  // match LoadOwn, which also accepts 4 and 5.
  if (version >= 4) {
    RETURN_IF_FAILED(KvStreamWrite(stream, use_zs_for_connectivity_));
    RETURN_IF_FAILED(KvStreamWrite(stream, xy_snap_tolerance_));
    RETURN_IF_FAILED(KvStreamWrite(stream, z_snap_tolerance_));
  }
  if (version >= 5) {
    RETURN_IF_FAILED(KvStreamWrite(stream, logical_network_id_));
    RETURN_IF_FAILED(KvStreamWrite(stream, format_number_));
  }
  if (version >= 6) RETURN_IF_FAILED(KvStreamWrite(stream, reduce_network_conflicts_));
  return S_OK;
}

HRESULT DEGeometricNetwork::Load(IStream* stream) {
  // Streams numbered above kNewestStreamVersion are outside what this element knows; the limit is
  // given to the helper, and LoadOwn receives the number actually read.
  return LoadVersioned(
      stream, kNewestStreamVersion, modified_, [&](uint16_t) { return DEGeoDataset::Load(stream); },
      [&](uint16_t version) { return LoadOwn(stream, version); });
}

HRESULT DEGeometricNetwork::LoadOwn(IStream* stream, uint16_t version) {
  // Each test adds the fields that came with that version, in the order SaveOwn writes them. A
  // version 1 stream holds none of this class's own fields, and version 2 stops after the feature
  // class names. Members the version lacks are not touched here.
  if (version >= 2) {
    RETURN_IF_FAILED(KvStreamRead(stream, &network_type_));
    RETURN_IF_FAILED(ReadString(stream, &orphan_junction_feature_class_name_));
    RETURN_IF_FAILED(LoadNames(stream, feature_class_names_));
  }
  if (version >= 3) {
    RETURN_IF_FAILED(LoadItems(stream, connectivity_rules_));
    RETURN_IF_FAILED(LoadItems(stream, network_weights_));
    RETURN_IF_FAILED(LoadItems(stream, weight_associations_));
  }
  // A version 4 stream ends after these three values; the ID and format number follow from 5 on,
  // and the conflict flag from 6. A new field belongs at the end, under a new number, or older
  // streams would be read out of step.
  if (version >= 4) {
    RETURN_IF_FAILED(KvStreamRead(stream, &use_zs_for_connectivity_));
    RETURN_IF_FAILED(KvStreamRead(stream, &xy_snap_tolerance_));
    RETURN_IF_FAILED(KvStreamRead(stream, &z_snap_tolerance_));
  }
  if (version >= 5) {
    RETURN_IF_FAILED(KvStreamRead(stream, &logical_network_id_));
    RETURN_IF_FAILED(KvStreamRead(stream, &format_number_));
  }
  if (version >= 6) RETURN_IF_FAILED(KvStreamRead(stream, &reduce_network_conflicts_));
  return S_OK;
}

// ---- XML form -------------------------------------------------------------------------------------------------

HRESULT DEGeometricNetwork::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(data->put_TypeName(u"DEGeometricNetwork"_bstr));
  RETURN_IF_FAILED(data->put_TypeNamespace(c_bstr_xml_ns_tald));
  RETURN_IF_FAILED(DEGeoDataset::Serialize(data));
  // When extended elements are closed, only the base part is written. Deserialize asks the same
  // question, because DeserializeOwn would fail on a document without the network's elements.
  if (!ExtendedElementsOpen()) return S_OK;
  return Barrier([&] { return SerializeOwn(data); });
}

HRESULT DEGeometricNetwork::SerializeOwn(IXMLSerializeData* data) {
  // The type is stored as text, not as a number, and DeserializeOwn turns it back with the
  // matching call of the same utilities.
  RETURN_IF_FAILED(data->AddString(u"NetworkType"_bstr, NetworkTypeText(network_type_).get()));
  RETURN_IF_FAILED(data->AddString(u"OrphanJunctionFeatureClassName"_bstr, orphan_junction_feature_class_name_.get()));
  RETURN_IF_FAILED(WriteObjectElement(data, u"FeatureClassNames", feature_class_names_.get()));
  // The element and item names must stay the same as those passed to read_array in DeserializeOwn.
  RETURN_IF_FAILED(WriteArrayElement(data, u"ConnectivityRules", u"ConnectivityRule", connectivity_rules_));
  RETURN_IF_FAILED(WriteArrayElement(data, u"NetworkWeights", u"NetWeight", network_weights_));
  RETURN_IF_FAILED(WriteArrayElement(data, u"WeightAssociations", u"NetWeightAssociation", weight_associations_));
  // The 9.3 schema ends the network here.
  if (CompareNoCase(XmlNamespaceUtil::GetDocumentNamespace(data).view(), c_xml_ns_tald_93) == 0) return S_OK;
  // These last six elements are optional on reading, so a document that ended at the 9.3 schema
  // still loads.
  RETURN_IF_FAILED(WriteBoolElement(data, u"UseZsForConnectivity", use_zs_for_connectivity_));
  RETURN_IF_FAILED(data->AddDouble(u"XYSnapTolerance"_bstr, xy_snap_tolerance_));
  RETURN_IF_FAILED(data->AddDouble(u"ZSnapTolerance"_bstr, z_snap_tolerance_));
  RETURN_IF_FAILED(data->AddInteger(u"LogicalNetworkID"_bstr, logical_network_id_));
  RETURN_IF_FAILED(data->AddInteger(u"FormatNumber"_bstr, format_number_));
  return WriteBoolElement(data, u"ReduceNetworkConflicts", reduce_network_conflicts_);
}

HRESULT DEGeometricNetwork::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  RETURN_IF_FAILED(DEGeoDataset::Deserialize(data));
  // Without this test, a document holding only the base part would fail at the required
  // NetworkType element.
  if (!ExtendedElementsOpen()) return S_OK;
  return Barrier([&] { return DeserializeOwn(data); });
}

HRESULT DEGeometricNetwork::DeserializeOwn(IXMLSerializeData* data) {
  BString text;
  // The conversion writes to a LONG, so the type goes through a local variable and reaches the
  // member only after the text has been understood.
  LONG type = network_type_;
  const auto utilities = Utilities();
  // Asks for S_OK exactly, so any other success code also counts as unreadable: the network type
  // is required. Missing utilities are tested before they are used and fail the read as well.
  if (ReadOptionalString(data, u"NetworkType"_bstr, text) != S_OK || !utilities ||
      utilities->NetworkTypeFromString(text.get(), &type) != S_OK)
    return XmlReadFailure();
  network_type_ = static_cast<taldNetworkType>(type);
  if (ReadOptionalString(data, u"OrphanJunctionFeatureClassName"_bstr, orphan_junction_feature_class_name_) != S_OK)
    return XmlReadFailure();
  ComPtr<IUnknown> names;
  if (ReadOptionalObject(data, u"FeatureClassNames"_bstr, c_bstr_xml_ns_tald, u"Names"_bstr, names) != S_OK)
    return XmlReadFailure();
  feature_class_names_ = NamesOrEmpty(names);

  // Each array is emptied before it is read; a missing one is a document that can't be read.
  const auto read_array = [&](const char16_t* name, const char16_t* item_name, auto& items) {
    items.clear();
    const HRESULT hr = ReadArrayElement(data, name, item_name, items);
    // Only S_FALSE is translated; a real failure keeps its own code.
    return hr == S_FALSE ? XmlReadFailure() : hr;
  };
  RETURN_IF_FAILED(read_array(u"ConnectivityRules", u"ConnectivityRule", connectivity_rules_));
  RETURN_IF_FAILED(read_array(u"NetworkWeights", u"NetWeight", network_weights_));
  RETURN_IF_FAILED(read_array(u"WeightAssociations", u"NetWeightAssociation", weight_associations_));

  // Reset before reading, so that a document ending at the 9.3 schema gives false and 0.0 here and
  // not values left from an earlier state.
  use_zs_for_connectivity_ = VARIANT_FALSE;
  xy_snap_tolerance_ = 0.0;
  z_snap_tolerance_ = 0.0;
  reduce_network_conflicts_ = VARIANT_FALSE;
  // Tests for failure, not for S_OK as above, so a missing element is accepted and only a real
  // error ends the read.
  if (FAILED(ReadOptionalBool(data, u"UseZsForConnectivity"_bstr, use_zs_for_connectivity_)) ||
      FAILED(ReadOptionalDouble(data, u"XYSnapTolerance"_bstr, xy_snap_tolerance_)) ||
      FAILED(ReadOptionalDouble(data, u"ZSnapTolerance"_bstr, z_snap_tolerance_)))
    return XmlReadFailure();
  // No outcome of these two reads ends the method; the ID and format number are taken when they
  // are there.
  ReadOptionalInt(data, u"LogicalNetworkID"_bstr, logical_network_id_);
  ReadOptionalInt(data, u"FormatNumber"_bstr, format_number_);
  if (FAILED(ReadOptionalBool(data, u"ReduceNetworkConflicts"_bstr, reduce_network_conflicts_)))
    return XmlReadFailure();
  return S_OK;
}

}  // namespace tald
