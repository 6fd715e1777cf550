/*
 * Holds an attribute rule and moves it between its forms: copies, comparison, XML, JSON and a
 * description by property name. The triggering events are flags indexed by event value, turned
 * into texts and back through one table, and releases go through the geodatabase utilities. Assign
 * and IsEqual walk a shared property list, kProperties, and treat the remaining members one by
 * one. Two gets also write: get_Category settles the "no category" value and
 * get_RequiredGeodatabaseClientVersion raises the stored release, so what another method sees can
 * depend on whether they have run. Reading stores members as it goes, so a failure part way leaves
 * the earlier ones changed.
 */
#include "values/schema/attribute_rule.h"

#include <set>
#include <string>
#include <unordered_set>

#include "frame/module.h"
#include "kvcore/case_fold.h"
#include "kvcore/create.h"
#include "kvcore/xml_namespace.h"
#include "storekit/error_chain.h"
#include "storekit/fold_case.h"
#include "storekit/json_helpers.h"
#include "storekit/json_keys.h"
#include "support/describe.h"
#include "support/enum_texts.h"
#include "support/json_members.h"
#include "support/string_lists.h"
#include "support/xml_elements.h"
#include "varnholt/dates.h"
#include "varnholt/error_codes.h"
#include "varnholt/gdb_utilities.h"
#include "varnholt/host_classes.h"
#include "varnholt/json.h"

