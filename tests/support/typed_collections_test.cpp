// The typed collections as a client uses them: edits and references, the changed mark, the stream,
// XML and JSON forms, and the constants that tell the eight apart. The items are data elements of the
// test's own.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "client_json.h"
#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "kvcore/stream_io.h"
#include "kvcore/xml_namespace.h"
#include "varnholt/collections.h"
#include "varnholt/data_elements.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

constexpr CLSID kDataElements = "{796A16FE-2F8F-4971-B14B-E42F041F6703}"_guid;
// The identifier that Element reports as its class and under which SetUp registers the factory.
// Both must agree, because a loaded item is created again from the identifier stored with it.
constexpr CLSID kElement = "{0E5A7C31-4B2D-4F19-8C6E-2D7B9A1F3E58}"_guid;
// The all-zero identifier, which StreamOf writes for an item without an object.
constexpr CLSID kNoClass{};

// Raised by Element's constructor and lowered by its destructor. Tests read it to see that removed
// items were released, and TearDown expects zero, so a reference that a collection fails to give
// back makes the test fail.
std::atomic<int> g_live_elements{0};

// Defines a method that answers E_NOTIMPL. A signature with several parameters still counts as one
// macro argument, because its commas stand inside parentheses.
#define NOT_CALLED(signature) \
  HRESULT STDMETHODCALLTYPE signature override { return E_NOTIMPL; }

// A data element that is only a name: stream form a 16-bit version 1 and the name; XML one "Name".
class Element final : public Stub<IDataElement, IPersistStream, IXMLSerialize, IJSONObjectSerialize> {
 public:
  // The empty default lets the factory make an element without arguments; Load or Deserialize then
  // gives it its name.
  explicit Element(std::u16string name = {}) : name_(std::move(name)) { ++g_live_elements; }
  ~Element() override { --g_live_elements; }

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override { return BString(name_).CopyTo(name); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR name) override {
    name_ = View(name);
    return S_OK;
  }
  NOT_CALLED(get_Type(BSTR*))
  NOT_CALLED(put_Type(BSTR))
  NOT_CALLED(get_CatalogPath(BSTR*))
  NOT_CALLED(put_CatalogPath(BSTR))
  NOT_CALLED(get_Children(IArray**))
  NOT_CALLED(putref_Children(IArray*))
  NOT_CALLED(get_ChildrenExpanded(VARIANT_BOOL*))
  NOT_CALLED(put_ChildrenExpanded(VARIANT_BOOL))
  NOT_CALLED(get_MetadataRetrieved(VARIANT_BOOL*))
  NOT_CALLED(put_MetadataRetrieved(VARIANT_BOOL))
  NOT_CALLED(get_FullPropsRetrieved(VARIANT_BOOL*))
  NOT_CALLED(put_FullPropsRetrieved(VARIANT_BOOL))
  NOT_CALLED(GetPath(BSTR*))
  NOT_CALLED(GetFile(BSTR*))
  NOT_CALLED(GetBaseName(BSTR*))
  NOT_CALLED(GetExtension(BSTR*))

  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override {
    *clsid = kElement;
    return S_OK;
  }
  // An element doesn't report changes of its own, so the mark that the tests see on a collection
  // is about the collection's edits.
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(IStream* stream) override {
    uint16_t version = 0;
    // The version has to be read to reach the name behind it, but its value isn't checked. The old
    // name stays if either read fails.
    if (FAILED(KvStreamRead(stream, &version))) return E_FAIL;
    BString name;
    if (FAILED(ReadString(stream, &name))) return E_FAIL;
    name_ = name.str();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL) override {
    // The braces fix the width at two bytes. StreamOf builds the same layout by hand, so the two
    // have to change together.
    if (FAILED(KvStreamWrite(stream, uint16_t{1}))) return E_FAIL;
    return WriteString(stream, BString(name_).get());
  }
  NOT_CALLED(GetSizeMax(ULARGE_INTEGER*))

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    // SurvivesARealDocument registers this type name with the reader to get back to kElement; the
    // two spellings must match.
    data->put_TypeName(u"TestElement"_bstr);
    return data->AddString(u"Name"_bstr, BString(name_).get());
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    LONG index = 0;
    BString name;
    // Find is compared with S_OK because FAILED would let other success codes, such as S_FALSE,
    // pass and leave index unset.
    if (data->Find(u"Name"_bstr, &index) != S_OK || FAILED(data->GetString(index, &name))) return E_FAIL;
    name_ = name.str();
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    return json->AddString(u"name"_bstr, BString(name_).get());
  }
  NOT_CALLED(DeserializeJSONObject(IPropertySet*, IJSONObjectEx*))

 private:
  std::u16string name_;
};

