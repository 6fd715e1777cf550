// The workspace element as a host and the mapper use it: its own properties, domains, the six stream versions
// and the document versions that pick them, its XML and JSON parts after the base part, Assign and IsEqual, and
// its data type.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "kvcore/memory_stream.h"
#include "kvcore/stream_io.h"
#include "kvcore/string.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/document_version.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"
#include "varnholt/gp.h"
#include "varnholt/json.h"
#include "varnholt/streams.h"

namespace tald::test {
namespace {

constexpr GUID kWorkspace = "{2127AF36-CAE1-427E-B1A8-BF0F1AD19F6E}"_guid;
constexpr GUID kWorkspaceType = "{DE546F38-3266-48D2-BFE8-61FA0BAEF5D1}"_guid;
constexpr GUID kObjectArray = "{8F2B6061-AB00-11D2-87F4-0000F8751720}"_guid;
constexpr GUID kPropertySet = "{588E5A11-D09B-11D1-AA7C-00C04FA33A15}"_guid;
constexpr GUID kJsonObject = "{DB25E387-8D9F-4D79-B1DF-8F65694465F0}"_guid;

// An attribute domain of the host with a name.
ComPtr<IDomain> NamedDomain(const char16_t* name) {
  // The name goes in through `GdbDomainDefinition` and the same object is handed back as
  // `IDomain`, so tests can compare its pointer with what an element returns.
  auto domain = Create<GdbDomainDefinition>(CLSID_CodedValueDomain);
  EXPECT_EQ(domain->put_Name(BString(name).get()), S_OK);
  return domain.Query<IDomain>();
}

// Keeps the entries in the order given. The raw pointers are only borrowed, so the caller's smart
// pointers must live through the call. Failures are recorded with EXPECT, here and in the other
// helpers, because gtest's ASSERT macros return without a value and so don't compile in a function
// that returns one.
ComPtr<IArray> ArrayOf(std::initializer_list<IUnknown*> entries) {
  auto array = Create<IArray>(kObjectArray);
  for (IUnknown* entry : entries) EXPECT_EQ(array->Add(entry), S_OK);
  return array;
}

// Names come back in array order, so a comparison with an expected vector checks order and count
// as well as the names themselves.
std::vector<std::u16string> DomainNames(IDEWorkspace* workspace) {
  ComPtr<IArray> domains;
  EXPECT_EQ(workspace->get_Domains(domains.put()), S_OK);
  LONG count = 0;
  domains->get_Count(&count);
  std::vector<std::u16string> names;
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> entry;
    domains->get_Element(i, entry.put());
    BString name;
    QueryOf<IDomain>(entry.get())->get_Name(&name);
    names.emplace_back(name.view());
  }
  return names;
}

// A class object whose objects can't be made.
class Unavailable final : public Stub<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID, void** out) override {
    // COM requires the out pointer to be null when creation fails, so that a caller doesn't
    // release a stale pointer.
    if (out) *out = nullptr;
    return E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

// What the catalog filters of a list show, in order.
std::vector<std::u16string> FilterDescriptions(IArray* filters) {
  // A null list is recorded as a failure and gives an empty result. An entry that isn't a
  // `GdbBrowseFilter` adds an empty text, which keeps the positions of the entries after it.
  std::vector<std::u16string> descriptions;
  LONG count = 0;
  EXPECT_TRUE(filters);
  if (filters) {
    EXPECT_EQ(filters->get_Count(&count), S_OK);
  }
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IUnknown> item;
    EXPECT_EQ(filters->get_Element(i, item.put()), S_OK);
    BString text;
    if (const auto filter = item.Query<GdbBrowseFilter>()) {
      EXPECT_EQ(filter->get_Description(&text), S_OK);
    }
    descriptions.push_back(text.str());
  }
  return descriptions;
}

// A workspace with every own property set, and its release through the mapper's interface.
ComPtr<IDEWorkspace3> Filled() {
  // Leaves the element marked modified, since `put_Realm` sets the mark, and without a catalog
  // path, so it still counts as an empty value. Tests that want its own XML part must set a path
  // first. Each property gets a different value, so a mix-up between two fields shows in the
  // result.
  auto workspace = Create<IDEWorkspace3>(kWorkspace);
  EXPECT_EQ(workspace->put_WorkspaceType(taldRemoteDatabaseWorkspace), S_OK);
  EXPECT_EQ(workspace->put_WorkspaceFactoryProgID(BString(u"F").get()), S_OK);
  EXPECT_EQ(workspace->put_ConnectionString(BString(u"C").get()), S_OK);
  EXPECT_EQ(workspace->put_Realm(BString(u"R").get()), S_OK);
  // The release numbers, the user and the rule identifier are set through this second interface of
  // the same object.
  auto impl = workspace.Query<IDEWorkspaceImpl>();
  EXPECT_EQ(impl->put_MajorVersion(10), S_OK);
  EXPECT_EQ(impl->put_MinorVersion(1), S_OK);
  EXPECT_EQ(impl->put_BugfixVersion(2), S_OK);
  EXPECT_EQ(impl->put_User(BString(u"U").get()), S_OK);
  EXPECT_EQ(impl->put_MaxAttributeRuleID(9), S_OK);
  return workspace;
}