namespace tald {

namespace {

// The resource text that Describe gives in place of a hidden script.
constexpr UINT kHiddenScriptText = 2322;

// Guards the index into events_. The test is a range, so an event added to the enumeration must
// lie between insert and delete or the bounds must move.
bool KnownEvent(taldAttributeRuleTriggeringEvent event) { return event >= taldARTEInsert && event <= taldARTEDelete; }

// Release texts through the geodatabase utilities, as every release conversion goes.
ComPtr<IDEGdbUtilities2> GdbUtilities() {
  ComPtr<IDEGdbUtilities2> utilities;
  // The result is not looked at; an empty pointer tells the callers that creation failed.
  KvCreateInstance(CLSID_DEGdbUtilities, utilities);
  return utilities;
}

HRESULT ReleaseText(taldGeodatabaseVersion release, BString& text) {
  const ComPtr<IDEGdbUtilities2> utilities = GdbUtilities();
  RETURN_IF_NULL(utilities, E_OUTOFMEMORY);
  return utilities->GeodatabaseVersionToString(release, &text);
}

// A text that names no release gives 12.1, the release attribute rules came with.
taldGeodatabaseVersion ReleaseOf(const BString& text) {
  LONG release = 0;
  const ComPtr<IDEGdbUtilities2> utilities = GdbUtilities();
  // Only S_OK counts as a match; another success code is treated as an unknown text. So reading a
  // rule never fails on its release.
  if (!utilities || utilities->GeodatabaseVersionFromString(text.get(), &release) != S_OK) return taldGDB12_1;
  return static_cast<taldGeodatabaseVersion>(release);
}

// Every ";"-separated tag of `second` is among those of `first`; tags are not trimmed and empty ones count.
bool CompareDelimitedLists(std::u16string_view first, std::u16string_view second) {
  const auto tokens = [](std::u16string_view text, auto&& take) {
    for (;;) {
      const size_t end = text.find(u';');
      // Without a further ";" the end is npos and substr gives the whole rest, so the last tag is
      // handled before the loop ends.
      if (!take(text.substr(0, end))) return false;
      if (end == std::u16string_view::npos) return true;
      text.remove_prefix(end + 1);
    }
  };
  std::set<std::u16string_view> mine;
  // insert reports false for a duplicate, which would stop the walk; "|| true" keeps it going.
  tokens(first, [&](std::u16string_view token) { return mine.insert(token).second || true; });
  return tokens(second, [&](std::u16string_view token) { return mine.contains(token); });
}

// Every entry of `second` is in `first`, case and order aside.
bool CompareStringArraysUnordered(IStringArray* first, IStringArray* second) {
  std::unordered_set<std::u16string_view, StoreKitUtil::FoldCaseHash, StoreKitUtil::FoldCaseEqual> entries;
  // Owns the texts that the set only views. It is filled completely before any view is taken, so
  // growth of the vector can't leave the set pointing at moved strings.
  std::vector<BString> held;
  const auto each = [](IStringArray* list, auto&& take) {
    LONG count = 0;
    // A missing list, or one that can't give its count, passes as an empty one.
    if (!list || FAILED(list->get_Count(&count))) return true;
    for (LONG i = 0; i < count; ++i) {
      BString text;
      if (FAILED(list->get_Element(i, &text)) || !take(std::move(text))) return false;
    }
    return true;
  };
  // The result is dropped: if an element of the first list can't be read, the entries before it
  // are what the second is held against.
  each(first, [&](BString text) {
    held.push_back(std::move(text));
    return true;
  });
  for (const BString& text : held) entries.insert(text.view());
  // With no entries in the second list the answer is true whatever the first one holds. An element
  // that can't be read makes it false.
  return each(second, [&](const BString& text) { return entries.contains(text.view()); });
}

}  // namespace

GPAttributeRule::GPAttributeRule() : triggering_fields_(NewList(CLSID_StringList)) {
  // If the set can't be created the member stays empty, a state get_CheckParameters answers with
  // S_OK and null.
  KvCreateInstance(CLSID_PropertySet, check_parameters_);
}

HRESULT GPAttributeRule::put_TriggeringEvent(taldAttributeRuleTriggeringEvent event, VARIANT_BOOL set) {
  // The event is an index into events_, so it is checked before the write.
  if (!KnownEvent(event)) return E_INVALIDARG;
  events_[event] = set;
  return S_OK;
}

HRESULT GPAttributeRule::get_TriggeringEvent(taldAttributeRuleTriggeringEvent event, VARIANT_BOOL* set) {
  RETURN_IF_NULL(set, E_POINTER);
  if (!KnownEvent(event)) return E_INVALIDARG;
  *set = events_[event];
  return S_OK;
}

// Hands out a clone, so that changes the caller makes to the set don't reach the rule. Without a
// set the answer is S_OK and null.
HRESULT GPAttributeRule::get_CheckParameters(IPropertySet** parameters) {
  RETURN_IF_NULL(parameters, E_POINTER);
  *parameters = nullptr;
  if (!check_parameters_) return S_OK;
  const ComPtr<IClone> original = check_parameters_.Query<IClone>();
  RETURN_IF_NULL(original, E_NOINTERFACE);
  ComPtr<IClone> copy;
  RETURN_IF_FAILED(original->Clone(copy.put()));
  return copy.QueryTo(parameters);
}

// A set that can't be copied is refused and the held one stays.
HRESULT GPAttributeRule::putref_CheckParameters(IPropertySet* parameters) {
  // Null is a valid argument and removes the set.
  if (!parameters) {
    check_parameters_ = nullptr;
    return S_OK;
  }
  const ComPtr<IClone> original = QueryOf<IClone>(parameters);
  RETURN_IF_NULL(original, E_INVALIDARG);
  ComPtr<IClone> copy;
  RETURN_IF_FAILED(original->Clone(copy.put()));
  // The member is held as IPropertySet2, so the copy must answer that interface as well. Only then
  // is the old set replaced.
  ComPtr<IPropertySet2> held = copy.Query<IPropertySet2>();
  RETURN_IF_NULL(held, E_INVALIDARG);
  check_parameters_ = std::move(held);
  return S_OK;
}

// The largest value stands for "no category" and reads as -1 from then on.
HRESULT GPAttributeRule::get_Category(LONG* category) {
  RETURN_IF_NULL(category, E_POINTER);
  // The change is stored, not just handed out. Serialize, SerializeJSONObject and Describe take
  // category_ directly and see -1 only once this get has run.
  if (category_ == 2147483647) category_ = -1;
  *category = category_;
  return S_OK;
}

// Raises the stored release to what the rule's content needs, and never lowers it. From 12.1, an
// alternate script gives 12.3 and a calculation rule without a field name gives 12.7; with both,
// the second step takes 12.3 on to 12.7.
HRESULT GPAttributeRule::get_RequiredGeodatabaseClientVersion(taldGeodatabaseVersion* version) {
  RETURN_IF_NULL(version, E_POINTER);
  if (!alternate_script_.empty() && required_version_ < taldGDB12_3) required_version_ = taldGDB12_3;
  if (type_ == taldARTCalculation && field_name_.empty() && required_version_ < taldGDB12_7) {
    required_version_ = taldGDB12_7;
  }
  *version = required_version_;
  return S_OK;
}

HRESULT GPAttributeRule::IsSupportedByClientVersion(taldGeodatabaseVersion version, VARIANT_BOOL* supported) {
  // Uses the release as stored. The raising is done in the get above, not here.
  RETURN_IF_NULL(supported, E_POINTER);
  *supported = required_version_ <= version ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT GPAttributeRule::get_TriggeringFields(IStringArray** fields) {
  RETURN_IF_NULL(fields, E_POINTER);
  return CloneList(triggering_fields_.get(), fields);
}

ComPtr<IStringArray> GPAttributeRule::EventTexts() const {
  ComPtr<IStringArray> texts = NewList(CLSID_StringList);
  if (!texts) return nullptr;
  // The texts follow the order of TriggeringEventList, whatever order the events were set in.
  for (const taldAttributeRuleTriggeringEvent event : TriggeringEventList) {
    if (!events_[event]) continue;
    // TextOf answers an optional that is dereferenced unchecked: an event added to
    // TriggeringEventList needs a text in kTriggeringEvent too. A failed Add gives up the whole
    // list, so callers never get a partial one.
    if (FAILED(texts->Add(BString(*enum_texts::kTriggeringEvent.TextOf(event)).get()))) return nullptr;
  }
  return texts;
}

HRESULT GPAttributeRule::ReadEvents(IStringArray* texts) {
  // The texts replace the events rather than add to them. A null list therefore clears them all
  // and succeeds.
  for (const taldAttributeRuleTriggeringEvent event : TriggeringEventList) events_[event] = VARIANT_FALSE;
  LONG count = 0;
  if (texts) RETURN_IF_FAILED(texts->get_Count(&count));
  for (LONG i = 0; i < count; ++i) {
    BString text;
    RETURN_IF_FAILED(texts->get_Element(i, &text));
    int32_t event = 0;
    // An unknown text stops here, with the events named before it set and the others cleared. A
    // text that comes twice does no harm.
    RETURN_IF_FAILED(enum_texts::kTriggeringEvent.Read(text.view(), event));
    events_[event] = VARIANT_TRUE;
  }
  return S_OK;
}

// ---- cloning -------------------------------------------------------------------------------------------------------

HRESULT GPAttributeRule::Clone(IClone** clone) {
  RETURN_IF_NULL(clone, E_POINTER);
  *clone = nullptr;
  ComPtr<IClone> copy;
  // The copy starts as a new rule and gets its content from Assign alone, so a member that Assign
  // doesn't handle keeps its default in every clone.
  if (FAILED(KvCreateInstance(kClsid, copy)) || !copy) return E_OUTOFMEMORY;
  const HRESULT hr = copy->Assign(this);
  *clone = copy.Detach();
  return hr;
}

namespace {

// The calling convention is part of the pointer's type; without it the interface's gets would not
// match on 32-bit x86.
template <class V>
using Getter = HRESULT (STDMETHODCALLTYPE IGPAttributeRule::*)(V*);

// What the other rule hands out replaces the field; what it can't hand out leaves it.
template <class V>
void Take(IGPAttributeRule* other, Getter<V> get, V& field) {
  V value{};
  // Writes the field directly, past the put and any check the put makes.
  if (SUCCEEDED((other->*get)(&value))) field = value;
}

// The other rule's value through its get, against this rule's as it is stored once that get has run (the other
// may be this very rule).
template <class V>
bool Matches(IGPAttributeRule* other, Getter<V> get, const V& mine) {
  V theirs{};
  return SUCCEEDED((other->*get)(&theirs)) && theirs == mine;
}

}  // namespace

// Each property the source hands out replaces this rule's; what it can't hand out stays as it was.
HRESULT GPAttributeRule::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  const ComPtr<IGPAttributeRule> from = QueryOf<IGPAttributeRule>(source);
  RETURN_IF_NULL(from, E_INVALIDARG);
  // Tested on object identity, since the source may come in through another interface pointer.
  if (SameObject(source, static_cast<IClone*>(this))) return S_OK;
  return Barrier([&] {
    IGPAttributeRule* to = this;
    // Calls detail::Copy once for each entry of kProperties, in the order of the list. A property
    // added there is copied here and compared in IsEqual without further code.
    std::apply([&](const auto&... p) { (detail::Copy(from.get(), to, p), ...); }, kProperties);
    detail::Copy(
        from.get(), to,
        Property{&IGPAttributeRule::get_AlternateScriptExpression, &IGPAttributeRule::put_AlternateScriptExpression});
    for (const taldAttributeRuleTriggeringEvent event : TriggeringEventList) {
      VARIANT_BOOL set = VARIANT_FALSE;
      if (SUCCEEDED(from->get_TriggeringEvent(event, &set))) events_[event] = set;
    }
    ComPtr<IPropertySet> parameters;
    // A source without a set answers S_OK and null, and this rule then keeps its own; a fresh
    // clone keeps the set its constructor made.
    if (SUCCEEDED(from->get_CheckParameters(parameters.put())) && parameters) putref_CheckParameters(parameters.get());
    Take(from.get(), &IGPAttributeRule::get_Category, category_);
    Take(from.get(), &IGPAttributeRule::get_Severity, severity_);
    detail::Copy(from.get(), to, Property{&IGPAttributeRule::get_Tags, &IGPAttributeRule::put_Tags});
    Take(from.get(), &IGPAttributeRule::get_Batch, batch_);
    // The get may raise the source's stored release first, so both rules end up with the raised
    // one.
    Take(from.get(), &IGPAttributeRule::get_RequiredGeodatabaseClientVersion, required_version_);
    Variant time;
    if (SUCCEEDED(from->get_CreationTime(time.Out()))) creation_time_ = std::move(time);
    // The triggering fields belong to the second interface; a source without it leaves this rule's
    // list alone. Otherwise the list is taken as handed out, null included.
    if (const ComPtr<IGPAttributeRule2> from2 = QueryOf<IGPAttributeRule2>(source)) {
      ComPtr<IStringArray> fields;
      from2->get_TriggeringFields(fields.put());
      triggering_fields_ = std::move(fields);
    }
    return S_OK;
  });
}

// The other rule is read through its gets, which may raise its release or settle its category; this rule is
// taken as it is stored and left so. One way, as the rule's lists are: this rule's tags and triggering fields
// must be among the other's.
HRESULT GPAttributeRule::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  const ComPtr<IGPAttributeRule2> them = QueryOf<IGPAttributeRule2>(other);
  // Another kind of object is unequal, not an error. S_OK goes with equal and S_FALSE with unequal
  // throughout.
  if (!them || !QueryOf<IGPAttributeRule>(other)) return S_FALSE;
  return Barrier([&] {
    IGPAttributeRule* self = this;
    IGPAttributeRule* rule = them.get();
    const bool same_properties =
        std::apply([&](const auto&... p) { return (detail::Same(self, rule, p) && ...); }, kProperties);
    if (!same_properties) return S_FALSE;
    for (const taldAttributeRuleTriggeringEvent event : TriggeringEventList) {
      VARIANT_BOOL set = VARIANT_FALSE;
      if (FAILED(them->get_TriggeringEvent(event, &set)) || set != events_[event]) return S_FALSE;
    }
    if (!Matches(rule, &IGPAttributeRule::get_Category, category_) ||
        !Matches(rule, &IGPAttributeRule::get_Severity, severity_)) {
      return S_FALSE;
    }
    BString tags;
    // The other rule's tags go first, as the list to search. This rule with "a" matches another
    // with "a;b", but not the other way round.
    if (FAILED(them->get_Tags(&tags)) || !CompareDelimitedLists(tags.view(), tags_.view())) return S_FALSE;
    if (!Matches(rule, &IGPAttributeRule::get_Batch, batch_) ||
        !Matches(rule, &IGPAttributeRule::get_RequiredGeodatabaseClientVersion, required_version_)) {
      return S_FALSE;
    }
    Variant time;
    if (FAILED(them->get_CreationTime(time.Out())) || !(time == creation_time_)) return S_FALSE;
    ComPtr<IStringArray> fields;
    them->get_TriggeringFields(fields.put());
    // Same direction as the tags. If the other rule gives no list, the two match only when this
    // rule names no fields.
    if (!CompareStringArraysUnordered(fields.get(), triggering_fields_.get())) return S_FALSE;
    *equal = VARIANT_TRUE;
    return S_OK;
  });
}