class ElementFactory final : public Stub<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    // Aggregation is refused, as the element has no support for an outer object.
    if (outer) return CLASS_E_NOAGGREGATION;
    auto element = MakeStub<Element, IDataElement>();
    // QueryInterface takes the caller's reference, and the local pointer drops its own on return.
    // If the interface isn't there, the element is destroyed right away and the live count is back
    // where it was.
    return element->QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

// Callers often pass the result's get() straight to a method. The temporary then dies at the end
// of the statement, so the item lives on only if the collection took its own reference.
ComPtr<IDataElement> NewElement(const char16_t* name) { return MakeStub<Element, IDataElement>(name); }

// Reads the collection through its public interface, so the tests can compare contents and order
// in one step.
std::vector<std::u16string> Names(IDataElements* list) {
  std::vector<std::u16string> names;
  LONG count = 0;
  EXPECT_EQ(list->get_Count(&count), S_OK);
  for (LONG i = 0; i < count; ++i) {
    ComPtr<IDataElement> element;
    EXPECT_EQ(list->get_Element(i, element.put()), S_OK);
    // A null item is a valid answer of get_Element, with S_OK and no pointer. It keeps this text,
    // which makes it visible in the expected lists.
    BString name(u"(null)");
    if (element) {
      EXPECT_EQ(element->get_Name(&name), S_OK);
    }
    names.push_back(name.str());
  }
  return names;
}
using Texts = std::vector<std::u16string>;

class TypedCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factory_ = MakeStub<ElementFactory, IClassFactory>();
    // Registration has to come before any test loads an item, since COM finds the factory by this
    // identifier. With REGCLS_MULTIPLEUSE, one registration serves any number of creations.
    ASSERT_EQ(::CoRegisterClassObject(kElement, factory_.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_),
              S_OK);
    list_ = Create<IDataElements>(kDataElements);
    ASSERT_TRUE(list_);
  }
  void TearDown() override {
    // The collection must go before the live count is read, because it still holds its items.
    // Pointers local to a test are already gone, as its body has ended by now.
    list_ = nullptr;
    ::CoRevokeClassObject(cookie_);
    EXPECT_EQ(g_live_elements, 0);
  }

  // S_OK means changed and S_FALSE unchanged, as IPersistStream defines them. Both are success
  // codes, so tests compare the exact value.
  HRESULT Dirty() { return list_.Query<IPersistStream>()->IsDirty(); }
  void Fill(std::initializer_list<const char16_t*> names) {
    // A null name adds a null item. An ASSERT that fails here leaves Fill but not the test that
    // called it.
    for (const char16_t* name : names) ASSERT_EQ(list_->Add(name ? NewElement(name).get() : nullptr), S_OK);
  }

  ComPtr<IClassFactory> factory_;
  DWORD cookie_ = 0;
  ComPtr<IDataElements> list_;
};

