#include "elements/workspaces.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "elementkit/property.h"
#include "frame/barrier.h"
#include "kvcore/create.h"
#include "kvcore/persist.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "kvcore/versions.h"
#include "storekit/json_keys.h"
#include "support/enum_texts.h"
#include "support/json_members.h"
#include "support/xml_elements.h"
#include "varnholt/host_classes.h"

namespace tald {

namespace {

constexpr uint16_t kStreamVersion = 6;
// One entry per document version step: none before 9.0, version 2 for the two earliest writable ones.
constexpr int16_t kSaveVersions[] = {-1, 2, 2, 3, 4, 5, 6};
constexpr size_t kVersionBytes = sizeof(uint16_t);

const EnumTexts& WorkspaceTypes() { return enum_texts::kWorkspaceType; }

std::u16string_view TextOfType(taldWorkspaceType type) {
  return WorkspaceTypes().TextOf(type).value_or(WorkspaceTypes().fallback_text);
}

// A workspace type read back from its text; only a text of the table converts.
HRESULT TypeOfText(const BString& text, taldWorkspaceType& type) {
  const auto value = WorkspaceTypes().ValueOf(text.view());
  if (!value) return E_FAIL;
  type = static_cast<taldWorkspaceType>(*value);
  return S_OK;
}

// A domain's JSON form: what StoreKit tells of a domain, its name.
HRESULT WriteDomainJson(IDomain* domain, IJSONObject* json) {
  BString name;
  RETURN_IF_FAILED(domain->get_Name(&name));
  return json->AddString(c_name, name.get());
}

}  // namespace

DEWorkspace::DEWorkspace() : DataElement(CLSID_DEWorkspace, CLSID_DEWorkspaceType, u"DEWorkspace") {
  domains_.reserve(8);
}

// ---- IDEWorkspace3 ------------------------------------------------------------------------------------------------

HRESULT DEWorkspace::get_WorkspaceType(taldWorkspaceType* type) { return property::Get(workspace_type_, type); }
HRESULT DEWorkspace::put_WorkspaceType(taldWorkspaceType type) {
  return property::Set(type, workspace_type_, modified_);
}
HRESULT DEWorkspace::get_WorkspaceFactoryProgID(BSTR* progid) { return property::Get(factory_progid_, progid); }
HRESULT DEWorkspace::put_WorkspaceFactoryProgID(BSTR progid) {
  return property::Set(progid, factory_progid_, modified_);
}
HRESULT DEWorkspace::get_ConnectionString(BSTR* connection) { return property::Get(connection_string_, connection); }
HRESULT DEWorkspace::put_ConnectionString(BSTR connection) {
  return property::Set(connection, connection_string_, modified_);
}

HRESULT DEWorkspace::get_ConnectionProperties(IPropertySet** properties) {
  RETURN_IF_NULL(properties, E_POINTER);
  *properties = nullptr;
  return connection_properties_ ? connection_properties_.CopyTo(properties) : S_OK;
}

HRESULT DEWorkspace::putref_ConnectionProperties(IPropertySet* properties) {
  connection_properties_ = properties;
  SetModified();
  return S_OK;
}

HRESULT DEWorkspace::NewDomainArray(ComPtr<IArray>& array) const {
  RETURN_IF_FAILED(KvCreateInstance(CLSID_ObjectArray, array));
  RETURN_IF_NULL(array, E_FAIL);
  for (const auto& domain : domains_) RETURN_IF_FAILED(array->Add(domain.Query<IUnknown>().get()));
  return S_OK;
}

HRESULT DEWorkspace::get_Domains(IArray** domains) {
  RETURN_IF_NULL(domains, E_POINTER);
  *domains = nullptr;
  return Barrier([&] {
    ComPtr<IArray> array;
    RETURN_IF_FAILED(NewDomainArray(array));
    return array.CopyTo(domains);
  });
}

HRESULT DEWorkspace::putref_Domains(IArray* domains) {
  RETURN_IF_NULL(domains, E_POINTER);
  return Barrier([&] {
    ClearDomains();
    LONG count = 0;
    RETURN_IF_FAILED(domains->get_Count(&count));
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IUnknown> entry;
      domains->get_Element(i, entry.put());
      auto domain = entry.Query<IDomain>();
      if (!domain) return E_INVALIDARG;
      domains_.push_back(std::move(domain));
    }
    SetModified();
    return S_OK;
  });
}