// Saves into a memory stream and returns the bytes written. The result of Save is returned rather
// than checked, because a document version the element can't be saved for answers S_FALSE, and
// callers test for that.
HRESULT SaveAt(IUnknown* object, taldMorvelVersion version, std::vector<uint8_t>& bytes) {
  ComPtr<IObjectStream> stream;
  EXPECT_EQ(CreateMemoryStream(nullptr, stream.put(), TRUE), S_OK);
  // Must come before Save: the element reads the document version from the stream to pick the form
  // it writes.
  EXPECT_EQ(stream.Query<IDocumentVersion>()->put_DocumentVersion(version), S_OK);
  const HRESULT hr = QueryOf<IPersistStream>(object)->Save(stream.get(), FALSE);
  // STATFLAG_NONAME leaves out the stream's name, which the caller would otherwise have to free.
  STATSTG stat{};
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  // Save leaves the position behind the last byte written, so the stream is rewound before its
  // whole size is read back.
  LARGE_INTEGER start{};
  EXPECT_EQ(stream->Seek(start, STREAM_SEEK_SET, nullptr), S_OK);
  bytes.clear();
  EXPECT_EQ(KvStreamReadInto(stream.get(), stat.cbSize.QuadPart, bytes), S_OK);
  return hr;
}

// Writes four bytes, lowest first: 12345 is 0x3039 and gives 39 30 00 00. The cast to unsigned
// comes before the shift, so a negative number is split by its bit pattern.
void Append(std::vector<uint8_t>& bytes, int32_t number) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(number) >> (8 * i)));
}
// A text is its length in UTF-16 units, not bytes, followed by the units with the low byte first
// and no terminator. `u"F"` gives 01 00 00 00 46 00, and an empty text is just four zero bytes.
void Append(std::vector<uint8_t>& bytes, std::u16string_view text) {
  Append(bytes, static_cast<int32_t>(text.size()));
  for (const char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
}
// Twenty zero bytes stand in the stream where an object would be written but there is none, as
// with connection properties that were not set.
void AppendNoObject(std::vector<uint8_t>& bytes) { bytes.insert(bytes.end(), 20, 0); }

// A failure prints the property name that was asked for, since many calls share this one line.
Variant Described(IUnknown* object, const char16_t* name) {
  Variant value;
  EXPECT_EQ(QueryOf<IGPDescribe>(object)->Describe(BString(name).get(), value.Out()), S_OK) << ToUtf8(name);
  return value;
}

// The type is checked before the union is read: `bstrVal` means something only when the variant
// holds a text. Another type fails the test and gives an empty text.
std::u16string TextOf(const Variant& value) {
  EXPECT_EQ(value.type(), VT_BSTR);
  return value.type() == VT_BSTR ? std::u16string(View(value.get().bstrVal)) : std::u16string();
}

// Holds the apartment for the length of a test. Smart pointers local to a test body are released
// when the body ends, which is before this member is destroyed, so objects don't outlive their
// apartment.
class WorkspaceElement : public ::testing::Test {
 protected:
  Apartment apartment_;
};

TEST_F(WorkspaceElement, NewElementDescribesItsDefaults) {
  auto workspace = Create<IDEWorkspace3>(kWorkspace);
  BString type;
  EXPECT_EQ(workspace.Query<IDataElement>()->get_Type(&type), S_OK);
  EXPECT_EQ(type, u"DEWorkspace");
  // Property names are matched without regard to case: `release` here and `Release` below reach
  // the same value. A release that was not set shows as -1 in all three places.
  EXPECT_EQ(TextOf(Described(workspace.get(), u"release")), u"-1,-1,-1");
  EXPECT_EQ(Described(workspace.get(), u"CurrentRelease").get().boolVal, VARIANT_TRUE);
  // Describe gives the short form of the kind, without the `tald` in front and the `Workspace`
  // behind. The stream, XML and JSON forms carry the full enumerator name instead.
  EXPECT_EQ(TextOf(Described(workspace.get(), u"WorkspaceType")), u"LocalDatabase");

  auto filled = Filled();
  EXPECT_EQ(TextOf(Described(filled.get(), u"Release")), u"10,1,2");
  EXPECT_EQ(TextOf(Described(filled.get(), u"WorkspaceType")), u"RemoteDatabase");
  EXPECT_EQ(TextOf(Described(filled.get(), u"User")), u"U");
  EXPECT_EQ(Described(filled.get(), u"MaxAttributeRuleID").get().lVal, 9);
  auto a = NamedDomain(u"a");
  auto b = NamedDomain(u"b");
  ASSERT_EQ(filled->putref_Domains(ArrayOf({a.get(), b.get()}).get()), S_OK);
  // The domains are described by a string array with one entry for each domain, not by the array
  // of domain objects that `get_Domains` returns.
  const Variant names = Described(filled.get(), u"Domains");
  auto list = QueryOf<IStringArray>(names.get().punkVal);
  ASSERT_TRUE(list);
  LONG count = 0;
  list->get_Count(&count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Described(filled.get(), u"Name").get().vt, VT_BSTR);  // the base's names follow
}

TEST_F(WorkspaceElement, SettersMarkModifiedButTheMappersFillingDoesNot) {
  auto workspace = Create<IDEWorkspace3>(kWorkspace);
  auto persist = workspace.Query<IPersistStream>();
  auto impl = workspace.Query<IDEWorkspaceImpl>();
  // These setters are the ones the mapper fills the element with. None of them may set the mark,
  // or an element just read would look edited; `put_Realm` below does set it.
  ASSERT_EQ(impl->put_MajorVersion(11), S_OK);
  ASSERT_EQ(impl->put_CurrentRelease(VARIANT_FALSE), S_OK);
  ASSERT_EQ(impl->put_User(BString(u"u").get()), S_OK);
  ASSERT_EQ(impl->put_MaxAttributeRuleID(3), S_OK);
  // S_FALSE means unmodified and S_OK means modified. Both are success codes, so the exact value
  // has to be compared.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  ASSERT_EQ(workspace->put_Realm(BString(u"r").get()), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);

  // A second entry that is no domain: the first is kept, the mark untouched.
  auto fresh = Create<IDEWorkspace3>(kWorkspace);
  auto a = NamedDomain(u"a");
  auto not_a_domain = Create<IUnknown>(kPropertySet);
  // The entries are taken one by one and the call isn't rolled back: `a` is already stored when
  // the second entry is refused.
  EXPECT_EQ(fresh->putref_Domains(ArrayOf({a.get(), not_a_domain.get()}).get()), E_INVALIDARG);
  EXPECT_EQ(DomainNames(fresh.get()), std::vector<std::u16string>{u"a"});
  EXPECT_EQ(fresh.Query<IPersistStream>()->IsDirty(), S_FALSE);
  // A null array is an error, not a way to clear the domains.
  EXPECT_EQ(fresh->putref_Domains(nullptr), E_POINTER);
  // The array handed out holds the element's own domain objects.
  ComPtr<IArray> domains;
  ASSERT_EQ(fresh->get_Domains(domains.put()), S_OK);
  ComPtr<IUnknown> first;
  ASSERT_EQ(domains->get_Element(0, first.put()), S_OK);
  // Both sides are compared as `IDomain` pointers, because two different interfaces of one object
  // can have different addresses.
  EXPECT_EQ(QueryOf<IDomain>(first.get()).get(), a.get());
}

TEST_F(WorkspaceElement, SavesTheVersionItsDocumentAsksFor) {
  auto workspace = Filled();
  std::vector<uint8_t> bytes;
  // Below 9.0 there is no form to write, so Save reports S_FALSE and leaves the stream empty.
  EXPECT_EQ(SaveAt(workspace.get(), taldMorvelVersion83, bytes), S_FALSE);
  EXPECT_TRUE(bytes.empty());

  // Version 2: the base part, no connection properties, no domains, and nothing more.
  std::vector<uint8_t> v2;
  ASSERT_EQ(SaveAt(workspace.get(), taldMorvelVersion90, v2), S_OK);
  // Two version bytes and a 24-byte tail make 26, so anything longer proves there is a base part.
  // The check has to stop the test on failure, since the iterator arithmetic below relies on that
  // size.
  ASSERT_GT(v2.size(), 26u);
  EXPECT_EQ(v2[0], 2);
  EXPECT_EQ(v2[1], 0);
  // The base part is cut out of a real save and reused, so the expected forms below don't need to
  // know its layout. What remains after it is 20 bytes for the absent object and 4 for a domain
  // count of zero.
  const std::vector<uint8_t> base(v2.begin() + 2, v2.end() - 24);
  std::vector<uint8_t> tail;
  AppendNoObject(tail);
  Append(tail, 0);
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), v2.end() - 24));
  // 9.2 still uses version 2, so its bytes must match those of 9.0 exactly.
  ASSERT_EQ(SaveAt(workspace.get(), taldMorvelVersion92, bytes), S_OK);
  EXPECT_EQ(bytes, v2);

  // Builds the expected bytes of a version from 2 to 6. Version 5, for example, is 05 00, the base
  // part, the three connection texts, the absent object, a zero count, the numbers 10, 1 and 2,
  // and then `R`. The rule identifier is in none of these forms.
  const auto form = [&](uint16_t version) {
    std::vector<uint8_t> expected{static_cast<uint8_t>(version), 0};
    expected.insert(expected.end(), base.begin(), base.end());
    // This is the one addition that goes in front of the connection properties and domains.
    // Versions 4, 5 and 6 each append at the end.
    if (version >= 3) {
      Append(expected, u"taldRemoteDatabaseWorkspace");
      Append(expected, u"F");
      Append(expected, u"C");
    }
    AppendNoObject(expected);
    Append(expected, 0);
    if (version >= 4)
      for (const int32_t n : {10, 1, 2}) Append(expected, n);
    if (version >= 5) Append(expected, u"R");
    if (version >= 6) Append(expected, u"U");
    return expected;
  };
  // The document version on the left picks the stream version on the right; the current document
  // version still writes 6.
  const std::pair<taldMorvelVersion, uint16_t> steps[] = {{taldMorvelVersion93, 3},
                                                          {taldMorvelVersion10, 4},
                                                          {taldMorvelVersion101, 5},
                                                          {taldMorvelVersion102, 6},
                                                          {taldMorvelVersionCurrent, 6}};
  for (const auto& [document, version] : steps) {
    SCOPED_TRACE(version);
    ASSERT_EQ(SaveAt(workspace.get(), document, bytes), S_OK);
    EXPECT_EQ(bytes, form(version));
  }

  // Every version loads back what it carries; version 1 holds a number after the domains that is skipped.
  std::vector<uint8_t> v1{1, 0};
  // Version 1 has the layout of version 2 with one more number at the end.
  v1.insert(v1.end(), base.begin(), base.end());
  AppendNoObject(v1);
  Append(v1, 0);
  Append(v1, 12345);
  // Each stream is loaded into a new element, so a field the version doesn't carry must show its
  // default: -1 for the major number before version 4, an empty user before 6, and the local
  // database kind before 3.
  for (const auto& stream : {v1, form(2), form(3), form(6)}) {
    auto loaded = Create<IDEWorkspace3>(kWorkspace);
    ASSERT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(stream).get()), S_OK);
    LONG major = 0;
    loaded->get_MajorVersion(&major);
    EXPECT_EQ(major, stream[0] >= 4 ? 10 : -1);
    BString user;
    loaded.Query<IDEWorkspaceImpl>()->get_User(&user);
    EXPECT_EQ(user, stream[0] >= 6 ? u"U" : u"");
    // Starts as a kind that neither outcome expects, so the check fails if the getter writes
    // nothing.
    taldWorkspaceType type = taldFileSystemWorkspace;
    loaded->get_WorkspaceType(&type);
    EXPECT_EQ(type, stream[0] >= 3 ? taldRemoteDatabaseWorkspace : taldLocalDatabaseWorkspace);
  }
  // The extra number of version 1 is skipped but still has to be there: without its four bytes the
  // load fails.
  std::vector<uint8_t> v1_short(v1.begin(), v1.end() - 4);
  EXPECT_TRUE(FAILED(Create<IPersistStream>(kWorkspace)->Load(NewClientStream(v1_short).get())));

  // Newer versions, and a type text that is not one, are refused.
  for (const uint16_t version : {uint16_t{7}, uint16_t{65535}}) {
    // 7 is the first number past the highest known version. 65535 fills both bytes, and would pass
    // as -1 if the version were compared as a signed number.
    std::vector<uint8_t> newer = form(6);
    newer[0] = static_cast<uint8_t>(version);
    newer[1] = static_cast<uint8_t>(version >> 8);
    EXPECT_EQ(Create<IPersistStream>(kWorkspace)->Load(NewClientStream(newer).get()), E_FAIL);
  }
  // A complete version 3 stream in every other respect, so the unknown kind text is the only thing
  // that can make the load fail.
  std::vector<uint8_t> bad{3, 0};
  bad.insert(bad.end(), base.begin(), base.end());
  Append(bad, u"taldNoWorkspace");
  Append(bad, u"F");
  Append(bad, u"C");
  AppendNoObject(bad);
  Append(bad, 0);
  EXPECT_EQ(Create<IPersistStream>(kWorkspace)->Load(NewClientStream(bad).get()), E_FAIL);
}