TEST_F(TypedCollectionTest, EditsByPositionAndMarksTheCollectionChanged) {
  EXPECT_EQ(Dirty(), S_FALSE);
  Fill({u"b"});
  EXPECT_EQ(Dirty(), S_OK);
  // Position -1 appends as well. The list goes from b to b, d, then b, d, e, and with the insert
  // at 0 to a, b, d, e.
  EXPECT_EQ(list_->Insert(-1, NewElement(u"d").get()), S_OK);
  EXPECT_EQ(list_->Insert(2, NewElement(u"e").get()), S_OK);  // the count appends
  EXPECT_EQ(list_->Insert(0, NewElement(u"a").get()), S_OK);
  // The count is 4 here, so 4 would still append and 5 is the first position refused; below zero,
  // just -1 has a meaning.
  EXPECT_EQ(list_->Insert(5, NewElement(u"x").get()), E_INVALIDARG);
  EXPECT_EQ(list_->Insert(-2, NewElement(u"x").get()), E_INVALIDARG);
  EXPECT_EQ(list_->Insert(2, nullptr), S_OK);  // a null item is an item
  EXPECT_EQ(Names(list_.get()), (Texts{u"a", u"b", u"(null)", u"d", u"e"}));

  ComPtr<IDataElement> element;
  // Reading is stricter than inserting: with five items, neither the count nor -1 is a valid
  // index.
  EXPECT_EQ(list_->get_Element(5, element.put()), E_INVALIDARG);
  EXPECT_EQ(list_->get_Element(-1, element.put()), E_INVALIDARG);
  // The index is out of range too, so the answer shows that the out pointer is checked first.
  EXPECT_EQ(list_->get_Element(9, nullptr), E_POINTER);
  EXPECT_EQ(list_->get_Count(nullptr), E_POINTER);
  EXPECT_EQ(list_->Remove(5), E_INVALIDARG);
  EXPECT_EQ(list_->Remove(1), S_OK);
  EXPECT_EQ(Names(list_.get()), (Texts{u"a", u"(null)", u"d", u"e"}));
  // The three are a, d and e: the null item adds nothing to the count, and the two refused x
  // elements died with their temporaries.
  EXPECT_EQ(g_live_elements, 3);      // the removed item was released
  EXPECT_EQ(list_->Remove(1), S_OK);  // the null item, which the stream can't carry
  // TRUE asks the save to clear the changed mark, which prepares the next check: RemoveAll has to
  // set it again.
  EXPECT_EQ(list_.Query<IPersistStream>()->Save(NewClientStream().get(), TRUE), S_OK);
  EXPECT_EQ(Dirty(), S_FALSE);
  EXPECT_EQ(list_->RemoveAll(), S_OK);
  EXPECT_EQ(Dirty(), S_OK);
  EXPECT_EQ(g_live_elements, 0);
}

TEST_F(TypedCollectionTest, ObjectAccessFindsItemsByIdentityWithoutMarkingChanged) {
  // Held by the test as well, so the element outlives its removal from the collection and can be
  // added a second time.
  ComPtr<IDataElement> kept = NewElement(u"kept");
  Fill({u"a"});
  ASSERT_EQ(list_->Add(kept.get()), S_OK);
  // Saved just to clear the changed mark, so that the later checks show which of the object calls
  // set it.
  ASSERT_EQ(list_.Query<IPersistStream>()->Save(NewClientStream().get(), TRUE), S_OK);
  auto objects = list_.Query<IXMLObjectArrayImpl>();
  ASSERT_TRUE(objects);

  ComPtr<IUnknown> object;
  EXPECT_EQ(objects->ObjectAt(1, object.put()), S_OK);
  // Element has several interface bases and thus several IUnknown addresses. Equality with this
  // one shows that the data element pointer itself was handed out.
  EXPECT_EQ(object.get(), static_cast<IUnknown*>(kept.get()));  // the pointer held, not a new query
  EXPECT_EQ(objects->ObjectAt(2, object.put()), E_INVALIDARG);
  EXPECT_EQ(objects->ObjectAt(0, nullptr), E_POINTER);
  // Same name but a different object, so it isn't found; S_FALSE reports that nothing was removed.
  EXPECT_EQ(objects->RemoveObject(NewElement(u"a").get()), S_FALSE);
  // The pointer's address differs from the one held, so a plain comparison would miss it. COM
  // identity has to be settled by querying both for IUnknown.
  EXPECT_EQ(objects->RemoveObject(kept.Query<IPersistStream>().get()), S_OK);  // another interface of it
  EXPECT_EQ(objects->RemoveObject(nullptr), E_POINTER);
  EXPECT_EQ(Names(list_.get()), (Texts{u"a"}));
  // Removing through this interface leaves the mark alone, unlike Remove on the typed one.
  // AddObject below does set it.
  EXPECT_EQ(Dirty(), S_FALSE);

  EXPECT_EQ(objects->AddObject(kept.Query<IPersistStream>().get()), S_OK);
  // An object without the item interface isn't refused: the call answers S_OK and the count grows
  // by one.
  EXPECT_EQ(objects->AddObject(Create<IUnknown>(CLSID_PropertySet).get()), S_OK);  // no element: a null item
  EXPECT_EQ(Names(list_.get()), (Texts{u"a", u"kept", u"(null)"}));
  EXPECT_EQ(Dirty(), S_OK);
  LONG count = 0;
  EXPECT_EQ(objects->get_Count(&count), S_OK);
  EXPECT_EQ(count, 3);
}

