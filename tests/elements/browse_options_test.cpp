// DEBrowseOptions as a host uses it: its defaults, its stream and XML forms and its versions.
#include <gtest/gtest.h>

#include <vector>

#include "client_stream.h"
#include "client_xml.h"
#include "com_client.h"
#include "varnholt/document_version.h"
#include "varnholt/persistence.h"
#include "varnholt/support.h"

namespace tald::test {
namespace {

// Drives a browse options object through its COM interfaces and checks its defaults, its ten-byte
// stream, its four XML elements and the document versions it accepts. Options builds an object
// with known settings and Read takes its state back as a Flags value, so a whole state is compared
// at once. The stream and XML forms both leave out the extended properties flag, and the stream
// also leaves out contingent values. The readers therefore start from settings chosen to show
// which values a load replaces and which it keeps.
constexpr GUID kBrowseOptions = "{0592F426-4F2C-4016-ADC7-0A84ED2E1BC0}"_guid;

// The tests fill this by position, so the member order is part of how they read: expansion,
// metadata, full, extended, contingent. Reordering the flags would change the meaning of the
// braced lists without a compile error.
struct Flags {
  taldDEExpand expand;
  VARIANT_BOOL metadata, full, extended, contingent;
  bool operator==(const Flags&) const = default;
};

// A failing getter is recorded and the rest still run; its member then normally shows the zero
// from the initialisation.
Flags Read(IDEBrowseOptions* o) {
  Flags f{};
  EXPECT_EQ(o->get_ExpandType(&f.expand), S_OK);
  EXPECT_EQ(o->get_RetrieveMetadata(&f.metadata), S_OK);
  EXPECT_EQ(o->get_RetrieveFullProperties(&f.full), S_OK);
  EXPECT_EQ(o->get_RetrieveExtendedProperties(&f.extended), S_OK);
  EXPECT_EQ(o->get_RetrieveContingentValues(&f.contingent), S_OK);
  return f;
}

// Sets all five properties, so the result doesn't depend on the defaults of a new object.
ComPtr<IDEBrowseOptions> Options(const Flags& f) {
  ComPtr<IDEBrowseOptions> o = Create<IDEBrowseOptions>(kBrowseOptions);
  EXPECT_TRUE(o);
  EXPECT_EQ(o->put_ExpandType(f.expand), S_OK);
  EXPECT_EQ(o->put_RetrieveMetadata(f.metadata), S_OK);
  EXPECT_EQ(o->put_RetrieveFullProperties(f.full), S_OK);
  EXPECT_EQ(o->put_RetrieveExtendedProperties(f.extended), S_OK);
  EXPECT_EQ(o->put_RetrieveContingentValues(f.contingent), S_OK);
  return o;
}

constexpr VARIANT_BOOL T = VARIANT_TRUE;
constexpr VARIANT_BOOL F = VARIANT_FALSE;

TEST(BrowseOptions, StartsWithOnlyExtendedPropertiesAndNeverMarksItself) {
  ComPtr<IDEBrowseOptions> o = Create<IDEBrowseOptions>(kBrowseOptions);
  ASSERT_TRUE(o);
  EXPECT_EQ(Read(o.get()), (Flags{taldDEExpandNone, F, F, T, F}));
  EXPECT_EQ(o->get_ExpandType(nullptr), E_POINTER);
  EXPECT_EQ(o->get_RetrieveContingentValues(nullptr), E_POINTER);
  EXPECT_EQ(o->put_ExpandType(static_cast<taldDEExpand>(9)), S_OK);  // stored unchecked
  // Asked after a successful put, so S_FALSE shows that the setter doesn't raise the changed flag.
  EXPECT_EQ(o.Query<IPersistStream>()->IsDirty(), S_FALSE);
}

TEST(BrowseOptions, StreamsExpansionMetadataAndFullProperties) {
  auto o = Options({taldDEExpandDescendants, T, F, F, T});
  ComPtr<IStream> stream = NewClientStream();
  ASSERT_EQ(o.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  // The layout is little-endian: a two-byte version 1, the four-byte expansion 2, then two bytes
  // each for metadata (0xFFFF is VARIANT_TRUE) and full properties (0).
  const std::vector<uint8_t> expected = {1, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0, 0};
  EXPECT_EQ(static_cast<ClientStream*>(stream.get())->data(), expected);

  // The two flags the stream doesn't carry keep their values; versions 0 and 1 are read.
  for (uint8_t version : {0, 1}) {
    // The reader differs from the stream in expansion, metadata and full properties, so these
    // three must change. Its extended flag is TRUE where the saved object had FALSE, and must stay
    // TRUE.
    auto reader = Options({taldDEExpandNone, F, T, T, T});
    std::vector<uint8_t> bytes = expected;
    bytes[0] = version;
    ASSERT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(bytes).get()), S_OK);
    EXPECT_EQ(Read(reader.get()), (Flags{taldDEExpandDescendants, T, F, T, T}));
  }
  auto reader = Options({taldDEExpandChildren, F, F, F, F});
  std::vector<uint8_t> newer = expected;
  newer[0] = 2;
  EXPECT_EQ(reader.Query<IPersistStream>()->Load(NewClientStream(newer).get()), E_FAIL);
  // The refused load leaves the old state whole: Descendants and TRUE from the stream's body
  // haven't reached the object.
  EXPECT_EQ(Read(reader.get()), (Flags{taldDEExpandChildren, F, F, F, F}));
}

TEST(BrowseOptions, WritesFourElementsAndNeedsAllOfThem) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(Options({taldDEExpandChildren, T, F, F, T}).Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"DEBrowseOptions");
  EXPECT_EQ(doc->type_namespace, u"urn:varnholt:schema:12.3");
  const std::vector<XmlElement> expected = {
      {u"ExpandType", Variant(u"taldDEExpandChildren")},
      {u"RetrieveMetadata", Variant(true)},
      {u"RetrieveFullProperties", Variant(false)},
      {u"RetrieveContingentValues", Variant(true)},
  };
  ASSERT_EQ(doc->elements.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(doc->elements[i].name, expected[i].name);
    EXPECT_EQ(doc->elements[i].value, expected[i].value) << i;
  }
  // Expansion, metadata, full and contingent all differ from the document, so a skipped element
  // would show in the comparison. The extended flag has no element and keeps the FALSE set here.
  auto reader = Options({taldDEExpandNone, F, T, F, F});
  ASSERT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(Read(reader.get()), (Flags{taldDEExpandChildren, T, F, F, T}));