HRESULT GPAttributeRule::IsIdentical(IClone* other, VARIANT_BOOL* identical) {
  RETURN_IF_NULL(identical, E_POINTER);
  // Compares interface pointers, so a null `other` is simply not identical and gets S_FALSE rather
  // than an error.
  const bool same = other == static_cast<IClone*>(this);
  *identical = same ? VARIANT_TRUE : VARIANT_FALSE;
  return same ? S_OK : S_FALSE;
}

// ---- XML -----------------------------------------------------------------------------------------------------------

template <class Xml>
Xml& GPAttributeRule::PlainElements(Xml& xml) {
  return xml.Optional(u"ID"_bstr, id_)
      .Optional(u"Name"_bstr, name_)
      .Optional(u"Type"_bstr, XmlEnum{type_, enum_texts::kAttributeRuleType})
      .Optional(u"EvaluationOrder"_bstr, evaluation_order_)
      .Optional(u"FieldName"_bstr, field_name_)
      .Optional(u"SubtypeCode"_bstr, subtype_code_)
      .Optional(u"Description"_bstr, description_)
      .Optional(u"ErrorNumber"_bstr, error_number_)
      .Optional(u"ErrorMessage"_bstr, error_message_)
      .Optional(u"UserEditable"_bstr, user_editable_)
      .Optional(u"IsEnabled"_bstr, enabled_)
      .Optional(u"ReferencesExternalService"_bstr, references_external_service_)
      .Optional(u"ExcludeFromClientEvaluation"_bstr, exclude_from_client_evaluation_);
}