HRESULT DEWorkspace::get_MajorVersion(LONG* version) { return property::Get(major_version_, version); }
HRESULT DEWorkspace::get_MinorVersion(LONG* version) { return property::Get(minor_version_, version); }
HRESULT DEWorkspace::get_BugfixVersion(LONG* version) { return property::Get(bugfix_version_, version); }
HRESULT DEWorkspace::get_CurrentRelease(VARIANT_BOOL* current) { return property::Get(current_release_, current); }
HRESULT DEWorkspace::get_Realm(BSTR* realm) { return property::Get(realm_, realm); }
HRESULT DEWorkspace::put_Realm(BSTR realm) { return property::Set(realm, realm_, modified_); }

// ---- IDEWorkspaceImpl ---------------------------------------------------------------------------------------------

namespace {
// The mapper's filling stores without marking the value modified.
template <class T>
HRESULT Fill(T value, T& field) {
  field = value;
  return S_OK;
}
}  // namespace

HRESULT DEWorkspace::put_MajorVersion(LONG version) { return Fill(version, major_version_); }
HRESULT DEWorkspace::put_MinorVersion(LONG version) { return Fill(version, minor_version_); }
HRESULT DEWorkspace::put_BugfixVersion(LONG version) { return Fill(version, bugfix_version_); }
HRESULT DEWorkspace::put_CurrentRelease(VARIANT_BOOL current) { return Fill(current, current_release_); }
HRESULT DEWorkspace::get_User(BSTR* user) { return property::Get(user_, user); }
HRESULT DEWorkspace::put_User(BSTR user) {
  bool unmarked = false;
  return property::Set(user, user_, unmarked);
}
HRESULT DEWorkspace::get_MaxAttributeRuleID(LONG* id) { return property::Get(max_attribute_rule_id_, id); }
HRESULT DEWorkspace::put_MaxAttributeRuleID(LONG id) { return Fill(id, max_attribute_rule_id_); }

// ---- IGPDescribe ------------------------------------------------------------------------------------------------

HRESULT DEWorkspace::Describe(BSTR name, VARIANT* value) {
  RETURN_IF_NULL(value, E_POINTER);
  return Barrier([&]() -> HRESULT {
    const auto is = [&](std::u16string_view own) { return CompareNoCase(View(name), own) == 0; };
    if (is(u"WorkspaceType")) {
      // "taldLocalDatabaseWorkspace" describes as "LocalDatabase".
      return DescribeType(u"tald", TextOfType(workspace_type_), u"Workspace", value);
    }
    if (is(u"WorkspaceFactoryProgID")) return DescribeString(factory_progid_, value);
    if (is(u"ConnectionString")) return DescribeString(connection_string_, value);
    if (is(u"ConnectionProperties")) return DescribeUnknown(connection_properties_.Query<IUnknown>().get(), value);
    if (is(u"Domains")) {
      ComPtr<IStringArray> names;
      RETURN_IF_FAILED(KvCreateInstance(CLSID_StringList, names));
      RETURN_IF_NULL(names, E_FAIL);
      for (const auto& domain : domains_) {
        BString text;
        if (domain && SUCCEEDED(domain->get_Name(&text))) RETURN_IF_FAILED(names->Add(text.get()));
      }
      return DescribeUnknown(names.Query<IUnknown>().get(), value);
    }
    if (is(u"Release")) {
      const std::string release =
          std::to_string(major_version_) + "," + std::to_string(minor_version_) + "," + std::to_string(bugfix_version_);
      return DescribeString(BString(std::u16string_view(FromUtf8(release))), value);
    }
    if (is(u"CurrentRelease")) return DescribeBoolean(current_release_, value);
    if (is(u"Realm")) return DescribeString(realm_, value);
    if (is(u"User")) return DescribeString(user_, value);
    if (is(u"MaxAttributeRuleID")) return DescribeLong(max_attribute_rule_id_, value);
    return DataElement::Describe(name, value);
  });
}

// ---- IPersistStream -----------------------------------------------------------------------------------------------

HRESULT DEWorkspace::Save(IStream* stream, BOOL clear_dirty) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    const int16_t version = KvStreamGetSaveVersion(KvStreamGetDocumentVersion(stream), kSaveVersions);
    if (version < 0) return S_FALSE;
    const bool was_modified = modified_;
    HRESULT hr = KvStreamWrite(stream, static_cast<uint16_t>(version));
    if (SUCCEEDED(hr)) hr = DataElement::Save(stream, clear_dirty);
    if (SUCCEEDED(hr)) hr = SaveOwn(stream, static_cast<uint16_t>(version), clear_dirty);
    // The mark is cleared only once the whole form is written.
    modified_ = SUCCEEDED(hr) && clear_dirty ? false : was_modified;
    return FAILED(hr) ? hr : S_OK;
  });
}

