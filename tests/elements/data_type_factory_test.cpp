// The data-type factories and the names of data types as a geoprocessing host uses them: finding types by
// name, one per factory and thread; enumerating names; opening a name again after it was stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "kvcore/persist.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/gp.h"
#include "varnholt/persistence.h"

namespace tald::test {
namespace {

// Drives two data-type factories through their COM interfaces and follows a type from lookup, to a
// name, to a stored name and back. A type is reached directly with GetDataType, or through a name
// object whose Open asks the factory it holds. Names saved to a stream or XML carry the factory's
// identifier, from which a newly created name finds a factory again. The fixture opens an
// apartment for each test and the one extra thread opens its own, because types are kept per
// thread. The helpers record a failed call and carry on, so a failure does not end the test by
// itself.
constexpr GUID kFeatureFactory = "{64A3EBFB-6DEC-45DF-86A5-5BE541C5DBB6}"_guid;
constexpr GUID kServerFactory = "{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}"_guid;
constexpr GUID kDataTypeName = "{960CB02A-8CAF-442B-ACF7-6B6256FC19F9}"_guid;
constexpr GUID kUid = "{78FF7FA1-FB2F-11D1-94A2-080009EEBECB}"_guid;

// Uses EXPECT because a function that returns a value cannot use gtest's ASSERT macros. After a
// failed lookup the caller gets whatever the call left in the pointer.
ComPtr<IGPDataType> TypeOf(IGPDataTypeFactory* factory, const char16_t* name) {
  ComPtr<IGPDataType> type;
  EXPECT_EQ(factory->GetDataType(BString(name).get(), type.put()), S_OK);
  return type;
}

BString NameOf(IGPName* name) {
  BString text;
  EXPECT_EQ(name->get_Name(&text), S_OK);
  return text;
}

// Returns the object as IUnknown, the one interface whose pointer COM guarantees to be the same at
// each query, so results can be compared by address.
ComPtr<IUnknown> Opened(IUnknown* name) {
  ComPtr<IUnknown> object;
  EXPECT_EQ(QueryOf<IName>(name)->Open(object.put()), S_OK);
  return object;
}

// A name's table goes on after IName's three slots with the step that takes the identifier from the factory.
struct INameTable : IName {
  // IUnknown fills slots 0 to 2 and IName slots 3 to 5, so the first method declared here is slot
  // 6. Another virtual method placed ahead of it would move the call to the wrong slot.
  virtual HRESULT STDMETHODCALLTYPE RefreshFactoryCLSID() = 0;
};

// Called by slot, as a client of another language would: the object is no C++ INameTable, so the sanitizer's
// type check does not apply.
#if defined(__GNUC__) && !defined(_WIN32)
__attribute__((no_sanitize("vptr")))
#endif
HRESULT
RefreshBySlot(IName* name) {
  // The cast makes no query and adjusts no pointer, so the argument must be the IName pointer of a
  // data type name, whose table really continues with this slot.
  return reinterpret_cast<INameTable*>(name)->RefreshFactoryCLSID();
}

class DataTypeFactories : public ::testing::Test {
 protected:
  // Built before the test body and destroyed after it, so the interface pointers held by the
  // body's locals are released while the apartment is still open.
  Apartment apartment_;
};

TEST_F(DataTypeFactories, HandOutOneTypePerRowAndThread) {
  auto factory = Create<IGPDataTypeFactory>(kFeatureFactory);
  ASSERT_TRUE(factory);
  const auto table = TypeOf(factory.get(), u"DETable");
  ASSERT_TRUE(table);
  // Lookup ignores case, and a repeated lookup gives the same object, not an equal one.
  EXPECT_EQ(TypeOf(factory.get(), u"detable").get(), table.get());
  // A second creation of the factory class on this thread still leads to the first type object, so
  // callers on one thread share it.
  EXPECT_EQ(TypeOf(Create<IGPDataTypeFactory>(kFeatureFactory).get(), u"DETABLE").get(), table.get());

  ComPtr<IGPDataType> type;
  EXPECT_EQ(factory->GetDataType(BString(u"NoSuchType").get(), type.put()), E_FAIL);
  // The name is a valid one here, so the answer can come only from the null out pointer.
  EXPECT_EQ(factory->GetDataType(BString(u"DETable").get(), nullptr), E_POINTER);
  // The Field and Index types are the host's; each is kept like the factory's own.
  for (const char16_t* name : {u"Field", u"Index"}) {
    ASSERT_EQ(factory->GetDataType(BString(name).get(), type.put()), S_OK);
    BString text;
    EXPECT_EQ(type->get_Name(&text), S_OK);
    EXPECT_EQ(text, name);
    EXPECT_EQ(TypeOf(factory.get(), name).get(), type.get());
  }
  auto servers = Create<IGPDataTypeFactory>(kServerFactory);
  // A factory answers only for its own rows: DEFeatureClass is a row of the feature factory and is
  // refused by the server factory.
  EXPECT_EQ(servers->GetDataType(BString(u"DEFeatureClass").get(), type.put()), E_FAIL);
  const auto map_server = TypeOf(servers.get(), u"DEMapServer");
  BString name;
  ASSERT_TRUE(map_server);
  EXPECT_EQ(map_server->get_Name(&name), S_OK);
  EXPECT_EQ(name, u"DEMapServer");

  // Another thread has its own factory, and so its own types.
  const auto mine = reinterpret_cast<std::uintptr_t>(QueryOf<IUnknown>(table.get()).get());
  // The address leaves the thread as a number because the objects behind it are released when the
  // thread ends; it is compared and never dereferenced. The first thread's type is still held at
  // that time, so the two addresses cannot match through reused memory.
  std::uintptr_t theirs = 0;
  std::thread([&] {
    // Declared first, so it is destroyed last, after the thread's factory and type are released.
    Apartment apartment;
    auto other = Create<IGPDataTypeFactory>(kFeatureFactory);
    const auto type = TypeOf(other.get(), u"DETable");
    theirs = reinterpret_cast<std::uintptr_t>(QueryOf<IUnknown>(type.get()).get());
    EXPECT_EQ(TypeOf(other.get(), u"DETable").get(), type.get());
  }).join();
  // Without this check a null type on the other thread would pass the inequality below.
  EXPECT_NE(theirs, 0u);
  EXPECT_NE(theirs, mine);
}

TEST_F(DataTypeFactories, EnumerateNamesInRowOrder) {
  struct Case {
    GUID factory;
    std::vector<std::u16string> names;
  };
  // The order within each list matters, since the whole sequence is compared and not just the set
  // of names.
  const Case cases[] = {
      {kFeatureFactory,
       {u"DEFeatureClass", u"DEFeatureDataset", u"DEGeometricNetwork", u"DERelationshipClass", u"DETable",
        u"DEWorkspace", u"Field", u"Index", u"DETopology", u"DERasterCatalog"}},
      {kServerFactory, {u"DEGeoDataServer", u"DEMapServer", u"DEGlobeServer", u"DEGPServer", u"DEServerConnection"}},
  };
  for (const Case& c : cases) {
    auto factory = Create<IGPDataTypeFactory>(c.factory);
    ComPtr<IEnumGPName> names;
    ASSERT_EQ(factory->GetDataTypeNames(names.put()), S_OK);
    ASSERT_TRUE(names);
    std::vector<std::u16string> seen;
    // The loop ends at the first answer other than S_OK, so a failure and a normal end look alike
    // here; the comparison and the S_FALSE check below tell them apart.
    for (ComPtr<IGPName> name; names->Next(name.put()) == S_OK;) seen.push_back(NameOf(name.get()).str());
    EXPECT_EQ(seen, c.names);
    ComPtr<IGPName> after;
    EXPECT_EQ(names->Next(after.put()), S_FALSE);
    EXPECT_FALSE(after);
    // After a reset the enumeration begins again at the first row, even though it had run past its
    // end.
    EXPECT_EQ(names->Reset(), S_OK);
    ASSERT_EQ(names->Next(after.put()), S_OK);
    EXPECT_EQ(NameOf(after.get()), c.names.front());
    EXPECT_EQ(names->Next(nullptr), E_POINTER);
  }
}

TEST_F(DataTypeFactories, NamesCarryTheirTextsAndOpenTheFactorysType) {
  auto factory = Create<IGPDataTypeFactory>(kFeatureFactory);
  ComPtr<IGPName> name;
  // Asked for in lower case, yet the name carries the spelling of the factory's row, DETable.
  ASSERT_EQ(factory->GetDataTypeName(BString(u"detable").get(), name.put()), S_OK);
  ASSERT_TRUE(name);
  EXPECT_TRUE(QueryOf<IGPDataTypeName>(name.get()));
  BString text;
  EXPECT_EQ(name->get_Name(&text), S_OK);
  EXPECT_EQ(text, u"DETable");
  EXPECT_EQ(name->get_DisplayName(&text), S_OK);
  EXPECT_EQ(text, u"Table");
  EXPECT_EQ(name->get_Description(&text), S_OK);
  EXPECT_EQ(text, u"Table");
  EXPECT_EQ(name->get_Category(&text), S_OK);
  EXPECT_EQ(text, u"Data Type");
  ComPtr<IUnknown> held;
  EXPECT_EQ(name->get_Factory(held.put()), S_OK);
  EXPECT_TRUE(SameObject(held.get(), factory.get()));
  // Opening the name leads to the very object that a direct lookup returns, not to a second type
  // of the same kind.
  EXPECT_EQ(Opened(name.get()).get(), QueryOf<IUnknown>(TypeOf(factory.get(), u"DETable").get()).get());
  // Slot 6 asks the factory again for its identifier.
  EXPECT_EQ(RefreshBySlot(QueryOf<IName>(name.get()).get()), S_OK);
  EXPECT_EQ(factory->GetDataTypeName(BString(u"NoSuchType").get(), name.put()), E_FAIL);

  // A name without a factory has nothing to open with.
  auto lone = Create<IName>(kDataTypeName);
  ComPtr<IUnknown> object;
  EXPECT_EQ(lone->Open(object.put()), E_UNEXPECTED);

  ComPtr<IUID> id;
  ASSERT_EQ(Create<IGPDataTypeFactory>(kServerFactory)->get_CLSID(id.put()), S_OK);
  ASSERT_TRUE(id);
  Variant value;
  EXPECT_EQ(id->get_Value(value.Out()), S_OK);
  // The identifier object gives its value as text in braces, the same form that the XML test finds
  // in FactoryCLSID.
  EXPECT_EQ(value, Variant(u"{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}"));
}

TEST_F(DataTypeFactories, StoredNamesOpenThroughANewFactory) {
  auto factory = Create<IGPDataTypeFactory>(kServerFactory);
  ComPtr<IGPName> name;
  ASSERT_EQ(factory->GetDataTypeName(BString(u"DEMapServer").get(), name.put()), S_OK);
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(QueryOf<IPersistStream>(name.get())->Save(stream.get(), TRUE), S_OK);
  std::vector<uint8_t> bytes = static_cast<ClientStream*>(stream.get())->data();
  // Guards the reads of the first bytes below.
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(bytes[0], 2);  // the name's version, 16 bits
  EXPECT_EQ(bytes[1], 0);

  // Starts without a factory, so the Open below depends on what the stream restored.
  auto loaded = Create<IGPName>(kDataTypeName);
  ASSERT_EQ(QueryOf<IPersistStream>(loaded.get())->Load(NewClientStream(bytes).get()), S_OK);
  EXPECT_EQ(NameOf(loaded.get()), u"DEMapServer");
  const ComPtr<IUnknown> opened = Opened(loaded.get());
  ASSERT_TRUE(opened);
  EXPECT_TRUE(QueryOf<IGPDataType>(opened.get()));
  // The version is stored low byte first, so with the second byte 0 this turns 2 into 3, one above
  // the version being written, and the load must refuse it.
  bytes[0] = 3;
  EXPECT_EQ(QueryOf<IPersistStream>(loaded.get())->Load(NewClientStream(bytes).get()), E_FAIL);

  // An older name knows no factory in its own part; the factory's identifier object follows it.
  auto older = Create<IGPName>(kDataTypeName);
  // Only the text is set and no factory is given, so the saved part holds no factory identifier of
  // its own.
  ASSERT_EQ(older->put_Name(BString(u"DEGPServer").get()), S_OK);
  ComPtr<IStream> old_stream = NewClientStream();
  ASSERT_EQ(QueryOf<IPersistStream>(older.get())->Save(old_stream.get(), FALSE), S_OK);
  auto id = Create<IUID>(kUid);
  ASSERT_EQ(id->put_Value(Variant(u"{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}").get()), S_OK);
  // Appended directly after the name's own bytes, where the version 1 reader looks for the
  // identifier object.
  ASSERT_EQ(SaveObject(id.get(), old_stream.get(), FALSE), S_OK);
  std::vector<uint8_t> old_bytes = static_cast<ClientStream*>(old_stream.get())->data();
  // Turns the saved version 2 into 1, so that the loader takes the older path.
  old_bytes[0] = 1;
  auto reloaded = Create<IGPName>(kDataTypeName);
  ASSERT_EQ(QueryOf<IPersistStream>(reloaded.get())->Load(NewClientStream(old_bytes).get()), S_OK);
  const ComPtr<IUnknown> gp_server = Opened(reloaded.get());
  ASSERT_TRUE(gp_server);
  BString type_name;
  EXPECT_EQ(QueryOf<IGPDataType>(gp_server.get())->get_Name(&type_name), S_OK);
  EXPECT_EQ(type_name, u"DEGPServer");
}

TEST_F(DataTypeFactories, NamesReadBackFromXml) {
  ComPtr<IGPName> name;
  // The factory is a temporary and is released at the end of this statement, while the name stays
  // in use.
  ASSERT_EQ(Create<IGPDataTypeFactory>(kServerFactory)->GetDataTypeName(BString(u"DEGlobeServer").get(), name.put()),
            S_OK);
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(QueryOf<IXMLSerialize>(name.get())->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"GPDataTypeName");
  EXPECT_EQ(doc->type_namespace, u"urn:varnholt:schema:12.3");
  std::vector<std::u16string> names;
  for (const XmlElement& element : doc->elements) names.push_back(element.name);
  EXPECT_EQ(names,
            (std::vector<std::u16string>{u"Name", u"DisplayName", u"Description", u"Category", u"FactoryCLSID"}));
  // The factory is written as its identifier's text in the last element; reading it back is what
  // lets the new name open its type.
  EXPECT_EQ(doc->elements.back().value, Variant(u"{1AA3C4DC-D9C2-4611-B8E2-CA5BEE93515D}"));

  auto read = Create<IGPName>(kDataTypeName);
  ASSERT_EQ(QueryOf<IXMLSerialize>(read.get())->Deserialize(data.get()), S_OK);
  BString text;
  EXPECT_EQ(read->get_DisplayName(&text), S_OK);
  EXPECT_EQ(text, u"GlobeServer");
  EXPECT_TRUE(Opened(read.get()));
}

}  // namespace
}  // namespace tald::test