TEST_F(WorkspaceElement, LoadReplacesTheDomainsAndClearsTheMark) {
  auto workspace = Filled();
  auto a = NamedDomain(u"a");
  ASSERT_EQ(workspace->putref_Domains(ArrayOf({a.get()}).get()), S_OK);
  std::vector<uint8_t> bytes;
  // The bytes come from a new element without domains, so loading them must leave the list empty
  // rather than add to the one holding `a`.
  ASSERT_EQ(SaveAt(Create<IUnknown>(kWorkspace).get(), taldMorvelVersionCurrent, bytes), S_OK);
  auto persist = workspace.Query<IPersistStream>();
  ASSERT_EQ(persist->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_TRUE(DomainNames(workspace.get()).empty());
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  // A form cut short fails and keeps the mark.
  ASSERT_EQ(workspace->put_Realm(BString(u"r").get()), S_OK);
  // Version 6 ends with the user, which is empty here and so just a four-byte length. Cutting two
  // bytes leaves that length incomplete, and the load fails at its very last field.
  bytes.resize(bytes.size() - 2);
  EXPECT_TRUE(FAILED(persist->Load(NewClientStream(bytes).get())));
  EXPECT_EQ(persist->IsDirty(), S_OK);
}

// The names of the elements written after the base part.
std::vector<std::u16string> OwnElements(const ClientXmlData& doc) {
  // Once `WorkspaceType` is seen, that element and everything after it counts. This relies on it
  // being the first element the workspace adds; a document with the base part alone gives an empty
  // list.
  std::vector<std::u16string> names;
  bool own = false;
  for (const XmlElement& element : doc.elements) {
    own = own || element.name == u"WorkspaceType";
    if (own) names.push_back(element.name);
  }
  return names;
}

TEST_F(WorkspaceElement, WritesItsXmlPartOnlyWhenFilled) {
  auto workspace = Filled();
  auto xml = workspace.Query<IXMLSerialize>();
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // A borrowed pointer to the stub behind `data`, which must stay in scope for as long as `doc` is
  // used.
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(xml->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"DEWorkspace");
  EXPECT_TRUE(OwnElements(*doc).empty());  // an empty value writes the base part alone

  // The catalog path is what stops the element from being an empty value, so from here on its own
  // part is written.
  ASSERT_EQ(workspace.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\data\\city.gdb").get()), S_OK);
  auto filled = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(xml->Serialize(filled.get()), S_OK);
  // Domains are missing from this list because the full properties have not been marked as
  // retrieved.
  const std::vector<std::u16string> plain{
      u"WorkspaceType", u"WorkspaceFactoryProgID", u"ConnectionString", u"ConnectionProperties",
      u"MajorVersion",  u"MinorVersion",           u"BugfixVersion",    u"Realm",
      u"User",          u"MaxAttributeRuleID"};
  EXPECT_EQ(OwnElements(*static_cast<ClientXmlData*>(filled.get())), plain);
  EXPECT_EQ(static_cast<ClientXmlData*>(filled.get())->elements.back().value.get().lVal, 9);

  // With its full properties the domains follow the connection; an empty user is left out.
  ASSERT_EQ(workspace.Query<IDataElement>()->put_FullPropsRetrieved(VARIANT_TRUE), S_OK);
  ASSERT_EQ(workspace.Query<IDEWorkspaceImpl>()->put_User(BString(u"").get()), S_OK);
  auto full = MakeStub<ClientXmlData, IXMLSerializeData>();
  ASSERT_EQ(xml->Serialize(full.get()), S_OK);
  const std::vector<std::u16string> with_domains{
      u"WorkspaceType", u"WorkspaceFactoryProgID", u"ConnectionString", u"ConnectionProperties",
      u"Domains",       u"MajorVersion",           u"MinorVersion",     u"BugfixVersion",
      u"Realm",         u"MaxAttributeRuleID"};
  auto* full_doc = static_cast<ClientXmlData*>(full.get());
  EXPECT_EQ(OwnElements(*full_doc), with_domains);
  for (const XmlElement& element : full_doc->elements)
    if (element.name == u"WorkspaceType") {
      EXPECT_EQ(TextOf(element.value), u"taldRemoteDatabaseWorkspace");
    }
}

TEST_F(WorkspaceElement, ReadsItsXmlPart) {
  auto held = NamedDomain(u"held");
  auto read = NamedDomain(u"read");
  auto properties = Create<IUnknown>(kPropertySet);
  // Makes a new document on each call. It leaves out the major and bugfix numbers, the realm, the
  // user and the rule identifier, so the test can see what happens to values that are absent. The
  // connection properties element is optional here because reading requires it.
  const auto document = [&](bool with_properties) {
    auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
    auto* doc = static_cast<ClientXmlData*>(data.get());
    doc->elements = {{u"CatalogPath", Variant(u"C:\\city.gdb")},
                     {u"FullPropsRetrieved", Variant(true)},
                     {u"WorkspaceType", Variant(u"taldFileSystemWorkspace")},
                     {u"WorkspaceFactoryProgID", Variant(u"P")},
                     {u"ConnectionString", Variant(u"S")}};
    // The element is present but holds no object, which is different from leaving it out: this one
    // reads as null, the other fails.
    if (with_properties) doc->elements.push_back({u"ConnectionProperties", Variant(static_cast<IUnknown*>(nullptr))});
    doc->elements.push_back({u"Domains", Variant(static_cast<IUnknown*>(ArrayOf({read.get()}).get()))});
    doc->elements.push_back({u"MinorVersion", Variant(int32_t{4})});
    return data;
  };
  auto workspace = Filled();
  // Only a value with a catalog path reads its own part: without one it stops after the base part.
  auto empty = Create<IDEWorkspace3>(kWorkspace);
  // This document also lacks the connection properties, which would make reading its own part
  // fail. Getting S_OK from it proves that the own part was not read at all.
  auto pathless = document(false);
  auto& elements = static_cast<ClientXmlData*>(pathless.get())->elements;
  elements.erase(elements.begin());
  ASSERT_EQ(empty.Query<IXMLSerialize>()->Deserialize(pathless.get()), S_OK);
  ASSERT_EQ(workspace.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\city.gdb").get()), S_OK);
  // A real set is stored first, so that its release by the null element can be observed below.
  ASSERT_EQ(workspace->putref_ConnectionProperties(QueryOf<IPropertySet>(properties.get()).get()), S_OK);
  ASSERT_EQ(workspace->putref_Domains(ArrayOf({held.get()}).get()), S_OK);
  auto xml = workspace.Query<IXMLSerialize>();
  // The failed read stops before it reaches the domains: `read` shows up only once in the list
  // below, although two documents carried it.
  EXPECT_EQ(xml->Deserialize(document(false).get()), E_FAIL);
  ASSERT_EQ(xml->Deserialize(document(true).get()), S_OK);

  taldWorkspaceType type = taldRemoteDatabaseWorkspace;
  workspace->get_WorkspaceType(&type);
  EXPECT_EQ(type, taldFileSystemWorkspace);
  ComPtr<IPropertySet> now;
  ASSERT_EQ(workspace->get_ConnectionProperties(now.put()), S_OK);
  EXPECT_FALSE(now);  // an element without an object releases the set
  // Domains read are appended; absent numbers stay, absent texts become empty.
  EXPECT_EQ(DomainNames(workspace.get()), (std::vector<std::u16string>{u"held", u"read"}));
  LONG major = 0;
  LONG minor = 0;
  workspace->get_MajorVersion(&major);
  workspace->get_MinorVersion(&minor);
  // 10 is left over from `Filled`, while the minor number went from 1 to the 4 in the document.
  EXPECT_EQ(major, 10);
  EXPECT_EQ(minor, 4);
  BString realm;
  BString user;
  workspace->get_Realm(&realm);
  workspace.Query<IDEWorkspaceImpl>()->get_User(&user);
  EXPECT_EQ(realm, u"");
  EXPECT_EQ(user, u"");
}

TEST_F(WorkspaceElement, WritesJsonButReadsOnlyTheBase) {
  auto workspace = Filled();
  auto a = NamedDomain(u"a");
  ASSERT_EQ(workspace->putref_Domains(ArrayOf({a.get()}).get()), S_OK);
  ASSERT_EQ(workspace.Query<IDataElement>()->put_CatalogPath(BString(u"C:\\city.gdb").get()), S_OK);
  auto json = Create<IJSONObjectEx>(kJsonObject);
  ASSERT_EQ(workspace.Query<IJSONObjectSerialize>()->SerializeJSONObject(nullptr, json.get()), S_OK);
  // `found` isn't compared. The texts expected below are not empty and the numbers not zero, so a
  // value left as it was initialised fails the comparison anyway.
  const auto text = [&](const char16_t* key) {
    BString value;
    VARIANT_BOOL found = VARIANT_FALSE;
    EXPECT_EQ(json->ReadString(BString(key).get(), &value, &found), S_OK) << ToUtf8(key);
    return std::u16string(value.view());
  };
  const auto number = [&](const char16_t* key) {
    LONG value = 0;
    VARIANT_BOOL found = VARIANT_FALSE;
    EXPECT_EQ(json->ReadInteger(BString(key).get(), &value, &found), S_OK) << ToUtf8(key);
    return value;
  };
  EXPECT_EQ(text(u"datasetType"), u"DEWorkspace");
  EXPECT_EQ(text(u"workspaceType"), u"taldRemoteDatabaseWorkspace");
  EXPECT_EQ(text(u"workspaceFactoryProgId"), u"F");
  EXPECT_EQ(text(u"connectionString"), u"C");
  EXPECT_EQ(text(u"realm"), u"R");
  EXPECT_EQ(text(u"user"), u"U");
  EXPECT_EQ(number(u"majorVersion"), 10);
  EXPECT_EQ(number(u"bugfixVersion"), 2);
  EXPECT_EQ(number(u"maxAttributeRuleId"), 9);
  ComPtr<IJSONArray> domains;
  VARIANT_BOOL found = VARIANT_FALSE;
  ASSERT_EQ(json->ReadArray(BString(u"domains").get(), domains.put(), &found), S_OK);
  ASSERT_TRUE(domains);
  LONG count = 0;
  domains->get_Count(&count);
  EXPECT_EQ(count, 1);

  // Reading takes the base part only.
  auto other = Create<IDEWorkspace3>(kWorkspace);
  ASSERT_EQ(other.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, json.get()), S_OK);
  BString path;
  other.Query<IDataElement>()->get_CatalogPath(&path);
  EXPECT_EQ(path, u"C:\\city.gdb");
  BString progid;
  other->get_WorkspaceFactoryProgID(&progid);
  EXPECT_EQ(progid, u"");
  // Read with a path, it is no longer empty, so its XML has its own part again; read without one it stays empty.
  VARIANT_BOOL empty = VARIANT_TRUE;
  ASSERT_EQ(other.Query<IGPValue>()->IsEmpty(&empty), S_OK);
  EXPECT_EQ(empty, VARIANT_FALSE);
  // This object has a name but no path. It still reads as empty, so emptiness depends on the path
  // and not on the name.
  auto pathless = Create<IJSONObjectEx>(kJsonObject);
  ASSERT_EQ(pathless->FromText(BString(u"{\"name\":\"city\"}").get()), S_OK);
  auto unnamed = Create<IGPValue>(kWorkspace);
  ASSERT_EQ(unnamed.Query<IJSONObjectSerialize>()->DeserializeJSONObject(nullptr, pathless.get()), S_OK);
  ASSERT_EQ(unnamed->IsEmpty(&empty), S_OK);
  EXPECT_EQ(empty, VARIANT_TRUE);
}

TEST_F(WorkspaceElement, AssignAndIsEqualLeaveOutWhatTheySay) {
  auto source = Filled();
  auto a = NamedDomain(u"a");
  auto properties = Create<IPropertySet>(kPropertySet);
  ASSERT_EQ(source->putref_Domains(ArrayOf({a.get()}).get()), S_OK);
  ASSERT_EQ(source->putref_ConnectionProperties(properties.get()), S_OK);
  ASSERT_EQ(source.Query<IDataElement>()->put_Name(BString(u"city").get()), S_OK);

  auto target = Create<IDEWorkspace3>(kWorkspace);
  // The user and the current-release flag are given values unlike the source's, so it shows that
  // Assign leaves both alone.
  ASSERT_EQ(target.Query<IDEWorkspaceImpl>()->put_User(BString(u"mine").get()), S_OK);
  ASSERT_EQ(target.Query<IDEWorkspaceImpl>()->put_CurrentRelease(VARIANT_FALSE), S_OK);
  ASSERT_EQ(target.Query<IClone>()->Assign(source.Query<IClone>().get()), S_OK);
  BString user;
  target.Query<IDEWorkspaceImpl>()->get_User(&user);
  EXPECT_EQ(user, u"mine");
  VARIANT_BOOL current = VARIANT_TRUE;
  target->get_CurrentRelease(&current);
  EXPECT_EQ(current, VARIANT_FALSE);
  ComPtr<IPropertySet> shared;
  target->get_ConnectionProperties(shared.put());
  // The property set is shared: source and target hold the same object afterwards, so a change to
  // it is seen by both. The domains below are copied instead.
  EXPECT_EQ(shared.get(), properties.get());
  EXPECT_EQ(DomainNames(target.get()), std::vector<std::u16string>{u"a"});
  ComPtr<IArray> copied;
  ASSERT_EQ(target->get_Domains(copied.put()), S_OK);
  ComPtr<IUnknown> copy;
  ASSERT_EQ(copied->get_Element(0, copy.put()), S_OK);
  EXPECT_NE(QueryOf<IDomain>(copy.get()).get(), a.get());  // a copy, not the source's own domain
  BString name;
  target.Query<IDataElement>()->get_Name(&name);
  EXPECT_EQ(name, u"city");
  // The two setters used on the target don't set the mark, so it comes from Assign.
  EXPECT_EQ(target.Query<IPersistStream>()->IsDirty(), S_OK);

  // IsEqual returns S_OK whatever the outcome, and the answer is in the out value. It starts as
  // false, so an answer that is never written counts as unequal.
  const auto equal = [](IUnknown* x, IUnknown* y) {
    VARIANT_BOOL same = VARIANT_FALSE;
    EXPECT_EQ(QueryOf<IClone>(x)->IsEqual(QueryOf<IClone>(y).get(), &same), S_OK);
    return same == VARIANT_TRUE;
  };
  // Equal although the users are `U` and `mine` and the current-release flags differ.
  EXPECT_TRUE(equal(source.get(), target.get()));
  // Kind, connection and user take no part; release, realm (without case), rule identifier and base part do.
  ASSERT_EQ(target->put_WorkspaceType(taldFileSystemWorkspace), S_OK);
  ASSERT_EQ(target->put_ConnectionString(BString(u"other").get()), S_OK);
  ASSERT_EQ(target->put_Realm(BString(u"r").get()), S_OK);
  EXPECT_TRUE(equal(source.get(), target.get()));
  // One value is changed at a time and put back before the next, so each unequal result has a
  // single cause.
  ASSERT_EQ(target.Query<IDEWorkspaceImpl>()->put_MaxAttributeRuleID(10), S_OK);
  EXPECT_FALSE(equal(source.get(), target.get()));
  ASSERT_EQ(target.Query<IDEWorkspaceImpl>()->put_MaxAttributeRuleID(9), S_OK);
  ASSERT_EQ(target.Query<IDEWorkspaceImpl>()->put_BugfixVersion(3), S_OK);
  EXPECT_FALSE(equal(source.get(), target.get()));
  ASSERT_EQ(target.Query<IDEWorkspaceImpl>()->put_BugfixVersion(2), S_OK);
  ASSERT_EQ(target.Query<IDataElement>()->put_Name(BString(u"town").get()), S_OK);
  EXPECT_FALSE(equal(source.get(), target.get()));
  // An object of another class compares as unequal without an error, while Assign from one is
  // refused.
  EXPECT_FALSE(equal(source.get(), Create<IUnknown>(kPropertySet).get()));
  EXPECT_EQ(target.Query<IClone>()->Assign(Create<IClone>(kPropertySet).get()), E_INVALIDARG);
}

TEST_F(WorkspaceElement, TellsWhenItCanBeSavedAndItsType) {
  auto workspace = Create<IUnknown>(kWorkspace);
  VARIANT_BOOL supported = VARIANT_TRUE;
  auto versions = QueryOf<IDocumentVersionSupportGEN>(workspace.get());
  // The answer starts as true, so false has to be written by the call. It agrees with Save, which
  // writes nothing for 8.3 and starts at 9.0.
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion83, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_FALSE);
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion90, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_TRUE);
  BString ns;
  EXPECT_EQ(QueryOf<IXMLVersionSupport>(workspace.get())->MinNamespaceSupported(&ns), S_OK);
  EXPECT_EQ(ns, u"urn:varnholt:schema:9.0");

  auto type = Create<IGxFilterInfo>(kWorkspaceType);
  const std::vector<std::u16string> both{u"Workspaces", u"Workspaces and feature datasets"};
  // Opening and saving offer the same filters in the same order.
  for (const bool open : {true, false}) {
    ComPtr<IArray> filters;
    ASSERT_EQ(open ? type->get_OpenGxObjectFilters(filters.put()) : type->get_SaveGxObjectFilters(filters.put()), S_OK);
    EXPECT_EQ(FilterDescriptions(filters.get()), both);
  }
  EXPECT_EQ(type->get_OpenGxObjectFilters(nullptr), E_POINTER);
  // Without the first filter there is no list; without the second the first stands alone. A new thread has made
  // no filter yet, so the classes it registers are the ones asked for; the first case makes none at all.
  std::thread([&] {
    // The new thread has to enter COM itself. Declared first, the apartment is left last, after
    // the pointers in the loop are released.
    Apartment apartment;
    for (const GUID& missing : {CLSID_WorkspaceFilter, CLSID_WorkspaceFilter2}) {
      // Its objects can't be made, so registering it under a filter's class identifier simulates
      // that filter being missing. The registration is revoked at the end of each pass, so the
      // second pass lacks only the second filter.
      auto unavailable = MakeStub<Unavailable, IClassFactory>();
      DWORD cookie = 0;
      ASSERT_EQ(::CoRegisterClassObject(missing, unavailable.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
                S_OK);
      ComPtr<IArray> filters;
      // A missing filter isn't reported as an error: the call still returns S_OK, and the caller
      // has to check the list for null.
      EXPECT_EQ(Create<IGxFilterInfo>(kWorkspaceType)->get_SaveGxObjectFilters(filters.put()), S_OK);
      if (IsEqualGUID(missing, CLSID_WorkspaceFilter)) {
        EXPECT_FALSE(filters);
      } else {
        EXPECT_EQ(FilterDescriptions(filters.get()), std::vector<std::u16string>{u"Workspaces"});
      }
      ::CoRevokeClassObject(cookie);
    }
  }).join();
  // The data type turns a plain path text into a value, and that value is a workspace element.
  ComPtr<IGPValue> value;
  ASSERT_EQ(QueryOf<IGPDataType>(type.get())->CreateValue(BString(u"C:\\a.gdb").get(), value.put()), S_OK);
  EXPECT_TRUE(value.Query<IDEWorkspace>());
}

}  // namespace
}  // namespace tald::test