// A catalog document that isn't written for a clone carries the alternate script when there is one.
HRESULT GPAttributeRule::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    VARIANT_BOOL catalog = VARIANT_FALSE;
    VARIANT_BOOL for_clone = VARIANT_FALSE;
    // The results are not checked: a flag that can't be read stays false, which selects the
    // ordinary script.
    data->GetFlag(platform::ole(u"GeodatabaseCatalog"), &catalog);
    data->GetFlag(platform::ole(u"ForClone"), &for_clone);
    // All three conditions are needed. Whichever script is chosen goes under ScriptExpression, and
    // Deserialize reads that element into script_.
    const BString& script = (catalog && !for_clone && !alternate_script_.empty()) ? alternate_script_ : script_;
    // Worked out first, so that a release without a text writes nothing rather than half a rule.
    BString release;
    // Takes the release as stored, without the raising that SerializeJSONObject does.
    RETURN_IF_FAILED(ReleaseText(required_version_, release));
    ComPtr<IStringArray> events = EventTexts();
    // EventTexts answers null on failure; a rule without events still gives a list, an empty one.
    RETURN_IF_NULL(events, E_OUTOFMEMORY);
    XmlWriter xml(data, u"AttributeRule"_bstr);
    return PlainElements(xml)
        .Optional(u"ScriptExpression"_bstr, script)
        .Optional(u"TriggeringEvents"_bstr, XmlObject<IStringArray>{events, u"ArrayOfTriggeringEvent"_bstr})
        .Optional(u"CheckParameters"_bstr, XmlObject<IPropertySet2>{check_parameters_, u"PropertySet"_bstr})
        .Optional(u"Category"_bstr, category_)
        .Optional(u"Severity"_bstr, severity_)
        .Optional(u"Tags"_bstr, tags_)
        .Optional(u"Batch"_bstr, batch_)
        .Optional(u"RequiredGeodatabaseClientVersion"_bstr, release)
        .WhenSet(u"CreationTime"_bstr, XmlDate{creation_time_})
        .Optional(u"TriggeringFields"_bstr, XmlObject<IStringArray>{triggering_fields_, u"Names"_bstr})
        .Result();
  });
}

