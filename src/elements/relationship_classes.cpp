/*
 * Keeps the description of a relationship class on top of a table element: the class names and
 * keys of both sides, the rules, settings and flags. It carries them through properties, copies,
 * comparison and the stream, XML and JSON forms, pairing the base class's step with its own in
 * each. The stream holds the settings as numbers, while XML and JSON hold them as text converted
 * by a utilities object. In XML and JSON, empty_ leaves out the own part and full_props_retrieved_
 * decides whether more than its first four members appear. Writer and reader of a form must keep
 * the same order and conditions.
 */
#include "elements/relationship_classes.h"

#include <new>

#include "elements/held_objects.h"

#include "elementkit/property.h"
#include "frame/barrier.h"
#include "kvcore/case_fold.h"
#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "kvcore/variant.h"
#include "kvcore/versions.h"
#include "kvcore/xml_namespace.h"
#include "storekit/json_keys.h"
#include "support/json_members.h"
#include "support/xml_elements.h"
#include "varnholt/gdb_utilities.h"
#include "varnholt/host_classes.h"

namespace tald {

using property::Get;
using property::Set;

namespace {

// Stream versions by document version: none before 9.0, 6 from 10.0 on.
constexpr int16_t kSaveVersions[] = {-1, 5, 5, 5, 6};
// Equals the last entry of kSaveVersions. A new value in the stream raises both and needs its own
// version test in SaveOwn and in LoadOwn.
constexpr uint16_t kNewestStreamVersion = 6;
// The two bytes of the version number in front of the stream form; IsEqual passes them on to get
// at the table part behind.
constexpr size_t kVersionBytes = sizeof(uint16_t);

using ToText = HRESULT (STDMETHODCALLTYPE IDEGdbUtilities::*)(LONG, BSTR*);
using FromText = HRESULT (STDMETHODCALLTYPE IDEGdbUtilities::*)(BSTR, LONG*);

// Gives null instead of an error, and the callers decide what that means: UtilityText throws,
// FromTextStrict answers E_FAIL, and the split policy code answers E_INVALIDARG.
ComPtr<IDEGdbUtilities3> Utilities() {
  ComPtr<IDEGdbUtilities3> utilities;
  if (FAILED(KvCreateInstance(CLSID_DEGdbUtilities, utilities))) utilities = nullptr;
  return utilities;
}

// An enumeration's text, or empty when there is no text for it. The utilities can't be missing but for want of
// memory, and running out of memory throws rather than giving an empty text.
BString UtilityText(IDEGdbUtilities* utilities, ToText to_text, LONG value) {
  // The throws here need a Barrier around the caller. Describe, Serialize and SerializeJSONObject
  // each have one, and a new caller needs it too.
  if (!utilities) throw OutOfMemory();
  BString text;
  const HRESULT hr = (utilities->*to_text)(value, &text);
  if (hr == E_OUTOFMEMORY) throw OutOfMemory();
  // Drops whatever a failed call may have left in the text, so the result is either a full answer
  // or empty.
  if (FAILED(hr)) text.Clear();
  return text;
}

// Stores the value only when the text is known (S_OK); any other answer is E_FAIL.
template <class E>
HRESULT FromTextStrict(IDEGdbUtilities* utilities, FromText from_text, const BString& text, E& target) {
  // The answer goes into a local number first, so the target keeps its old value when the text
  // isn't known. S_FALSE is refused like a failure, because the test is for S_OK itself.
  LONG value = static_cast<LONG>(target);
  if (!utilities || (utilities->*from_text)(text.get(), &value) != S_OK) return E_FAIL;
  target = static_cast<E>(value);
  return S_OK;
}

// Turns an optional read into a required one: S_FALSE, the answer for a missing element, and every
// error code come out as E_FAIL.
HRESULT ReadRequiredString(IXMLSerializeData* data, const char16_t* name, BString& text) {
  return ReadOptionalString(data, BString(name).get(), text) == S_OK ? S_OK : E_FAIL;
}

// The same rule for flags. The value is read straight into the caller's variable, which is often a
// member of the class.
HRESULT ReadRequiredBool(IXMLSerializeData* data, const char16_t* name, VARIANT_BOOL& value) {
  return ReadOptionalBool(data, BString(name).get(), value) == S_OK ? S_OK : E_FAIL;
}

// For flags that a document may lack: both a missing and an unreadable element give VARIANT_FALSE,
// and the caller can't tell them apart.
VARIANT_BOOL FlagOrFalse(IXMLSerializeData* data, const char16_t* name) {
  VARIANT_BOOL value = VARIANT_FALSE;
  return ReadOptionalBool(data, BString(name).get(), value) == S_OK ? value : VARIANT_FALSE;
}

// The element itself must be present, or the answer is E_FAIL and the list stays as it was. On
// success the held list is replaced by another object, not refilled.
HRESULT ReadNamesElement(IXMLSerializeData* data, const char16_t* name, ComPtr<IStringArray>& list) {
  ComPtr<IUnknown> object;
  if (ReadOptionalObject(data, BString(name).get(), c_bstr_xml_ns_tald, u"Names"_bstr, object) != S_OK) return E_FAIL;
  list = NamesOrEmpty(object);
  return S_OK;
}

// Only the three namespaces listed count as older. A document with any other namespace, or with
// none, is written in the newest form.
bool IsOlderNamespace(IXMLSerializeData* data) {
  const BString document = XmlNamespaceUtil::GetDocumentNamespace(data);
  for (const char16_t* older : {c_xml_ns_tald_90, c_xml_ns_tald_92, c_xml_ns_tald_93})
    if (CompareNoCase(document.view(), older) == 0) return true;
  return false;
}

// One JSON object per item, each filled by the item's own JSON form; an item that fails is left out.
template <class I>
HRESULT AddJsonItems(IJSONObjectEx* json, BSTR key, const std::vector<ComPtr<I>>& items, IPropertySet* options) {
  ComPtr<IJSONArray> array;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_JSONArray, array));
  RETURN_IF_NULL(array, E_FAIL);
  // Items that don't offer IJSONObjectSerialize are passed over, so the array can be shorter than
  // the vector. With no items at all the key is still written, with an empty array.
  for (const auto& item : items) {
    const auto serialize = QueryOf<IJSONObjectSerialize>(item.get());
    if (!serialize) continue;
    ComPtr<IJSONObjectEx> entry;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_JSONObject, entry));
    RETURN_IF_NULL(entry, E_FAIL);
    // The entry joins the array only after the item has filled it, so a half-written object is
    // never added. A failure to add it, unlike a failure of the item, ends the whole call.
    if (SUCCEEDED(serialize->SerializeJSONObject(options, entry.get())))
      RETURN_IF_FAILED(array->AddObject(entry.get()));
  }
  return json->AddArray(key, array.get());
}

