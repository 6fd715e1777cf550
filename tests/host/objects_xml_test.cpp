// The host's own objects in XML documents: written by the host's writer, read back by its reader by type name,
// and equal to what was written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/collections.h"
#include "varnholt/geometry.h"
#include "varnholt/host_classes.h"
#include "varnholt/persistence.h"
#include "varnholt/xml.h"

namespace tald::test {
namespace {

// A null document limits the check of the text to the start of its root tag; reading back and
// comparing still happen for that row.
struct Filled {
  const char* what;
  const char16_t* type;  // the type name the reader is asked for
  std::function<ComPtr<IUnknown>()> make;
  const char16_t* document;  // the root element's children, written out by hand
};

// Starts with a blank and leaves the tag open, because the test appends it directly after the
// xsi:type attribute. The order of the attributes matters, since the text is compared character by
// character.
constexpr char16_t kRootAttributes[] =
    u" xmlns=\"urn:varnholt:schema:12.3\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

ComPtr<IUnknown> Strings() {
  auto list = Create<IStringArray>(CLSID_StringList);
  // A text with a blank, an empty one, and one character beyond 16 bits, which UTF-16 holds as the
  // pair D83D DDFA.
  for (const char16_t* text : {u"a b", u"", u"\U0001F5FA"}) list->Add(BString(text).get());
  return list.Query<IUnknown>();
}

ComPtr<IUnknown> Integers() {
  auto list = Create<ILongArray>(CLSID_IntegerList);
  // The smallest LONG is spelled as a subtraction because 2147483648 doesn't fit an int: the
  // literal would take a wider type and the braced list would no longer have one element type.
  for (LONG value : {7, -2147483647 - 1, 0}) list->Add(value);
  return list.Query<IUnknown>();
}

ComPtr<IUnknown> Extent() {
  auto envelope = Create<IEnvelope>(CLSID_Envelope);
  envelope->PutCoords(-0.5, 1e-300, 2.25, 1e300);
  return envelope.Query<IUnknown>();
}

ComPtr<IUnknown> Reference() {
  auto reference = Create<ISpatialReference>(CLSID_SpatialReference);
  reference->put_Name(BString(u"Local <grid>").get());
  reference->put_FactoryCode(25832);
  return reference.Query<IUnknown>();
}

ComPtr<IUnknown> Properties() {
  auto set = Create<IPropertySet>(CLSID_PropertySet);
  // XML parsers commonly turn a literal CR LF into a single LF, so this value shows whether the
  // carriage return survives the trip.
  set->SetProperty(BString(u"Server").get(), Variant(u"gis\r\nhost").get());
  set->SetProperty(BString(u"Port").get(), Variant(int32_t{5151}).get());
  return set.Query<IUnknown>();
}

TEST(HostObjectsInXml, ComeBackEqual) {
  // Declared first, so it is destroyed last, after the COM pointers of this test have released
  // their objects.
  Apartment apartment;
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  ASSERT_TRUE(writer && reader);
  const Filled cases[] = {
      {"strings", u"ArrayOfString", Strings, nullptr},
      {"integers", u"ArrayOfInt", Integers, nullptr},
      {"envelope", u"Envelope", Extent, nullptr},
      {"spatial reference", u"SpatialReference", Reference,
       u"<Name>Local &lt;grid&gt;</Name><FactoryCode>25832</FactoryCode>"},
      {"property set", u"PropertySet", Properties, nullptr},
  };
  for (const Filled& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<IUnknown> object = c.make();
    ASSERT_TRUE(object);
    BString text;
    ASSERT_EQ(writer->WriteObject(object.get(), &text), S_OK);
    const std::u16string root = std::u16string(u"<") + c.type + u" xsi:type=\"" + c.type + u"\"" + kRootAttributes;
    // The root tag is still open in this string, so what follows it is left unchecked here. A text
    // shorter than the root gives a shorter view and fails the comparison too.
    EXPECT_EQ(text.view().substr(0, root.size()), root);
    if (c.document) {
      EXPECT_EQ(text.view(), root + u">" + c.document + u"</" + c.type + u">");
    }
    ComPtr<IUnknown> back;
    ASSERT_EQ(
        reader->ReadObject(text.get(), BString(u"urn:varnholt:schema:12.3").get(), BString(c.type).get(), back.put()),
        S_OK);
    // Starts as false, so an IsEqual that succeeds without setting its result can't pass.
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(QueryOf<IClone>(object.get())->IsEqual(QueryOf<IClone>(back.get()).get(), &equal), S_OK);
    EXPECT_EQ(equal, VARIANT_TRUE);
  }
}

}  // namespace
}  // namespace tald::test