HRESULT GPAttributeRule::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    XmlReader xml(data);
    RETURN_IF_FAILED(PlainElements(xml).Optional(u"ScriptExpression"_bstr, script_).Result());
    LONG index = 0;
    const HRESULT has_events = FindElement(data, u"TriggeringEvents"_bstr, &index);
    RETURN_IF_FAILED(has_events);
    // The triggering events are the one element whose absence is refused. The plain elements and
    // the script have been stored by then.
    if (has_events != S_OK) {
      return TrailKitUtil::ChainError(kXmlElementMissing, iid_of<IXMLSerialize>);
    }
    ComPtr<IUnknown> events;
    RETURN_IF_FAILED(data->GetObject(index, c_bstr_xml_ns_tald, u"ArrayOfTriggeringEvent"_bstr, events.put()));
    // An object that isn't a string array queries to null, which ReadEvents takes as no events.
    RETURN_IF_FAILED(ReadEvents(QueryOf<IStringArray>(events.get()).get()));

    BString release;
    RETURN_IF_FAILED(
        XmlReader(data)
            .Optional(u"CheckParameters"_bstr, XmlObject<IPropertySet2>{check_parameters_, u"PropertySet"_bstr})
            .Optional(u"Category"_bstr, category_)
            .Optional(u"Severity"_bstr, severity_)
            .Optional(u"Tags"_bstr, tags_)
            .Optional(u"Batch"_bstr, batch_)
            .Result());
    const HRESULT found = ReadOptionalString(data, u"RequiredGeodatabaseClientVersion"_bstr, release);
    RETURN_IF_FAILED(found);
    // An absent element keeps the release held so far, while one that names no known release sets
    // 12.1.
    if (found == S_OK) required_version_ = ReleaseOf(release);
    return XmlReader(data)
        .Optional(u"CreationTime"_bstr, XmlDate{creation_time_})
        .Optional(u"TriggeringFields"_bstr, XmlObject<IStringArray>{triggering_fields_, u"Names"_bstr})
        .Result();
  });
}