// One object per name, each holding the name as its single member.
HRESULT AddJsonNames(IJSONObjectEx* json, BSTR key, IStringArray* names) {
  ComPtr<IJSONArray> array;
  RETURN_IF_FAILED(KvCreateInstance(CLSID_JSONArray, array));
  RETURN_IF_NULL(array, E_FAIL);
  // The count stays 0 for a null list, which gives an empty array under the key. Here any failure
  // ends the call, so names are never left out silently.
  LONG count = 0;
  if (names) RETURN_IF_FAILED(names->get_Count(&count));
  for (LONG i = 0; i < count; ++i) {
    // Declared inside the loop, so each round starts with an empty string and a new object. Two
    // names, "A" and "B", become two objects with c_name as the key of each.
    BString name;
    ComPtr<IJSONObject> entry;
    RETURN_IF_FAILED(names->get_Element(i, &name));
    RETURN_IF_FAILED(KvCreateInstance(CLSID_JSONObject, entry));
    RETURN_IF_NULL(entry, E_FAIL);
    RETURN_IF_FAILED(entry->AddString(c_name, name.get()));
    RETURN_IF_FAILED(array->AddObject(entry.get()));
  }
  return json->AddArray(key, array.get());
}

}  // namespace

// Both name lists are created here because the name setters work on an existing list and don't
// create one. The clsid, XML type and field info mode come from the derived class.
DERelationshipClassBase::DERelationshipClassBase(const CLSID& clsid, const char16_t* xml_type, uint8_t field_info_mode)
    : DETableBase(clsid, CLSID_DERelationshipClassType, u"DERelationshipClass", taldDTRelationshipClass, 1,
                  field_info_mode),
      xml_type_(xml_type),
      origin_class_names_(NewNames()),
      destination_class_names_(NewNames()) {
  // Only sets memory aside; the rules still start out empty.
  relationship_rules_.reserve(8);
}

// ---- IDERelationshipClassEx3 ----------------------------------------------------------------------------------

HRESULT DERelationshipClassBase::get_OriginClassNames(IStringArray** names) {
  return CopyNames(origin_class_names_.get(), names);
}
HRESULT DERelationshipClassBase::put_OriginClassNames(IStringArray* names) {
  // PutNames gets the bare pointer, so it can change the contents of the held list but not swap
  // the list. Load, Deserialize and Assign do put another list object in its place.
  return PutNames(origin_class_names_.get(), names, modified_);
}
HRESULT DERelationshipClassBase::get_DestinationClassNames(IStringArray** names) {
  return CopyNames(destination_class_names_.get(), names);
}
HRESULT DERelationshipClassBase::put_DestinationClassNames(IStringArray* names) {
  return PutNames(destination_class_names_.get(), names, modified_);
}

// Keys and rules are held in vectors, not in an IArray, so the array handed out is a container of
// its own. Adding to it or removing from it doesn't change the class; a client has to put the
// array back.
HRESULT DERelationshipClassBase::get_OriginClassKeys(IArray** keys) { return ArrayOf(origin_class_keys_, keys); }
HRESULT DERelationshipClassBase::put_OriginClassKeys(IArray* keys) {
  return PutItems(keys, origin_class_keys_, modified_);
}
HRESULT DERelationshipClassBase::get_DestinationClassKeys(IArray** keys) {
  return ArrayOf(destination_class_keys_, keys);
}
HRESULT DERelationshipClassBase::put_DestinationClassKeys(IArray* keys) {
  return PutItems(keys, destination_class_keys_, modified_);
}
HRESULT DERelationshipClassBase::get_RelationshipRules(IArray** rules) { return ArrayOf(relationship_rules_, rules); }
HRESULT DERelationshipClassBase::put_RelationshipRules(IArray* rules) {
  return PutItems(rules, relationship_rules_, modified_);
}