// Version, count, then each item as its class identifier, its form's length and its form.
std::vector<uint8_t> StreamOf(std::initializer_list<const char16_t*> names, int16_t version = 1) {
  // Version and count are little-endian, two and four bytes wide. Just the low byte of the count
  // is filled in, so the helper is good for fewer than 256 names.
  std::vector<uint8_t> bytes = {
      static_cast<uint8_t>(version), static_cast<uint8_t>(version >> 8), static_cast<uint8_t>(names.size()), 0, 0, 0};
  for (const char16_t* name : names) {
    const std::u16string text = name ? name : u"";
    // Copies the identifier's sixteen bytes as they lie in memory, which is the form expected in
    // the stream.
    const uint8_t* id = reinterpret_cast<const uint8_t*>(name ? &kElement : &kNoClass);
    bytes.insert(bytes.end(), id, id + 16);
    // An element's form is two bytes of version, four of text length and two per character: "ab"
    // gives 6 + 2 * 2 = 10. The result has to fit in one byte.
    const uint8_t length = name ? static_cast<uint8_t>(6 + 2 * text.size()) : 0;
    bytes.insert(bytes.end(), {length, 0, 0, 0});
    // An item without an object ends after its zero length; no form follows.
    if (!name) continue;
    bytes.insert(bytes.end(), {1, 0, static_cast<uint8_t>(text.size()), 0, 0, 0});
    // The high byte is written as zero, so names have to stay below U+0100.
    for (char16_t c : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
  }
  return bytes;
}

TEST_F(TypedCollectionTest, StreamsEachItemWithItsClass) {
  Fill({u"ab", u"c"});
  ComPtr<IStream> stream = NewClientStream();
  // FALSE leaves the changed mark as it was, which the check of Dirty below relies on.
  ASSERT_EQ(list_.Query<IPersistStream>()->Save(stream.get(), FALSE), S_OK);
  EXPECT_EQ(static_cast<ClientStream*>(stream.get())->data(), StreamOf({u"ab", u"c"}));
  EXPECT_EQ(Dirty(), S_OK);

  // A null item would be written as no object, which no load takes: the save fails before writing anything.
  Fill({nullptr});
  // A new stream, because the old one already holds bytes and couldn't show that nothing was
  // written.
  stream = NewClientStream();
  EXPECT_EQ(list_.Query<IPersistStream>()->Save(stream.get(), TRUE), E_UNEXPECTED);
  EXPECT_TRUE(static_cast<ClientStream*>(stream.get())->data().empty());
  // The save was asked to clear the mark but failed, so the mark must stay; otherwise the unsaved
  // edits would look stored.
  EXPECT_EQ(Dirty(), S_OK);
  VARIANT_BOOL same = VARIANT_FALSE;
  EXPECT_EQ(list_.Query<IClone>()->IsEqual(list_.Query<IClone>().get(), &same), S_OK);
  EXPECT_EQ(same, VARIANT_TRUE);  // still equal to itself

  // Loading replaces what was held; version 0 reads as 1.
  auto reader = Create<IDataElements>(kDataElements);
  // Gives the reader an item that must be gone after the load.
  ASSERT_EQ(reader->Add(NewElement(u"old").get()), S_OK);
  ASSERT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(StreamOf({u"x", u"yz"}, 0)).get()), S_OK);
  EXPECT_EQ(Names(reader.get()), (Texts{u"x", u"yz"}));
  EXPECT_EQ(reader.Query<IPersistStream>()->IsDirty(), S_FALSE);

  // A newer version changes nothing; an item without an object stops the load there, keeping what came before.
  EXPECT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(StreamOf({u"q"}, 2)).get()), E_FAIL);
  EXPECT_EQ(Names(reader.get()), (Texts{u"x", u"yz"}));
  // Here the old items are already gone when the load fails: p was read, the empty item stopped it
  // and q wasn't reached. The collection now matches no stream, and so it counts as changed.
  EXPECT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(StreamOf({u"p", nullptr, u"q"})).get()), E_UNEXPECTED);
  EXPECT_EQ(Names(reader.get()), (Texts{u"p"}));
  EXPECT_EQ(reader.Query<IPersistStream>()->IsDirty(), S_OK);
  EXPECT_EQ(reader.Query<IPersistStream>()->Load(nullptr), E_POINTER);
}