// ---- JSON ----------------------------------------------------------------------------------------------------------

HRESULT GPAttributeRule::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    // A schema report leaves out the scripts of the categories whose scripts are not shown.
    Variant objective;
    // A report only if the objective is there, is a string and matches with case aside; the type
    // is tested before bstrVal is read. Anything else is ordinary output.
    const bool report = options && SUCCEEDED(options->GetProperty(c_serializationObjective, objective.Out())) &&
                        objective.type() == VT_BSTR &&
                        CompareNoCase(View(objective.get().bstrVal), View(c_schemaReport)) == 0;
    // The hidden case is tested first, so an alternate script is hidden as well. Otherwise the
    // alternate script goes out whenever there is one, with no catalog flag needed as in
    // Serialize.
    const BString script = (report && ScriptHidden())   ? BString(u"return true;")
                           : !alternate_script_.empty() ? alternate_script_
                                                        : script_;
    taldGeodatabaseVersion raised = required_version_;
    // Called for its side effect too: required_version_ itself is raised. The text is worked out
    // before the first member is added, so a release without a text leaves the JSON object
    // untouched.
    get_RequiredGeodatabaseClientVersion(&raised);
    BString release;
    RETURN_IF_FAILED(ReleaseText(raised, release));

    RETURN_IF_FAILED(JsonWriter(json)
                         .Member(c_id, id_)
                         .Member(c_name, name_)
                         .Member(c_type, JsonEnum{type_, enum_texts::kAttributeRuleType})
                         .Member(c_evaluationOrder, evaluation_order_)
                         .Member(c_fieldName, field_name_)
                         .Member(c_subtypeCode, subtype_code_)
                         .Member(c_description, description_)
                         .Member(c_errorNumber, error_number_)
                         .Member(c_errorMessage, error_message_)
                         .Member(c_userEditable, user_editable_)
                         .Member(c_isEnabled, enabled_)
                         .Member(c_referencesExternalService, references_external_service_)
                         .Member(c_excludeFromClientEvaluation, exclude_from_client_evaluation_)
                         .Member(c_scriptExpression, script)
                         .Result());
    ComPtr<IJSONArray> events;
    // Added even when no event is set. The reader tells an empty array, which clears the events,
    // from a missing one, which leaves them.
    RETURN_IF_FAILED(json->AddNewArray(c_triggeringEvents, events.put()));
    for (const taldAttributeRuleTriggeringEvent event : TriggeringEventList) {
      if (events_[event])
        RETURN_IF_FAILED(events->AddString(BString(*enum_texts::kTriggeringEvent.TextOf(event)).get()));
    }
    RETURN_IF_FAILED(CoreJSONSerializationHelpers::CoreJSONSerializeAddObject(options, json, c_checkParameters,
                                                                              check_parameters_.get()));
    RETURN_IF_FAILED(JsonWriter(json)
                         .Member(c_category, category_)
                         .Member(c_severity, severity_)
                         .Member(c_tags, tags_)
                         .Member(c_batch, batch_)
                         .Member(c_requiredGdbVersion, release)
                         .Result());
    // Written as the bare number of the date; the reader puts VT_DATE back on it. A rule without a
    // date has no such member.
    if (creation_time_.type() == VT_DATE) RETURN_IF_FAILED(json->AddDouble(c_creationTime, creation_time_.get().date));
    return json->AddSerializableArray(options, c_triggeringFields,
                                      QueryOf<IJSONArraySerialize>(triggering_fields_.get()).get());
  });
}