HRESULT DERelationshipClassBase::get_KeyType(taldRelKeyType* type) { return Get(key_type_, type); }
// Like the other setters of plain values, it passes modified_ along with the field; Save and Load
// work with the same mark.
HRESULT DERelationshipClassBase::put_KeyType(taldRelKeyType type) { return Set(type, key_type_, modified_); }
HRESULT DERelationshipClassBase::get_ClassKey(taldRelClassKey* key) { return Get(class_key_, key); }
HRESULT DERelationshipClassBase::put_ClassKey(taldRelClassKey key) { return Set(key, class_key_, modified_); }
HRESULT DERelationshipClassBase::get_IsReflexive(VARIANT_BOOL* reflexive) { return Get(is_reflexive_, reflexive); }
HRESULT DERelationshipClassBase::put_IsReflexive(VARIANT_BOOL reflexive) {
  return Set(reflexive, is_reflexive_, modified_);
}
HRESULT DERelationshipClassBase::get_ForwardPathLabel(BSTR* label) { return Get(forward_path_label_, label); }
HRESULT DERelationshipClassBase::put_ForwardPathLabel(BSTR label) { return Set(label, forward_path_label_, modified_); }
HRESULT DERelationshipClassBase::get_BackwardPathLabel(BSTR* label) { return Get(backward_path_label_, label); }
HRESULT DERelationshipClassBase::put_BackwardPathLabel(BSTR label) {
  return Set(label, backward_path_label_, modified_);
}
HRESULT DERelationshipClassBase::get_Cardinality(taldRelCardinality* cardinality) {
  return Get(cardinality_, cardinality);
}
HRESULT DERelationshipClassBase::put_Cardinality(taldRelCardinality cardinality) {
  return Set(cardinality, cardinality_, modified_);
}
HRESULT DERelationshipClassBase::get_Notification(taldRelNotification* notification) {
  return Get(notification_, notification);
}
HRESULT DERelationshipClassBase::put_Notification(taldRelNotification notification) {
  return Set(notification, notification_, modified_);
}
HRESULT DERelationshipClassBase::get_IsAttributed(VARIANT_BOOL* attributed) { return Get(is_attributed_, attributed); }
// This flag also steers LoadOwn: in streams up to version 3 it tells whether the fields of the
// class follow.
HRESULT DERelationshipClassBase::put_IsAttributed(VARIANT_BOOL attributed) {
  return Set(attributed, is_attributed_, modified_);
}
HRESULT DERelationshipClassBase::get_IsComposite(VARIANT_BOOL* composite) { return Get(is_composite_, composite); }
HRESULT DERelationshipClassBase::put_IsComposite(VARIANT_BOOL composite) {
  return Set(composite, is_composite_, modified_);
}
HRESULT DERelationshipClassBase::get_IsAttachmentRelationship(VARIANT_BOOL* attachment) {
  return Get(is_attachment_relationship_, attachment);
}
HRESULT DERelationshipClassBase::put_IsAttachmentRelationship(VARIANT_BOOL attachment) {
  return Set(attachment, is_attachment_relationship_, modified_);
}
HRESULT DERelationshipClassBase::get_SplitPolicy(taldRSP* policy) { return Get(split_policy_, policy); }
// Any policy but taldRSPUseDefault raises the required geodatabase version to at least
// taldGDB12_6. The default one is left out of XML and JSON.
HRESULT DERelationshipClassBase::put_SplitPolicy(taldRSP policy) { return Set(policy, split_policy_, modified_); }

// ---- The table's schema, once the class is a table ------------------------------------------------------------

HRESULT DERelationshipClassBase::put_HasOID(VARIANT_BOOL v) {
  // The base setter goes in as a lambda, so TableSetter decides whether it runs at all. The
  // DETableBase:: in front is essential: a plain call would come back to this override and never
  // end. The setters below follow the same pattern, and a schema setter without such an override
  // would reach the base directly, past that decision.
  return TableSetter([&] { return DETableBase::put_HasOID(v); });
}
HRESULT DERelationshipClassBase::put_OIDFieldName(BSTR v) {
  return TableSetter([&] { return DETableBase::put_OIDFieldName(v); });
}
HRESULT DERelationshipClassBase::putref_Indexes(IIndexes* v) {
  return TableSetter([&] { return DETableBase::putref_Indexes(v); });
}
HRESULT DERelationshipClassBase::putref_Fields(IFields* v) {
  // LoadOwn doesn't come through here when it reads the fields of an older stream; it stores them
  // in fields_ itself.
  return TableSetter([&] { return DETableBase::putref_Fields(v); });
}
HRESULT DERelationshipClassBase::put_CLSID(BSTR v) {
  return TableSetter([&] { return DETableBase::put_CLSID(v); });
}
HRESULT DERelationshipClassBase::put_EXTCLSID(BSTR v) {
  return TableSetter([&] { return DETableBase::put_EXTCLSID(v); });
}
HRESULT DERelationshipClassBase::putref_ExtensionProperties(IPropertySet* v) {
  return TableSetter([&] { return DETableBase::putref_ExtensionProperties(v); });
}
HRESULT DERelationshipClassBase::put_SubtypeFieldName(BSTR v) {
  return TableSetter([&] { return DETableBase::put_SubtypeFieldName(v); });
}
HRESULT DERelationshipClassBase::put_DefaultSubtypeCode(LONG v) {
  return TableSetter([&] { return DETableBase::put_DefaultSubtypeCode(v); });
}
HRESULT DERelationshipClassBase::putref_Subtypes(IArray* v) {
  return TableSetter([&] { return DETableBase::putref_Subtypes(v); });
}
HRESULT DERelationshipClassBase::put_AliasName(BSTR v) {
  return TableSetter([&] { return DETableBase::put_AliasName(v); });
}
HRESULT DERelationshipClassBase::put_ModelName(BSTR v) {
  return TableSetter([&] { return DETableBase::put_ModelName(v); });
}
HRESULT DERelationshipClassBase::putref_RelationshipClassNames(IStringArray* v) {
  return TableSetter([&] { return DETableBase::putref_RelationshipClassNames(v); });
}
HRESULT DERelationshipClassBase::putref_ControllerMemberships(IArray* v) {
  return TableSetter([&] { return DETableBase::putref_ControllerMemberships(v); });
}
HRESULT DERelationshipClassBase::put_HasGlobalID(VARIANT_BOOL v) {
  return TableSetter([&] { return DETableBase::put_HasGlobalID(v); });
}
HRESULT DERelationshipClassBase::put_GlobalIDFieldName(BSTR v) {
  return TableSetter([&] { return DETableBase::put_GlobalIDFieldName(v); });
}
HRESULT DERelationshipClassBase::put_RasterFieldName(BSTR v) {
  return TableSetter([&] { return DETableBase::put_RasterFieldName(v); });
}