HRESULT DEWorkspace::SaveOwn(IStream* stream, uint16_t version, BOOL clear_dirty) {
  if (version >= 3) {
    if (FAILED(WriteString(stream, BString(TextOfType(workspace_type_)).get())) ||
        FAILED(String(factory_progid_).Write(stream)) || FAILED(String(connection_string_).Write(stream)))
      return E_FAIL;
  }
  RETURN_IF_FAILED(SaveHeldObject(connection_properties_.Query<IUnknown>().get(), stream, clear_dirty));
  RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(domains_.size())));
  for (const auto& domain : domains_)
    RETURN_IF_FAILED(SaveHeldObject(domain.Query<IUnknown>().get(), stream, clear_dirty));
  if (version == 1) RETURN_IF_FAILED(KvStreamWrite(stream, int32_t{0}));
  if (version >= 4) {
    for (const LONG number : {major_version_, minor_version_, bugfix_version_})
      RETURN_IF_FAILED(KvStreamWrite(stream, static_cast<int32_t>(number)));
  }
  if (version >= 5) RETURN_IF_FAILED(String(realm_).Write(stream));
  if (version >= 6) RETURN_IF_FAILED(String(user_).Write(stream));
  return S_OK;
}

HRESULT DEWorkspace::Load(IStream* stream) {
  RETURN_IF_NULL(stream, E_POINTER);
  return Barrier([&] {
    uint16_t version = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &version));
    if (version > kStreamVersion) return E_FAIL;
    const bool was_modified = modified_;
    HRESULT hr = DataElement::Load(stream);
    if (SUCCEEDED(hr)) hr = LoadOwn(stream, version);
    modified_ = SUCCEEDED(hr) ? false : was_modified;
    return FAILED(hr) ? hr : S_OK;
  });
}

HRESULT DEWorkspace::LoadOwn(IStream* stream, uint16_t version) {
  if (version >= 3) {
    BString type_text;
    String progid;
    String connection;
    taldWorkspaceType type = workspace_type_;
    if (FAILED(ReadString(stream, &type_text)) || FAILED(TypeOfText(type_text, type))) return E_FAIL;
    workspace_type_ = type;
    if (FAILED(progid.Read(stream))) return E_FAIL;
    factory_progid_ = BString(progid);
    if (FAILED(connection.Read(stream))) return E_FAIL;
    connection_string_ = BString(connection);
  }
  ComPtr<IPropertySet> properties;
  RETURN_IF_FAILED(LoadObject(properties.put(), stream));
  connection_properties_ = std::move(properties);
  int32_t count = 0;
  RETURN_IF_FAILED(KvStreamReadCount(stream, kLeastSavedObjectBytes, count));
  ClearDomains();
  // Each domain is read before the next is asked for, so a count beyond the stream's content fails there.
  for (int32_t i = 0; i < count; ++i) {
    ComPtr<IDomain> domain;
    RETURN_IF_FAILED(LoadObject(domain.put(), stream));
    if (domain) domains_.push_back(std::move(domain));
  }
  if (version == 1) {
    int32_t unused = 0;
    RETURN_IF_FAILED(KvStreamRead(stream, &unused));
  }
  if (version >= 4) {
    for (LONG* number : {&major_version_, &minor_version_, &bugfix_version_}) {
      int32_t read = 0;
      RETURN_IF_FAILED(KvStreamRead(stream, &read));
      *number = read;
    }
  }
  for (auto [since, text] : {std::pair{5, std::addressof(realm_)}, std::pair{6, std::addressof(user_)}}) {
    if (version < since) continue;
    String read;
    RETURN_IF_FAILED(read.Read(stream));
    *text = BString(read);
  }
  return S_OK;
}

// ---- IXMLSerialize ------------------------------------------------------------------------------------------------