// Members are taken as they come; only an event or type text that names nothing stops the reading.
HRESULT GPAttributeRule::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    // The chain's result is not asked for, so a member that is missing or can't be read doesn't
    // stop the rest.
    JsonReader(json)
        .Member(c_id, id_)
        .Member(c_evaluationOrder, evaluation_order_)
        .Member(c_subtypeCode, subtype_code_)
        .Member(c_errorNumber, error_number_)
        .Member(c_userEditable, user_editable_)
        .Member(c_isEnabled, enabled_)
        .Member(c_referencesExternalService, references_external_service_)
        .Member(c_excludeFromClientEvaluation, exclude_from_client_evaluation_)
        .Member(c_name, name_)
        .Member(c_fieldName, field_name_)
        .Member(c_description, description_)
        .Member(c_errorMessage, error_message_)
        .Member(c_scriptExpression, script_);
    // Read on its own so that its result can be told from the others'. Of its failures only the
    // unknown text is passed on.
    const HRESULT type = JsonReader(json).Member(c_type, JsonEnum{type_, enum_texts::kAttributeRuleType}).Result();
    if (type == kAttributeRuleTextUnknown) return type;

    ComPtr<IJSONArray> events;
    VARIANT_BOOL found = VARIANT_FALSE;
    if (SUCCEEDED(json->ReadArray(c_triggeringEvents, events.put(), &found)) && found && events) {
      // Cleared only once the array has been found, so a document without it keeps the rule's
      // events.
      for (const taldAttributeRuleTriggeringEvent event : TriggeringEventList) events_[event] = VARIANT_FALSE;
      LONG count = 0;
      events->get_Count(&count);
      for (LONG i = 0; i < count; ++i) {
        Variant element;
        // Elements that aren't strings are skipped; a string that names no event fails in the Read
        // below.
        if (FAILED(events->get_Element(i, element.Out())) || element.type() != VT_BSTR) continue;
        int32_t event = 0;
        RETURN_IF_FAILED(enum_texts::kTriggeringEvent.Read(View(element.get().bstrVal), event));
        events_[event] = VARIANT_TRUE;
      }
    }

    ComPtr<IPropertySet> parameters;
    CoreJSONSerializationHelpers::CoreJSONSerializeGetObject(options, json, c_checkParameters, u"PropertySet"_bstr,
                                                             iid_of<IPropertySet>, parameters.put_void());
    // Goes through putref_CheckParameters, so the rule holds its own copy. If nothing could be
    // read, the held set stays.
    if (parameters) putref_CheckParameters(parameters.get());

    JsonReader(json).Member(c_category, category_).Member(c_severity, severity_).Member(c_batch, batch_);
    BString tags;
    if (SUCCEEDED(json->ReadString(c_tags, &tags, &found)) && found) tags_ = std::move(tags);
    BString release;
    // As in Deserialize, a text that names no release gives 12.1 and a missing member changes
    // nothing.
    if (SUCCEEDED(json->ReadString(c_requiredGdbVersion, &release, &found)) && found) {
      required_version_ = ReleaseOf(release);
    }
    double time = 0;
    if (SUCCEEDED(json->ReadDouble(c_creationTime, &time, &found)) && found) creation_time_ = Variant(time, VT_DATE);

    VARIANT_BOOL has_fields = VARIANT_FALSE;
    // Presence alone decides: a member that is there replaces the list with whatever comes back,
    // null included.
    if (SUCCEEDED(json->HasMember(c_triggeringFields, &has_fields)) && has_fields) {
      ComPtr<IStringArray> fields;
      CoreJSONSerializationHelpers::CoreJSONSerializeGetObject(options, json, c_triggeringFields, u"ArrayOfString"_bstr,
                                                               iid_of<IStringArray>, fields.put_void());
      triggering_fields_ = std::move(fields);
    }
    return S_OK;
  });
}