// Levels rise along the steps; the highest that applies wins. The enhanced-attachments flag stands for the
// first release's additions and the attribute rules for the later one's.
HRESULT DERelationshipClassBase::get_RequiredGeodatabaseVersion(taldGeodatabaseVersion* version) {
  RETURN_IF_NULL(version, E_POINTER);
  // Each step overwrites level without comparing, so the steps must stay in rising order. With
  // attribute rules and a split policy of its own, a class gets taldGDB12_3 and then taldGDB12_6;
  // the other way round it would end too low.
  taldGeodatabaseVersion level = is_enhanced_attachments_table_ ? taldGDB10_1 : taldGDB10_0;
  // An attribute rule array that is there but empty, or whose count can't be read, doesn't raise
  // the level.
  if (LONG count = 0;
      attribute_rules_ && SUCCEEDED(QueryOf<IArray>(attribute_rules_.get())->get_Count(&count)) && count > 0)
    level = taldGDB12_3;
  if (split_policy_ != taldRSPUseDefault) level = taldGDB12_6;
  // Change tracking counts only together with replica tracking. A replica-tracked class with
  // branch versioning needs taldGDB12_6, and taldGDB12_7 if it is change-tracked as well.
  if (replica_tracked_) {
    if (versioning_model_ == taldVMBranch) level = taldGDB12_6;
    if (change_tracked_) level = taldGDB12_7;
  }
  if (has_oid64_ || HoldsRecentField()) level = taldGDB13_2;
  // The caller gets required_version_ and not level, so level has to be handed over before the
  // value is read.
  SetMinimumClientVersion(level);
  return Get(required_version_, version);
}

// ---- Description, copies and comparison -----------------------------------------------------------------------

HRESULT DERelationshipClassBase::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  const std::u16string_view asked = View(name);
  // Names are matched without regard to case, so "keytype" finds KeyType.
  const auto is = [&](const char16_t* known) { return CompareNoCase(asked, known) == 0; };
  const auto utilities = Utilities();
  const auto describe_text = [&](std::u16string_view prefix, const BString& text) {
    return DescribeType(prefix, text.view(), u"", value);
  };
  // UtilityText can throw, so the conversion runs inside Barrier. A setting without a text is
  // described with an empty one and is not an error.
  const auto describe_enum = [&](const char16_t* prefix, ToText to_text, LONG v) {
    return Barrier([&] { return describe_text(prefix, UtilityText(utilities.get(), to_text, v)); });
  };
  // The result of the getter isn't checked: if it fails, the array is still null and
  // DescribeUnknown is given that null.
  const auto describe_array = [&](HRESULT (DERelationshipClassBase::*getter)(IArray**)) {
    ComPtr<IArray> array;
    (this->*getter)(array.put());
    return DescribeUnknown(array.get(), value);
  };
  if (is(u"KeyType")) return describe_enum(u"taldRelKeyType", &IDEGdbUtilities::KeyTypeToString, key_type_);
  if (is(u"ClassKey")) return describe_enum(u"taldRelClassKey", &IDEGdbUtilities::ClassKeyToString, class_key_);
  if (is(u"Cardinality"))
    return describe_enum(u"taldRelCardinality", &IDEGdbUtilities::CardinalityToString, cardinality_);
  if (is(u"Notification"))
    return describe_enum(u"taldRelNotification", &IDEGdbUtilities::NotificationToString, notification_);
  if (is(u"OriginClassNames")) return DescribeUnknown(origin_class_names_.get(), value);
  if (is(u"DestinationClassNames")) return DescribeUnknown(destination_class_names_.get(), value);
  if (is(u"ForwardPathLabel")) return DescribeString(forward_path_label_, value);
  if (is(u"BackwardPathLabel")) return DescribeString(backward_path_label_, value);
  if (is(u"IsReflexive")) return DescribeBoolean(is_reflexive_, value);
  if (is(u"IsAttributed")) return DescribeBoolean(is_attributed_, value);
  if (is(u"IsComposite")) return DescribeBoolean(is_composite_, value);
  // The fields are described as an array of field objects, copied out of the field collection one
  // by one, and not as the collection itself.
  if (is(u"Fields")) {
    ComPtr<IArray> array;
    if (FAILED(KvCreateInstance(CLSID_ObjectArray, array)) || !array) {
      // Attach takes over what the caller's variant held, and the local releases it at the end of
      // the block, after Null has been written in its place.
      Variant old;
      old.Attach(*value);  // the caller's old value is let go
      return Variant::Null().CopyTo(value);
    }
    LONG count = 0;
    const auto fields = QueryOf<IFields>(fields_.get());
    // Without a field collection the count stays 0 and the answer is an empty array. A field that
    // can't be fetched is left out.
    if (fields) fields->get_FieldCount(&count);
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IField> field;
      if (SUCCEEDED(fields->get_Field(i, field.put()))) array->Add(field.get());
    }
    return DescribeUnknown(array.get(), value);
  }
  if (is(u"RelationshipRules")) return describe_array(&DERelationshipClassBase::get_RelationshipRules);
  if (is(u"OriginClassKeys")) return describe_array(&DERelationshipClassBase::get_OriginClassKeys);
  if (is(u"DestinationClassKeys")) return describe_array(&DERelationshipClassBase::get_DestinationClassKeys);
  if (is(u"IsAttachmentRelationship")) return DescribeBoolean(is_attachment_relationship_, value);
  if (is(u"SplitPolicy")) {
    BString text;
    // Stricter than the settings above: when the policy has no text, the answer is E_INVALIDARG
    // and not an empty text.
    if (!utilities || FAILED(utilities->SplitPolicyToString(split_policy_, &text))) return E_INVALIDARG;
    return describe_text(u"taldRSP", text);
  }
  // The table part describes nothing of a relationship class.
  return DescribeDatasetPart(name, value);
}