HRESULT DEWorkspace::Serialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    XmlWriter xml(data, u"DEWorkspace"_bstr);
    RETURN_IF_FAILED(xml.Result());
    RETURN_IF_FAILED(DataElement::Serialize(data));
    if (empty_) return S_OK;
    // The domains only with the full properties, as an array that names its items.
    ComPtr<IArray> domains;
    if (ExtendedElementsOpen()) {
      RETURN_IF_FAILED(NewDomainArray(domains));
      if (const auto items = domains.Query<IXMLArrayItemType>()) {
        RETURN_IF_FAILED(items->put_ItemTypeName(u"Domain"_bstr));
        RETURN_IF_FAILED(items->put_ItemNamespace(c_bstr_xml_ns_tald));
      }
    }
    ComPtr<IUnknown> properties = connection_properties_.Query<IUnknown>();
    ComPtr<IUnknown> domain_list = domains.Query<IUnknown>();
    return xml.Optional(u"WorkspaceType"_bstr, BString(TextOfType(workspace_type_)))
        .Optional(u"WorkspaceFactoryProgID"_bstr, factory_progid_)
        .Optional(u"ConnectionString"_bstr, connection_string_)
        .Optional(u"ConnectionProperties"_bstr, XmlObject<IUnknown>{properties, u"PropertySet"_bstr})
        .When(domains != nullptr, u"Domains"_bstr, XmlObject<IUnknown>{domain_list, u"ArrayOfDomain"_bstr})
        .Optional(u"MajorVersion"_bstr, major_version_)
        .Optional(u"MinorVersion"_bstr, minor_version_)
        .Optional(u"BugfixVersion"_bstr, bugfix_version_)
        .Optional(u"Realm"_bstr, realm_)
        .WhenSet(u"User"_bstr, user_)
        .Optional(u"MaxAttributeRuleID"_bstr, max_attribute_rule_id_)
        .Result();
  });
}

HRESULT DEWorkspace::Deserialize(IXMLSerializeData* data) {
  RETURN_IF_NULL(data, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(DataElement::Deserialize(data));
    if (empty_) return S_OK;
    BString type_text;
    taldWorkspaceType type = workspace_type_;
    if (ReadOptionalString(data, u"WorkspaceType"_bstr, type_text) != S_OK || FAILED(TypeOfText(type_text, type)))
      return E_FAIL;
    workspace_type_ = type;
    for (auto [name, text] : {std::pair{u"WorkspaceFactoryProgID"_bstr, std::addressof(factory_progid_)},
                              std::pair{u"ConnectionString"_bstr, std::addressof(connection_string_)}})
      if (ReadOptionalString(data, name, *text) != S_OK) return E_FAIL;
    ComPtr<IUnknown> properties;
    if (ReadOptionalObject(data, u"ConnectionProperties"_bstr, c_bstr_xml_ns_tald, u"PropertySet"_bstr, properties) !=
        S_OK)
      return E_FAIL;
    connection_properties_ = properties.Query<IPropertySet>();
    if (full_props_retrieved_) {
      ComPtr<IUnknown> read;
      if (ReadOptionalObject(data, u"Domains"_bstr, c_bstr_xml_ns_tald, u"ArrayOfDomain"_bstr, read) != S_OK)
        return E_FAIL;
      const auto array = read.Query<IArray>();
      LONG count = 0;
      if (array) array->get_Count(&count);
      // The domains read are appended to those held.
      for (LONG i = 0; i < count; ++i) {
        ComPtr<IUnknown> entry;
        array->get_Element(i, entry.put());
        auto domain = entry.Query<IDomain>();
        if (!domain) return E_FAIL;
        domains_.push_back(std::move(domain));
      }
    }
    for (auto [name, number] :
         {std::pair{u"MajorVersion"_bstr, &major_version_}, std::pair{u"MinorVersion"_bstr, &minor_version_},
          std::pair{u"BugfixVersion"_bstr, &bugfix_version_}})
      RETURN_IF_FAILED(ReadOptionalInt(data, name, *number));
    for (auto [name, text] :
         {std::pair{u"Realm"_bstr, std::addressof(realm_)}, std::pair{u"User"_bstr, std::addressof(user_)}})
      if (ReadOptionalString(data, name, *text) != S_OK) text->Clear();
    RETURN_IF_FAILED(ReadOptionalInt(data, u"MaxAttributeRuleID"_bstr, max_attribute_rule_id_));
    return S_OK;
  });
}

// ---- JSON ---------------------------------------------------------------------------------------------------------

HRESULT DEWorkspace::SerializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] {
    RETURN_IF_FAILED(json->AddString(c_datasetType, u"DEWorkspace"_bstr));
    RETURN_IF_FAILED(DataElement::SerializeJSONObject(json, options));
    if (empty_) return S_OK;
    RETURN_IF_FAILED(JsonWriter(json)
                         .Member(c_workspaceType, BString(TextOfType(workspace_type_)))
                         .Member(c_workspaceFactoryProgId, factory_progid_)
                         .Member(c_connectionString, connection_string_)
                         .Member(c_majorVersion, major_version_)
                         .Member(c_minorVersion, minor_version_)
                         .Member(c_bugfixVersion, bugfix_version_)
                         .Member(c_realm, realm_)
                         .WhenSet(c_user, user_)
                         .Member(c_maxAttributeRuleId, max_attribute_rule_id_)
                         .Result());
    ComPtr<IJSONArray> array;
    RETURN_IF_FAILED(KvCreateInstance(CLSID_JSONArray, array));
    RETURN_IF_NULL(array, E_FAIL);
    for (const auto& domain : domains_) {
      ComPtr<IJSONObject> object;
      RETURN_IF_FAILED(KvCreateInstance(CLSID_JSONObject, object));
      RETURN_IF_NULL(object, E_FAIL);
      // A domain that does not convert is left out.
      if (SUCCEEDED(WriteDomainJson(domain.get(), object.get()))) RETURN_IF_FAILED(array->AddObject(object.get()));
    }
    return json->AddArray(c_domains, array.get());
  });
}