// ---- description ---------------------------------------------------------------------------------------------------

HRESULT GPAttributeRule::Describe(BSTR name, VARIANT* value) {
  const auto type_text = [this](VARIANT* out) {
    // An unknown type gives an empty text here, where the events' texts are dereferenced
    // unchecked.
    return detail::DescribeValue(BString(enum_texts::kAttributeRuleType.TextOf(type_).value_or(u"")), out);
  };
  const auto script = [this](VARIANT* out) {
    // A hidden script is hidden in every description, not just in a report as in JSON, and a
    // resource text stands in for it. The alternate script is not shown here.
    return detail::DescribeValue(ScriptHidden() ? BString(kHiddenScriptText, ResourceModule()) : script_, out);
  };
  const auto events = [this](VARIANT* out) { return detail::DescribeValue(EventTexts(), out); };
  const auto release = [this](VARIANT* out) {
    BString release;
    RETURN_IF_FAILED(ReleaseText(required_version_, release));
    return detail::DescribeValue(release, out);
  };
  // A creation time that holds no date has no text.
  const auto time = [this](VARIANT* out) {
    ComPtr<IDateTexts> formatter;
    // The formatter is created only when there is a date to format. If it can't be created the
    // answer is also null with S_OK, so a missing text doesn't fail the description.
    if (creation_time_.type() != VT_DATE || FAILED(KvCreateInstance(CLSID_DateFormatter, formatter))) {
      out->vt = VT_NULL;
      return S_OK;
    }
    BString formatted;
    RETURN_IF_FAILED(formatter->DateToText(creation_time_.get().date, &formatted));
    return detail::DescribeValue(formatted, out);
  };
  // The lambdas are defined outside but called only in here, so an exception from one of them is
  // still caught.
  return Barrier([&] {
    return DescribeProperty(
        name, value, Described{c_id, id_}, Described{c_evaluationOrder, evaluation_order_},
        Described{c_subtypeCode, subtype_code_}, Described{c_errorNumber, error_number_},
        Described{c_category, category_}, Described{c_severity, severity_}, Described{c_name, name_},
        Described{c_fieldName, field_name_}, Described{c_description, description_},
        Described{c_errorMessage, error_message_}, Described{c_tags, tags_}, Described{c_type, type_text},
        Described{c_userEditable, user_editable_}, Described{c_isEnabled, enabled_},
        Described{c_referencesExternalService, references_external_service_},
        Described{c_excludeFromClientEvaluation, exclude_from_client_evaluation_}, Described{c_batch, batch_},
        Described{c_scriptExpression, script}, Described{c_triggeringEvents, events},
        Described{c_checkParameters, check_parameters_}, Described{c_requiredGdbVersion, release},
        Described{c_creationTime, time}, Described{c_triggeringFields, triggering_fields_});
  });
}

}  // namespace tald