HRESULT DERelationshipClassBase::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const auto other = QueryOf<IDERelationshipClassEx3>(source);
  // Only another relationship class can be the source; any other object is refused before a member
  // has changed.
  RETURN_IF_NULL(other, E_INVALIDARG);
  // Without this test the object would read its members and overwrite them at the same time. It
  // counts as a successful copy.
  if (SameObject(static_cast<IClone*>(this), source)) return S_OK;
  return Barrier([&] {
    ComPtr<IStringArray> origins;
    ComPtr<IStringArray> destinations;
    other->get_OriginClassNames(origins.put());
    other->get_DestinationClassNames(destinations.put());
    origin_class_names_ = std::move(origins);
    destination_class_names_ = std::move(destinations);
    other->get_KeyType(&key_type_);
    other->get_ClassKey(&class_key_);
    other->get_ForwardPathLabel(&forward_path_label_);
    other->get_BackwardPathLabel(&backward_path_label_);
    other->get_Cardinality(&cardinality_);
    other->get_Notification(&notification_);
    other->get_IsReflexive(&is_reflexive_);
    other->get_IsAttributed(&is_attributed_);
    other->get_IsComposite(&is_composite_);
    other->get_IsAttachmentRelationship(&is_attachment_relationship_);
    using Getter = HRESULT (STDMETHODCALLTYPE IDERelationshipClassEx::*)(IArray**);
    using Setter = HRESULT (DERelationshipClassBase::*)(IArray*);
    // Each array is read with the source's getter, cloned, and stored with this class's own
    // setter. The clone keeps the two classes from sharing key and rule objects, so a later change
    // to one side's key doesn't show up in the other.
    const std::pair<Getter, Setter> arrays[] = {
        {&IDERelationshipClassEx::get_OriginClassKeys, &DERelationshipClassBase::put_OriginClassKeys},
        {&IDERelationshipClassEx::get_DestinationClassKeys, &DERelationshipClassBase::put_DestinationClassKeys},
        {&IDERelationshipClassEx::get_RelationshipRules, &DERelationshipClassBase::put_RelationshipRules}};
    for (const auto& [get, put] : arrays) {
      ComPtr<IArray> theirs;
      ComPtr<IArray> copy;
      (other.get()->*get)(theirs.put());
      CloneArray(theirs.get(), copy.put());
      // When no clone came out, the setter isn't called and the present items stay.
      if (copy) (this->*put)(copy.get());
    }
    other->get_SplitPolicy(&split_policy_);
    // The table part is copied last, when the flags and settings already are those of the source.
    // Its result is the result of the whole copy.
    return DETableBase::Assign(source);
  });
}

HRESULT DERelationshipClassBase::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const auto them = QueryOf<IDERelationshipClassEx3>(other);
  // An object of another kind is simply not equal. With the answer set to false beforehand, each
  // early S_OK below means "different" and not an error.
  if (!them) return S_OK;
  return Barrier([&] {
    ComPtr<IStringArray> names;
    them->get_OriginClassNames(names.put());
    if (!SameNames(origin_class_names_.get(), names.get())) return S_OK;
    them->get_DestinationClassNames(names.put());
    if (!SameNames(destination_class_names_.get(), names.get())) return S_OK;
    taldRelKeyType key_type{};
    taldRelClassKey class_key{};
    taldRelCardinality cardinality{};
    taldRelNotification notification{};
    taldRSP split_policy{};
    BString forward;
    BString backward;
    // The order is reflexive, attributed, composite, attachment; the comparison below relies on
    // these positions.
    VARIANT_BOOL flags[4] = {};
    them->get_KeyType(&key_type);
    them->get_ClassKey(&class_key);
    them->get_ForwardPathLabel(&forward);
    them->get_BackwardPathLabel(&backward);
    them->get_Cardinality(&cardinality);
    them->get_Notification(&notification);
    them->get_IsReflexive(&flags[0]);
    them->get_IsAttributed(&flags[1]);
    them->get_IsComposite(&flags[2]);
    them->get_IsAttachmentRelationship(&flags[3]);
    them->get_SplitPolicy(&split_policy);
    // The labels are compared without regard to case, so "Owns" and "owns" are equal. The plain
    // values come before the arrays and the table part, which take more work to compare.
    if (key_type != key_type_ || class_key != class_key_ || !SameTextNoCase(forward, forward_path_label_) ||
        !SameTextNoCase(backward, backward_path_label_) || cardinality != cardinality_ ||
        notification != notification_ || flags[0] != is_reflexive_ || flags[1] != is_attributed_ ||
        flags[2] != is_composite_ || flags[3] != is_attachment_relationship_)
      return S_OK;
    using Getter = HRESULT (STDMETHODCALLTYPE IDERelationshipClassEx::*)(IArray**);
    // Both sides are read through the same getter, so like is compared with like.
    for (Getter get : {&IDERelationshipClassEx::get_OriginClassKeys, &IDERelationshipClassEx::get_DestinationClassKeys,
                       &IDERelationshipClassEx::get_RelationshipRules}) {
      ComPtr<IArray> mine;
      ComPtr<IArray> theirs;
      (static_cast<IDERelationshipClassEx*>(this)->*get)(mine.put());
      (them.get()->*get)(theirs.put());
      VARIANT_BOOL same = VARIANT_FALSE;
      // A comparison that fails is reported as an error; only a completed one can say that the
      // arrays differ.
      RETURN_IF_FAILED(IsEqualArray(mine.get(), theirs.get(), &same));
      if (!same) return S_OK;
    }
    if (split_policy != split_policy_) return S_OK;
    // The table part: the other's stream form holds it after its version.
    return IsEqualBasePart(other, kVersionBytes, equal);
  });
}