TEST_F(TypedCollectionTest, ACountThatTheStreamCannotHoldFailsAtOnce) {
  // The last four bytes are the count, low byte first: 0x77359400, which is 2,000,000,000. Taking
  // memory for that many items before reading one would be the costly mistake.
  std::vector<uint8_t> bytes = {1, 0, 0x00, 0x94, 0x35, 0x77};  // two billion items, none there
  EXPECT_TRUE(FAILED(list_.Query<IPersistStream>()->Load(NewClientStream(bytes).get())));
  EXPECT_EQ(Names(list_.get()), Texts{});
  Fill({u"z"});
  bytes = StreamOf({u"a"});
  // Bytes 2 to 5 hold the count, right after the version, and now read 0x7FFFFFFF. The single item
  // behind them takes 16 + 4 + 8 = 28 bytes, far too few for the claim.
  bytes[2] = 0xFF, bytes[3] = 0xFF, bytes[4] = 0xFF, bytes[5] = 0x7F;  // one item and a claim of two billion
  EXPECT_EQ(list_.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), E_FAIL);
  EXPECT_EQ(Names(list_.get()), (Texts{u"z"}));  // refused before an item is read: the collection keeps its own
}

TEST_F(TypedCollectionTest, ClonesAndComparesThroughItsStream) {
  Fill({u"a", u"b"});
  ComPtr<IClone> copy;
  ASSERT_EQ(list_.Query<IClone>()->Clone(copy.put()), S_OK);
  EXPECT_EQ(Names(copy.Query<IDataElements>().get()), (Texts{u"a", u"b"}));
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(list_.Query<IClone>()->IsEqual(copy.get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
  // Also shows that the copy has its own list: removing from it makes the two differ, which
  // couldn't happen if they shared one.
  ASSERT_EQ(copy.Query<IDataElements>()->Remove(0), S_OK);
  EXPECT_EQ(list_.Query<IClone>()->IsEqual(copy.get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_FALSE);
  // A null argument is E_INVALIDARG for these two, not the E_POINTER that the stream, XML and JSON
  // calls give.
  EXPECT_EQ(list_.Query<IClone>()->Clone(nullptr), E_INVALIDARG);
  EXPECT_EQ(list_.Query<IClone>()->Assign(nullptr), E_INVALIDARG);
}

TEST_F(TypedCollectionTest, WritesItsItemsAsObjectElementsOfTheElementName) {
  Fill({u"a", nullptr});
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // A second view of the same stub: the collection writes through the interface, and the test
  // reads the recorded fields here.
  auto& xml = *static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(list_.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(xml.type_name, u"ArrayOfDElement");
  EXPECT_EQ(xml.type_namespace, c_xml_ns_tald);
  ASSERT_EQ(xml.elements.size(), 2u);
  EXPECT_EQ(xml.elements[0].name, u"DElement");
  EXPECT_TRUE(xml.elements[0].value.type() == VT_UNKNOWN && xml.elements[0].value.get().punkVal);
  // In XML a null item still takes its place as an element without an object. The JSON form leaves
  // such items out.
  EXPECT_TRUE(xml.elements[1].value.type() == VT_UNKNOWN && !xml.elements[1].value.get().punkVal);

  // The first failing add is the answer.
  auto failing = MakeStub<ClientXmlData, IXMLSerializeData>();
  // Makes the stub refuse adds, so the code that comes back can be told from any code of the
  // collection's own.
  static_cast<ClientXmlData*>(failing.get())->fail_add = E_ACCESSDENIED;
  EXPECT_EQ(list_.Query<IXMLSerialize>()->Serialize(failing.get()), E_ACCESSDENIED);
  EXPECT_EQ(list_.Query<IXMLSerialize>()->Serialize(nullptr), E_POINTER);

  // Reading takes elements by position, whatever their names, and skips those without an object.
  auto reader = Create<IDataElements>(kDataElements);
  ASSERT_EQ(reader->Add(NewElement(u"old").get()), S_OK);
  // The two elements written above are the input. The second has no object, so one item remains
  // and the old one is gone.
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Names(reader.get()), (Texts{u"a"}));
  // Reading XML leaves the collection changed, while a full load from a stream leaves it
  // unchanged.
  EXPECT_EQ(reader.Query<IPersistStream>()->IsDirty(), S_OK);
}

TEST_F(TypedCollectionTest, SurvivesARealDocument) {
  Fill({u"first", u"second"});
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  BString text;
  ASSERT_EQ(writer->WriteObject(list_.get(), &text), S_OK);
  const std::u16string document = text.str();
  // The items carry the type name set by Element::Serialize, and their element name comes from the
  // collection. The comparison is exact, so attribute order and spacing count as well.
  EXPECT_EQ(document,
            u"<ArrayOfDElement xsi:type=\"ArrayOfDElement\" xmlns=\"urn:varnholt:schema:12.3\" "
            u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            u"<DElement xsi:type=\"TestElement\"><Name>first</Name></DElement>"
            u"<DElement xsi:type=\"TestElement\"><Name>second</Name></DElement></ArrayOfDElement>");

  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  // Just the test's own type has to be registered by hand; the reader finds the collection's class
  // without help. The namespace is null because Element doesn't set one.
  ASSERT_EQ(reader->AddType(nullptr, u"TestElement"_bstr, kElement), S_OK);
  ComPtr<IUnknown> read;
  ASSERT_EQ(reader->ReadObject(text.get(), c_bstr_xml_ns_tald, u"ArrayOfDElement"_bstr, read.put()), S_OK);
  auto list = read.Query<IDataElements>();
  ASSERT_TRUE(list);
  EXPECT_EQ(Names(list.get()), (Texts{u"first", u"second"}));
}

// A JSON array whose elements are items to hand out, or failures, one per element.
class ItemArray final : public Stub<IJSONArray> {
 public:
  // An entry's position is its JSON index, and get_Count reports the size. ReadSerializable
  // doesn't check the index, so callers have to stay below that count.
  std::vector<ComPtr<IUnknown>> items;  // null: every read of the element fails
  // Keeps a reference to each source it was given, in the order of the calls.
  std::vector<ComPtr<IUnknown>> added;
  HRESULT fail_add = S_OK;

  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override {
    *count = static_cast<LONG>(items.size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ReadSerializable(IPropertySet*, LONG index, VARIANT_BOOL*, IUnknown** object) override {
    const ComPtr<IUnknown>& item = items[static_cast<size_t>(index)];
    if (!item) return E_FAIL;
    return item.CopyTo(object);
  }
  // Both typed reads fail whatever the index, so an item can reach the collection only through
  // ReadSerializable. A null entry thus fails on every way of reading it.
  HRESULT STDMETHODCALLTYPE ReadTypedObject(IPropertySet*, LONG, BSTR, VARIANT_BOOL*, IUnknown**) override {
    return E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE ReadTypedArray(IPropertySet*, LONG, BSTR, VARIANT_BOOL*, IUnknown**) override {
    return E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE AddSerializable(IPropertySet*, IJSONObjectSerialize* source) override {
    // Recorded before the result is returned, so an add that is told to fail is listed too.
    added.emplace_back(source);
    return fail_add;
  }
  NOT_CALLED(get_Element(LONG, VARIANT*))
  NOT_CALLED(Remove(LONG))
  NOT_CALLED(RemoveAll())
  NOT_CALLED(ReadString(LONG, BSTR*, VARIANT_BOOL*))
  NOT_CALLED(ReadBoolean(LONG, VARIANT_BOOL*, VARIANT_BOOL*))
  NOT_CALLED(ReadInteger(LONG, LONG*, VARIANT_BOOL*))
  NOT_CALLED(ReadDouble(LONG, double*, VARIANT_BOOL*))
  NOT_CALLED(ReadObject(LONG, IJSONObject**, VARIANT_BOOL*))
  NOT_CALLED(ReadArray(LONG, IJSONArray**, VARIANT_BOOL*))
  NOT_CALLED(AddNull())
  NOT_CALLED(AddVariant(VARIANT))
  NOT_CALLED(AddBoolean(VARIANT_BOOL))
  NOT_CALLED(AddInteger(LONG))
  NOT_CALLED(AddDouble(double))
  NOT_CALLED(AddString(BSTR))
  NOT_CALLED(AddObject(IJSONObject*))
  NOT_CALLED(AddArray(IJSONArray*))
  NOT_CALLED(AddSerializableArray(IPropertySet*, IJSONArraySerialize*))
  NOT_CALLED(AddNewObject(IJSONObject**))
};

TEST_F(TypedCollectionTest, WritesTheJsonOfItemsThatHaveOne) {
  Fill({u"a", nullptr, u"b"});
  auto json = MakeStub<ItemArray, IJSONArray>();
  auto& array = *static_cast<ItemArray*>(json.get());
  ASSERT_EQ(list_.Query<IJSONArraySerialize>()->SerializeJSONArray(nullptr, json.get()), S_OK);
  // Three items, two adds: the null one is passed over without an error.
  EXPECT_EQ(array.added.size(), 2u);
  // From here on adds fail, and the code must come back to the caller unchanged rather than being
  // taken for an item without a JSON form.
  array.fail_add = E_ACCESSDENIED;
  EXPECT_EQ(list_.Query<IJSONArraySerialize>()->SerializeJSONArray(nullptr, json.get()), E_ACCESSDENIED);
  EXPECT_EQ(list_.Query<IJSONArraySerialize>()->SerializeJSONArray(nullptr, nullptr), E_POINTER);

  // A real document: the host's array holds each item's own object.
  auto host_array = Create<IJSONArray>(CLSID_JSONArray);
  ASSERT_TRUE(host_array);
  ASSERT_EQ(list_.Query<IJSONArraySerialize>()->SerializeJSONArray(nullptr, host_array.get()), S_OK);
  LONG count = 0;
  EXPECT_EQ(host_array->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
}

TEST_F(TypedCollectionTest, ReadsJsonElementsAndSkipsFailuresOnlyWhenAsked) {
  auto json = MakeStub<ItemArray, IJSONArray>();
  // A reference into the stub, so the calls below all read this same array of a good, a failing
  // and a good element.
  auto& items = static_cast<ItemArray*>(json.get())->items;
  items.emplace_back(NewElement(u"a").get());
  items.emplace_back(nullptr);
  items.emplace_back(NewElement(u"c").get());
  auto read = [&](IPropertySet* options) {
    // Reads into the one collection of the fixture; each call replaces what the one before left
    // there.
    return list_.Query<IJSONArraySerialize>()->DeserializeJSONArray(options, json.get());
  };
  auto options_with = [](const Variant& value) {
    // The option travels as a property looked up by name, so the text must match exactly what the
    // collection asks for.
    auto options = Create<IPropertySet>(CLSID_PropertySet);
    EXPECT_EQ(options->SetProperty(u"IgnoreMissingArrayElements"_bstr, value.get()), S_OK);
    return options;
  };

  EXPECT_EQ(read(nullptr), E_FAIL);
  // Without the option the first failure ends the reading: a stays and c isn't reached.
  EXPECT_EQ(Names(list_.get()), (Texts{u"a"}));
  EXPECT_EQ(read(options_with(Variant(false)).get()), E_FAIL);
  EXPECT_EQ(read(options_with(Variant(int32_t{1})).get()), E_FAIL);  // only a boolean counts
  // With a true boolean the failing element is passed over and the reading goes on, so c follows
  // a.
  EXPECT_EQ(read(options_with(Variant(true)).get()), S_OK);
  EXPECT_EQ(Names(list_.get()), (Texts{u"a", u"c"}));
  EXPECT_EQ(Dirty(), S_OK);
  // The option holds for one call: the earlier success doesn't carry over to a read without
  // options.
  EXPECT_EQ(read(nullptr), E_FAIL);
}

// Every collection: its oldest document version and namespace and the names it writes.
struct Constants {
  CLSID clsid;
  const char16_t* type_name;
  // The pair brackets the border: the first version must be refused and the second accepted, so a
  // border moved past either one fails the test.
  taldMorvelVersion unsupported, supported;
  const char16_t* min_namespace;
};

class CollectionConstants : public ::testing::TestWithParam<Constants> {};

TEST_P(CollectionConstants, TellTheCollectionsApart) {
  const Constants& c = GetParam();
  // Created as plain IUnknown because the collections hold different kinds of items; the test uses
  // just the interfaces they share.
  auto list = Create<IUnknown>(c.clsid);
  ASSERT_TRUE(list);
  // Starts as true, so a call that succeeds without writing its answer fails the first check.
  VARIANT_BOOL supported = VARIANT_TRUE;
  auto versions = list.Query<IDocumentVersionSupport>();
  EXPECT_EQ(versions->IsSupportedAtVersion(c.unsupported, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_FALSE);
  EXPECT_EQ(versions->IsSupportedAtVersion(c.supported, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_TRUE);
  ComPtr<IUnknown> converted = list;
  // S_OK with no object: there is no older form to convert to, and a caller has to look at the
  // pointer, not just at the result.
  EXPECT_EQ(versions->ConvertToSupportedObject(c.unsupported, converted.put()), S_OK);
  EXPECT_FALSE(converted);
  BString name_space;
  EXPECT_EQ(list.Query<IXMLVersionSupport>()->MinNamespaceSupported(&name_space), S_OK);
  EXPECT_EQ(name_space.str(), c.min_namespace);

  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The collection is empty here, so the type name must be written even when there are no items.
  ASSERT_EQ(list.Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(static_cast<ClientXmlData*>(data.get())->type_name, c.type_name);
  CLSID clsid{};
  EXPECT_EQ(list.Query<IPersistStream>()->GetClassID(&clsid), S_OK);
  // The identifier reported must be the one the object was created with, since it is what a stored
  // object is created from again.
  EXPECT_TRUE(IsEqualGUID(clsid, c.clsid));
}

// Each row runs the test once. Versions and namespaces come in three groups, so rows within a
// group are told apart just by class identifier and type name; a mix-up between two of them shows
// there.
INSTANTIATE_TEST_SUITE_P(
    Eight, CollectionConstants,
    ::testing::Values(Constants{"{CE61437F-0CAE-4148-AF5B-CD8832213CF1}"_guid, u"ArrayOfGPReplica", taldMorvelVersion90,
                                taldMorvelVersion92, u"urn:varnholt:schema:9.2"},
                      Constants{"{FC68EC62-CDA0-4497-9977-B45820268A43}"_guid, u"ArrayOfGPReplicaDataset",
                                taldMorvelVersion90, taldMorvelVersion92, u"urn:varnholt:schema:9.2"},
                      Constants{kDataElements, u"ArrayOfDElement", taldMorvelVersion90, taldMorvelVersion92,
                                u"urn:varnholt:schema:9.2"},
                      Constants{"{A3003C8D-E092-4BE7-AB7D-AE5CCB94DA84}"_guid, u"ArrayOfGPVersionInfo",
                                taldMorvelVersion90, taldMorvelVersion92, u"urn:varnholt:schema:9.2"},
                      Constants{"{3F75AB9E-34C6-45A3-9468-18CD840990B5}"_guid, u"ArrayOfGPSyncReplica",
                                taldMorvelVersion10, taldMorvelVersion101, u"urn:varnholt:schema:10.1"},
                      Constants{"{2C4B9C15-AE10-43CE-866E-2C97B42BCC97}"_guid, u"ArrayOfGPSyncDataset",
                                taldMorvelVersion10, taldMorvelVersion101, u"urn:varnholt:schema:10.1"},
                      Constants{"{7831CCA2-5C58-4A36-8CF1-E1EEC2F9467A}"_guid, u"ArrayOfGPGenerateLayerOption",
                                taldMorvelVersionDesktop3, taldMorvelVersionDesktop4, c_xml_ns_tald},
                      Constants{"{2D97F821-2E60-4998-8A12-35D2C94F577E}"_guid, u"ArrayOfGPSyncLayerOption",
                                taldMorvelVersionDesktop3, taldMorvelVersionDesktop4, c_xml_ns_tald}));

#undef NOT_CALLED

}  // namespace
}  // namespace tald::test