  // Each element is required, and the expansion must be one of the three texts.
  for (size_t missing = 0; missing < expected.size(); ++missing) {
    // The full list is restored on each pass, so exactly one element is missing at a time.
    doc->elements = expected;
    doc->elements.erase(doc->elements.begin() + static_cast<std::ptrdiff_t>(missing));
    EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL) << missing;
  }
  doc->elements = expected;
  // The text differs from a valid one just in its small c, so the match has to be case-sensitive.
  doc->elements[0].value = Variant(u"taldDEExpandchildren");
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  doc->elements[0].value = Variant(int32_t{1});  // present but unreadable as text
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);

  auto failing = MakeStub<ClientXmlData, IXMLSerializeData>();
  // The writer's own error must come back unchanged, not replaced by the E_FAIL that reading
  // gives.
  static_cast<ClientXmlData*>(failing.get())->fail_add = E_OUTOFMEMORY;
  EXPECT_EQ(reader.Query<IXMLSerialize>()->Serialize(failing.get()), E_OUTOFMEMORY);
}

TEST(BrowseOptions, SavedFromTheSecondDocumentVersionOn) {
  ComPtr<IUnknown> o = Create<IUnknown>(kBrowseOptions);
  auto versions = o.Query<IDocumentVersionSupportGEN>();
  ASSERT_TRUE(versions);
  // Starts as TRUE, so the FALSE below must have been written by the call.
  VARIANT_BOOL supported = VARIANT_TRUE;
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion90, &supported), S_OK);
  EXPECT_EQ(supported, VARIANT_FALSE);
  for (taldMorvelVersion v : {taldMorvelVersion92, taldMorvelVersion111, taldMorvelVersionDesktop4}) {
    EXPECT_EQ(versions->IsSupportedAtVersion(v, &supported), S_OK);
    EXPECT_EQ(supported, VARIANT_TRUE);
  }
  EXPECT_EQ(versions->IsSupportedAtVersion(taldMorvelVersion92, nullptr), E_POINTER);
  // A plain pointer without a reference of its own. The call succeeds and leaves it on the same
  // object, even for version 90, which IsSupportedAtVersion has just turned down.
  IUnknown* untouched = o.get();
  EXPECT_EQ(versions->ConvertToSupportedObject(taldMorvelVersion90, &untouched), S_OK);
  EXPECT_EQ(untouched, o.get());
  BString name_space;
  EXPECT_EQ(o.Query<IXMLVersionSupport>()->MinNamespaceSupported(&name_space), S_OK);
  EXPECT_EQ(name_space.view(), u"urn:varnholt:schema:9.2");
  EXPECT_EQ(o.Query<IXMLVersionSupport>()->MinNamespaceSupported(nullptr), E_POINTER);
}

}  // namespace
}  // namespace tald::test