// ---- Stream form ----------------------------------------------------------------------------------------------

HRESULT DERelationshipClassBase::Save(IStream* stream, BOOL clear_dirty) {
  // SaveVersioned picks the stream version from the table and is given the base step and the own
  // step as separate calls. The own step needs the version, because version 5 lacks the attachment
  // flag.
  return SaveVersioned(
      stream, clear_dirty, kSaveVersions, modified_, [&] { return DETableBase::Save(stream, clear_dirty); },
      [&](uint16_t version) { return SaveOwn(stream, version, clear_dirty); });
}

HRESULT DERelationshipClassBase::SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty) {
  // From here on the order is the format: LoadOwn reads the same values in the same order, and
  // nothing in the stream names them.
  RETURN_IF_FAILED(SaveHeldObject(origin_class_names_.get(), stream, clear_dirty));
  RETURN_IF_FAILED(SaveHeldObject(destination_class_names_.get(), stream, clear_dirty));
  // Written as LONG, so each setting takes four bytes; LoadOwn reads them back straight into the
  // enumeration members.
  for (const LONG number : {static_cast<LONG>(key_type_), static_cast<LONG>(class_key_)})
    RETURN_IF_FAILED(KvStreamWrite(stream, number));
  RETURN_IF_FAILED(WriteString(stream, forward_path_label_.get()));
  RETURN_IF_FAILED(WriteString(stream, backward_path_label_.get()));
  for (const LONG number : {static_cast<LONG>(cardinality_), static_cast<LONG>(notification_)})
    RETURN_IF_FAILED(KvStreamWrite(stream, number));
  // Three flags of two bytes each. The attachment flag isn't among them, since readers of version
  // 5 expect the keys right after these six bytes.
  for (const VARIANT_BOOL flag : {is_reflexive_, is_attributed_, is_composite_})
    RETURN_IF_FAILED(KvStreamWrite(stream, flag));
  // Any failure with the keys becomes E_FAIL, as in LoadOwn, while the rules pass on their own
  // code.
  if (FAILED(SaveItems(stream, origin_class_keys_, clear_dirty))) return E_FAIL;
  if (FAILED(SaveItems(stream, destination_class_keys_, clear_dirty))) return E_FAIL;
  RETURN_IF_FAILED(SaveItems(stream, relationship_rules_, clear_dirty));
  // A version 5 stream ends with the rules. Anything new belongs behind this flag and under a
  // higher version.
  if (version >= 6) RETURN_IF_FAILED(KvStreamWrite(stream, is_attachment_relationship_));
  return S_OK;
}

// The base step and the own step depend on the version together: from version 5 on the table part
// is read by the base class, and before that the own part has to supply the fields.
HRESULT DERelationshipClassBase::Load(IStream* stream) {
  // Streams before version 5 hold the base part only as far as the dataset.
  return LoadVersioned(
      stream, kNewestStreamVersion, modified_,
      [&](uint16_t version) { return version < 5 ? LoadDatasetPart(stream) : DETableBase::Load(stream); },
      [&](uint16_t version) { return LoadOwn(stream, version); });
}

HRESULT DERelationshipClassBase::LoadOwn(IStream* stream, uint16_t version) {
  // The own part grew by steps: names, settings and first keys from version 2, rules from 3, the
  // attachment flag from 6. What a stream doesn't hold is left as it was in the object.
  if (version >= 2) {
    RETURN_IF_FAILED(LoadNames(stream, origin_class_names_));
    RETURN_IF_FAILED(LoadNames(stream, destination_class_names_));
    RETURN_IF_FAILED(KvStreamRead(stream, &key_type_));
    RETURN_IF_FAILED(KvStreamRead(stream, &class_key_));
    RETURN_IF_FAILED(ReadString(stream, &forward_path_label_));
    RETURN_IF_FAILED(ReadString(stream, &backward_path_label_));
    RETURN_IF_FAILED(KvStreamRead(stream, &cardinality_));
    RETURN_IF_FAILED(KvStreamRead(stream, &notification_));
    // The attributed flag must be read before the test for the fields below, which depends on it
    // in versions 2 and 3.
    for (VARIANT_BOOL* flag : {&is_reflexive_, &is_attributed_, &is_composite_})
      RETURN_IF_FAILED(KvStreamRead(stream, flag));
    if (FAILED(LoadItems(stream, origin_class_keys_))) return E_FAIL;
    if (FAILED(LoadItems(stream, destination_class_keys_))) return E_FAIL;
  }
  if (version >= 3) RETURN_IF_FAILED(LoadItems(stream, relationship_rules_));
  // Older documents kept the attributed class's fields here.
  if (version == 4 || (version <= 3 && is_attributed_)) {
    // A version 3 stream has fields only if the class is attributed, and a version 4 stream has
    // them in any case. From version 5 on they are in the table part, and reading them here would
    // take the bytes of the next value.
    ComPtr<IFields> fields;
    RETURN_IF_FAILED(LoadObject(fields.put(), stream));
    // Set directly and not through putref_Fields, so TableSetter has no say in it.
    fields_ = fields.Query<IUnknown>();
  }
  if (version >= 6) RETURN_IF_FAILED(KvStreamRead(stream, &is_attachment_relationship_));
  return S_OK;
}

// ---- XML form -------------------------------------------------------------------------------------------------