HRESULT DEWorkspace::DeserializeJSONObject(IPropertySet* options, IJSONObjectEx* json) {
  RETURN_IF_NULL(json, E_POINTER);
  return Barrier([&] { return DataElement::DeserializeJSONObject(json, options); });
}

// ---- IClone -------------------------------------------------------------------------------------------------------

HRESULT DEWorkspace::Assign(IClone* source) {
  RETURN_IF_NULL(source, E_POINTER);
  if (SameObject(static_cast<IClone*>(this), source)) return S_OK;
  const auto other = QueryOf<IDEWorkspace2>(source);
  if (!other) return E_INVALIDARG;
  return Barrier([&] {
    other->get_WorkspaceType(&workspace_type_);
    other->get_WorkspaceFactoryProgID(&factory_progid_);
    other->get_ConnectionString(&connection_string_);
    other->get_ConnectionProperties(connection_properties_.put());
    ComPtr<IArray> domains;
    ComPtr<IArray> copies;
    other->get_Domains(domains.put());
    if (SUCCEEDED(CloneArray(domains.get(), copies.put())) && copies) putref_Domains(copies.get());
    other->get_MajorVersion(&major_version_);
    other->get_MinorVersion(&minor_version_);
    other->get_BugfixVersion(&bugfix_version_);
    if (const auto third = QueryOf<IDEWorkspace3>(source)) third->get_Realm(&realm_);
    if (const auto impl = QueryOf<IDEWorkspaceImpl>(source)) impl->get_MaxAttributeRuleID(&max_attribute_rule_id_);
    // The data element part alone: User and CurrentRelease, which its own part carries, stay.
    return AssignBasePart(source, kVersionBytes);
  });
}

HRESULT DEWorkspace::IsEqual(IClone* other, VARIANT_BOOL* equal) {
  RETURN_IF_NULL(other, E_POINTER);
  RETURN_IF_NULL(equal, E_POINTER);
  *equal = VARIANT_FALSE;
  return Barrier([&] {
    const auto workspace = QueryOf<IDEWorkspace2>(other);
    if (!workspace) return S_OK;
    LONG numbers[3] = {};
    workspace->get_MajorVersion(&numbers[0]);
    workspace->get_MinorVersion(&numbers[1]);
    workspace->get_BugfixVersion(&numbers[2]);
    if (numbers[0] != major_version_ || numbers[1] != minor_version_ || numbers[2] != bugfix_version_) return S_OK;
    if (const auto third = QueryOf<IDEWorkspace3>(other)) {
      BString realm;
      third->get_Realm(&realm);
      if (CompareNoCase(realm.view(), realm_.view()) != 0) return S_OK;
    }
    if (const auto impl = QueryOf<IDEWorkspaceImpl>(other)) {
      LONG id = 0;
      impl->get_MaxAttributeRuleID(&id);
      if (id != max_attribute_rule_id_) return S_OK;
    }
    // The data element parts compare byte for byte; the other's follows its 16-bit version.
    return IsEqualBasePart(other, kVersionBytes, equal);
  });
}

// ---- DEWorkspaceType ----------------------------------------------------------------------------------------------

HRESULT DEWorkspaceType::get_OpenGxObjectFilters(IArray** filters) {
  RETURN_IF_NULL(filters, E_POINTER);
  *filters = nullptr;
  return Barrier([&] {
    ComPtr<IArray> array;
    RETURN_IF_FAILED(FilterArray(kWorkspaceFilters[0], array.put()));
    if (!array) return S_OK;
    for (const CLSID& clsid : std::span(kWorkspaceFilters).subspan(1)) {
      ComPtr<IUnknown> filter;
      if (SUCCEEDED(KvCreateInstance(clsid, filter)) && filter) RETURN_IF_FAILED(array->Add(filter.get()));
    }
    return array.CopyTo(filters);
  });
}

HRESULT DEWorkspaceType::get_SaveGxObjectFilters(IArray** filters) { return get_OpenGxObjectFilters(filters); }

}  // namespace tald