HRESULT DERelationshipClassBase::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  // The writer is made with the XML type before the base class writes its elements, and its result
  // is checked before anything else goes into the data.
  XmlWriter xml(data, BString(xml_type_).get());
  RETURN_IF_FAILED(xml.Result());
  RETURN_IF_FAILED(DETableBase::Serialize(data));
  if (!empty_) RETURN_IF_FAILED(Barrier([&] { return SerializeOwn(xml); }));
  // The field groups come after the own part, and they are written for an empty element as well.
  // Deserialize asks for them at the same place.
  return SerializeFieldGroups(data);
}

HRESULT DERelationshipClassBase::SerializeOwn(XmlWriter& xml) {
  const auto utilities = Utilities();
  const auto text = [&](ToText to_text, LONG value) { return UtilityText(utilities.get(), to_text, value); };
  xml.Optional(u"Cardinality"_bstr, text(&IDEGdbUtilities::CardinalityToString, cardinality_))
      .Optional(u"Notification"_bstr, text(&IDEGdbUtilities::NotificationToString, notification_))
      .Optional(u"IsAttributed"_bstr, is_attributed_)
      .Optional(u"IsComposite"_bstr, is_composite_);
  // Without the full properties these four elements are all there is. DeserializeOwn stops at the
  // same point, so moving an element across this line changes both sides.
  if (!full_props_retrieved_) return xml.Result();
  xml.Optional(u"OriginClassNames"_bstr, XmlObject<IStringArray>{origin_class_names_, u"Names"_bstr})
      .Optional(u"DestinationClassNames"_bstr, XmlObject<IStringArray>{destination_class_names_, u"Names"_bstr})
      .Optional(u"KeyType"_bstr, text(&IDEGdbUtilities::KeyTypeToString, key_type_))
      .Optional(u"ClassKey"_bstr, text(&IDEGdbUtilities::ClassKeyToString, class_key_))
      .Optional(u"ForwardPathLabel"_bstr, forward_path_label_)
      .Optional(u"BackwardPathLabel"_bstr, backward_path_label_)
      .Optional(u"IsReflexive"_bstr, is_reflexive_);
  // The arrays below go to the data directly and not through the writer, so an error of the chain
  // above has to be caught first.
  RETURN_IF_FAILED(xml.Result());
  IXMLSerializeData* data = xml.data();
  RETURN_IF_FAILED(WriteArrayElement(data, u"OriginClassKeys", u"RelationshipClassKey", origin_class_keys_));
  // The destination keys are written only for a class that is a table. The reader makes the same
  // test and then insists on the element, so the two conditions must agree.
  if (IsTable()) {
    RETURN_IF_FAILED(
        WriteArrayElement(data, u"DestinationClassKeys", u"RelationshipClassKey", destination_class_keys_));
  }
  RETURN_IF_FAILED(WriteArrayElement(data, u"RelationshipRules", u"RelationshipRule", relationship_rules_));
  // Documents in an older namespace end with the rules. When they are read back, the flags below
  // come out false and the split policy is the default.
  if (IsOlderNamespace(data)) return S_OK;
  xml.Optional(u"IsAttachmentRelationship"_bstr, is_attachment_relationship_)
      .Optional(u"ChangeTracked"_bstr, change_tracked_)
      .Optional(u"ReplicaTracked"_bstr, replica_tracked_);
  RETURN_IF_FAILED(xml.Result());
  if (!utilities) return E_INVALIDARG;
  // The default policy is shown by leaving the element out; the reader takes its absence for the
  // default.
  if (split_policy_ == taldRSPUseDefault) return S_OK;
  BString split_policy;
  RETURN_IF_FAILED(utilities->SplitPolicyToString(split_policy_, &split_policy));
  return xml.Optional(u"SplitPolicy"_bstr, split_policy).Result();
}

HRESULT DERelationshipClassBase::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  // The base class reads first; empty_ and full_props_retrieved_ are tested only afterwards and
  // decide how much of the own part is expected.
  RETURN_IF_FAILED(DETableBase::Deserialize(data));
  if (!empty_) RETURN_IF_FAILED(Barrier([&] { return DeserializeOwn(data); }));
  return DeserializeFieldGroups(data);
}

HRESULT DERelationshipClassBase::DeserializeOwn(IXMLSerializeData* data) {
  const auto utilities = Utilities();
  // The two texts are read here, in document order, but converted later. The two flags go into
  // their members at once, so a failure further down leaves the object partly filled.
  BString cardinality;
  BString notification;
  RETURN_IF_FAILED(ReadRequiredString(data, u"Cardinality", cardinality));
  RETURN_IF_FAILED(ReadRequiredString(data, u"Notification", notification));
  RETURN_IF_FAILED(ReadRequiredBool(data, u"IsAttributed", is_attributed_));
  RETURN_IF_FAILED(ReadRequiredBool(data, u"IsComposite", is_composite_));
  // Shared by the short and the full form. In the full form it runs after the key type and class
  // key are converted, so a bad key type leaves cardinality and notification untouched.
  const auto read_cardinality_and_notification = [&] {
    RETURN_IF_FAILED(
        FromTextStrict(utilities.get(), &IDEGdbUtilities::CardinalityFromString, cardinality, cardinality_));
    return FromTextStrict(utilities.get(), &IDEGdbUtilities::NotificationFromString, notification, notification_);
  };
  if (!full_props_retrieved_) return read_cardinality_and_notification();

  // From here on every element down to the rules is required, except the destination keys of a
  // class that isn't a table.
  RETURN_IF_FAILED(ReadNamesElement(data, u"OriginClassNames", origin_class_names_));
  RETURN_IF_FAILED(ReadNamesElement(data, u"DestinationClassNames", destination_class_names_));
  BString key_type;
  BString class_key;
  RETURN_IF_FAILED(ReadRequiredString(data, u"KeyType", key_type));
  RETURN_IF_FAILED(ReadRequiredString(data, u"ClassKey", class_key));
  RETURN_IF_FAILED(FromTextStrict(utilities.get(), &IDEGdbUtilities::KeyTypeFromString, key_type, key_type_));
  RETURN_IF_FAILED(FromTextStrict(utilities.get(), &IDEGdbUtilities::ClassKeyFromString, class_key, class_key_));
  RETURN_IF_FAILED(read_cardinality_and_notification());
  RETURN_IF_FAILED(ReadRequiredString(data, u"ForwardPathLabel", forward_path_label_));
  RETURN_IF_FAILED(ReadRequiredString(data, u"BackwardPathLabel", backward_path_label_));
  RETURN_IF_FAILED(ReadRequiredBool(data, u"IsReflexive", is_reflexive_));

  // Any failure with the keys, a missing array among them, is E_FAIL; a rule array that can't be read is its own.
  if (ReadArrayElement(data, u"OriginClassKeys", u"RelationshipClassKey", origin_class_keys_) != S_OK) return E_FAIL;
  // When the class isn't a table the element isn't looked for, and the destination keys in the
  // object aren't touched.
  if (IsTable() &&
      ReadArrayElement(data, u"DestinationClassKeys", u"RelationshipClassKey", destination_class_keys_) != S_OK)
    return E_FAIL;
  relationship_rules_.clear();
  const HRESULT rules = ReadArrayElement(data, u"RelationshipRules", u"RelationshipRule", relationship_rules_);
  if (rules != S_OK) return FAILED(rules) ? rules : E_FAIL;

  // These three may be missing, as in documents of an older namespace, and are then false.
  is_attachment_relationship_ = FlagOrFalse(data, u"IsAttachmentRelationship");
  change_tracked_ = FlagOrFalse(data, u"ChangeTracked");
  replica_tracked_ = FlagOrFalse(data, u"ReplicaTracked");
  if (!utilities) return E_INVALIDARG;
  // Set before the read, so a document without the element ends up with the default and not with a
  // policy from earlier.
  split_policy_ = taldRSPUseDefault;
  BString text;
  const HRESULT read = ReadOptionalString(data, u"SplitPolicy"_bstr, text);
  // S_FALSE means that the element is missing, which is a normal end here; a real failure is
  // passed on below.
  if (read == S_FALSE) return S_OK;
  RETURN_IF_FAILED(read);
  // Converted into a local first: if the text isn't accepted, the member keeps the default set
  // above.
  LONG policy = taldRSPUseDefault;
  RETURN_IF_FAILED(utilities->SplitPolicyFromString(text.get(), &policy));
  split_policy_ = static_cast<taldRSP>(policy);
  return S_OK;
}

// ---- JSON form ------------------------------------------------------------------------------------------------

HRESULT DERelationshipClassBase::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  // The base class adds its members first, for an empty element too; an empty one ends there with
  // S_OK.
  RETURN_IF_FAILED(DETableBase::SerializeJSONObject(options, json));
  if (empty_) return S_OK;
  return Barrier([&] {
    const auto utilities = Utilities();
    const auto text = [&](ToText to_text, LONG value) { return UtilityText(utilities.get(), to_text, value); };
    JsonWriter members(json);
    members.Member(c_cardinality, text(&IDEGdbUtilities::CardinalityToString, cardinality_))
        .Member(c_notification, text(&IDEGdbUtilities::NotificationToString, notification_))
        .Member(c_isAttributed, is_attributed_)
        .Member(c_isComposite, is_composite_);
    // The same cut as in XML: without the full properties the object holds these four members of
    // the own part and no more.
    if (!full_props_retrieved_) return members.Result();
    // The names below are added to the JSON object directly, past the writer, so its result is
    // checked before they go in.
    RETURN_IF_FAILED(members.Result());
    RETURN_IF_FAILED(AddJsonNames(json, c_originClassNames, origin_class_names_.get()));
    RETURN_IF_FAILED(AddJsonNames(json, c_destinationClassNames, destination_class_names_.get()));
    RETURN_IF_FAILED(members.Member(c_keyType, text(&IDEGdbUtilities::KeyTypeToString, key_type_))
                         .Member(c_classKey, text(&IDEGdbUtilities::ClassKeyToString, class_key_))
                         .Member(c_forwardPathLabel, forward_path_label_)
                         .Member(c_backwardPathLabel, backward_path_label_)
                         .Member(c_isReflexive, is_reflexive_)
                         .Result());
    RETURN_IF_FAILED(AddJsonItems(json, c_originClassKeys, origin_class_keys_, options));
    // As in XML, only a class that is a table has its destination keys written; for any other the
    // key is missing altogether.
    if (IsTable()) RETURN_IF_FAILED(AddJsonItems(json, c_destinationClassKeys, destination_class_keys_, options));
    // The rules are written without the caller's options, which only the keys receive.
    RETURN_IF_FAILED(AddJsonItems(json, c_relationshipRules, relationship_rules_, nullptr));
    // There is no namespace to look at in JSON, so the full form always has these three flags.
    RETURN_IF_FAILED(members.Member(c_isAttachmentRelationship, is_attachment_relationship_)
                         .Member(c_changeTracked, change_tracked_)
                         .Member(c_replicaTracked, replica_tracked_)
                         .Result());
    if (!utilities) return E_INVALIDARG;
    // A missing member stands for the default policy, as in XML. Any other policy must have a
    // text, or the whole call fails.
    if (split_policy_ == taldRSPUseDefault) return S_OK;
    BString split_policy;
    RETURN_IF_FAILED(utilities->SplitPolicyToString(split_policy_, &split_policy));
    return json->AddString(c_splitPolicy, split_policy.get());
  });
}

// Reading JSON is not offered; a missing object is still a caller's fault.
HRESULT DERelationshipClassBase::DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) {
  return json ? E_NOTIMPL : E_POINTER;
}

}  // namespace tald
