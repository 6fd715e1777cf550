// Documents read back: types, namespaces, streams, and input that must fail with a description saying where.
#include <algorithm>
#include <string>

#include "client_stream.h"
#include "xml_probe.h"

namespace tald::test {
namespace {

// Starts with a blank and has no closing bracket, so it can follow a tag name or other attributes.
// Documents that use xsi:type or xsi:nil need it, as the prefix is otherwise undeclared.
constexpr char16_t kXsi[] = u" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

// A stream over bytes in memory, enough for writing a document and reading it back.
class MemoryStream final : public StreamOfClient {
 public:
  explicit MemoryStream(std::string bytes = {}) : bytes_(std::move(bytes)) {}
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
    // Never more than what is left, so at the end the count is 0 and nothing is copied.
    const size_t count = std::min<size_t>(size, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    if (read) *read = static_cast<ULONG>(count);
    // A short read is still a success: with 3 bytes left and 4 asked for, 3 are copied and S_FALSE
    // is returned. The caller has to go by the count in read.
    return count == size ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override {
    // Overwrites what lies ahead of the position and grows the string for the rest. With 10 bytes,
    // position 8 and size 5, the last 2 bytes give way to 5 new ones, and length and position both
    // become 13. At the end nothing is replaced and the bytes are appended.
    bytes_.replace(position_, std::min<size_t>(size, bytes_.size() - position_), static_cast<const char*>(buffer),
                   size);
    position_ += size;
    if (written) *written = size;
    return S_OK;
  }
  // Neither seeking nor asking for the size works here, so the module's reader and writer must
  // manage with Read and Write alone for the stream tests to pass.
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }

  std::string& bytes() { return bytes_; }
  void Rewind() { position_ = 0; }

 private:
  std::string bytes_;
  // Read and Write share this position, so a document just written can be read only after Rewind.
  // It must not exceed the size of bytes_, because both methods subtract it from that size without
  // a sign; don't shorten the string through bytes() without rewinding.
  size_t position_ = 0;
};

// Decimal digits and the minus sign are ASCII, so widening each char gives the right UTF-16 unit.
std::u16string Digits(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// A script that reads the first child with one of the typed reads.
template <class T>
Script ReadsFirst(HRESULT (STDMETHODCALLTYPE IXMLSerializeData::*get)(LONG, T*)) {
  // The method pointer is captured by value, so the script may outlive this call. The value read
  // is dropped: callers care only about the result code and the error description.
  return [get](IXMLSerializeData* data) {
    T value{};
    return (data->*get)(0, &value);
  };
}

// A probe that reads every child the way the module's readers do: find by name, then read by index.
HRESULT ReadsEverything(IXMLSerializeData* data) {
  LONG count = 0;
  if (const HRESULT hr = data->get_Count(&count); FAILED(hr)) return hr;
  for (LONG i = 0; i < count; ++i) {
    BString name;
    if (const HRESULT hr = data->GetName(i, &name); FAILED(hr)) return hr;
    // Declared inside the loop and cleared at the end of each turn, because the value may own a
    // string or an object.
    VARIANT value;
    ::VariantInit(&value);
    if (const HRESULT hr = data->GetVariant(i, &value); FAILED(hr)) return hr;
    ::VariantClear(&value);
  }
  return S_OK;
}

TEST_F(XmlTest, EveryPrefixOfADocumentFailsCleanly) {
  ComPtr<IXMLSerialize> inner =
      Writes([](IXMLSerializeData* data) { return data->AddString(BString(u"Text").get(), BString(u"a\r\n").get()); },
             u"Probe");
  VARIANT number;
  ::VariantInit(&number);
  number.vt = VT_R8;
  number.dblVal = 0.25;
  // One document with escaped characters, a surrogate pair, a nested object, a null object and a
  // typed number, so that the cuts below fall inside each of these forms.
  const std::u16string text = Write([&](IXMLSerializeData* data) {
    data->AddString(BString(u"Name").get(), BString(u"x & <y> \U0001F600").get());
    data->AddObject(BString(u"Child").get(), inner.get());
    data->AddObject(BString(u"None").get(), nullptr);
    return data->AddVariant(BString(u"Value").get(), number);
  });
  // The whole text has to read first; otherwise the failures below could have another cause than
  // the cut.
  ASSERT_EQ(Read(text, ReadsEverything), S_OK);
  for (size_t length = 0; length < text.size(); ++length) {
    // A prefix ending in a high surrogate isn't valid UTF-16. U+1F600 is D83D DE00, so the length
    // that ends between the two is left out.
    if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) continue;  // half a character
    const HRESULT hr = Read(text.substr(0, length), ReadsEverything);
    EXPECT_TRUE(FAILED(hr)) << length;
    const std::u16string error = LastError();
    // The second wording allows for prefixes that stop before a root element has begun, such as
    // the empty one.
    EXPECT_TRUE(Contains(error, u"malformed at line ") || Contains(error, u"no root"))
        << length << ": " << Narrow(error);
  }
}

TEST_F(XmlTest, NestingIsBounded) {
  // Opens the tags from the outside in and closes them in reverse, with Probe as level one:
  // nested(2) is <Probe><a></a></Probe>.
  const auto nested = [](int levels) {
    std::u16string text;
    for (int i = 0; i < levels; ++i) text += i == 0 ? u"<Probe>" : u"<a>";
    for (int i = levels - 1; i >= 0; --i) text += i == 0 ? u"</Probe>" : u"</a>";
    return text;
  };
  // The root counts as a level, so 256 is Probe with 255 elements inside it, the deepest document
  // accepted. The empty script reads nothing, so the limit applies while parsing.
  EXPECT_EQ(Read(nested(256), Script()), S_OK);
  EXPECT_EQ(Read(nested(257), Script()), E_FAIL);
  // <Probe> takes 7 columns and the 255 tags <a> within the limit take 765, together 772. The tag
  // of level 257 starts at column 773.
  EXPECT_TRUE(Contains(LastError(), u"deeper than 256 at line 1, column 773"));
  // Far past the limit the result must still be an error code; a parser that recursed without a
  // bound could run out of stack here.
  EXPECT_EQ(Read(nested(100000), Script()), E_FAIL);
}

TEST_F(XmlTest, NoEntityIsEverResolved) {
  // The script reads no value, so the declaration alone makes the read fail. The error points at
  // the start of the DOCTYPE and not at the use of the entity.
  EXPECT_EQ(Read(u"<!DOCTYPE Probe [<!ENTITY e \"boom\">]><Probe><Name>&e;</Name></Probe>", Script()), E_FAIL);
  EXPECT_TRUE(Contains(LastError(), u"DOCTYPE at line 1, column 1"));
  EXPECT_EQ(Read(u"<!DOCTYPE Probe SYSTEM \"file:///etc/passwd\"><Probe/>", Script()), E_FAIL);
  // Entities inside a text are checked through a real read of the value, as the errors below name
  // the element being read.
  const auto read_name = [](IXMLSerializeData* data) {
    BString name;
    return data->GetString(0, &name);
  };
  EXPECT_EQ(Read(u"<Probe>\n<Name>a&e;b</Name></Probe>", read_name), E_FAIL);
  const std::u16string error = LastError();
  EXPECT_TRUE(Contains(error, u"\"&e;\"") && Contains(error, u"line 2, column 1, /Probe/Name")) << Narrow(error);
  // A numeric reference is no way round the character rules: XML 1.0 doesn't allow U+0001 in any
  // form.
  EXPECT_EQ(Read(u"<Probe><Name>&#1;</Name></Probe>", read_name), E_FAIL);
  // What needs no declaration still works: numeric references, one of them beyond 16 bits, and the
  // five names predefined by XML.
  EXPECT_EQ(Read(u"<Probe><Name>&#x1F600;&#13;&lt;&amp;&gt;&quot;&apos;</Name></Probe>", read_name), S_OK);
}

TEST_F(XmlTest, ValuesOfTheWrongKindFailSayingWhere) {
  // The code tells two failures apart: E_FAIL for a text that isn't of the kind asked for,
  // DISP_E_OVERFLOW for one of the right form whose value doesn't fit. The field said needs to be
  // only a part of the description.
  struct Case {
    const char16_t* element;
    std::function<HRESULT(IXMLSerializeData*)> read;
    HRESULT expected;
    const char16_t* said;
  };
  const auto integer = ReadsFirst<LONG>(&IXMLSerializeData::GetInteger);
  const auto real = ReadsFirst<double>(&IXMLSerializeData::GetDouble);
  const auto boolean = ReadsFirst<VARIANT_BOOL>(&IXMLSerializeData::GetBoolean);
  const auto date = ReadsFirst<DATE>(&IXMLSerializeData::GetDate);
  // ReadsFirst doesn't serve here, because a VARIANT has to be cleared after the read.
  const auto variant = [](IXMLSerializeData* d) {
    VARIANT v;
    ::VariantInit(&v);
    const HRESULT hr = d->GetVariant(0, &v);
    ::VariantClear(&v);
    return hr;
  };
  // Several rows sit right at an edge: 2147483648 is one above the largest LONG, 256 one above the
  // largest unsigned byte, 2023 has no 29 February, and a DATE starts with the year 100, just
  // after 0099-12-31. A decimal comma is refused. For variants the xsi:type picks the kind of
  // value; its prefix q stands inside an attribute value, so only resolving the type can find it
  // undeclared.
  const Case cases[] = {
      {u"<V>abc</V>", integer, E_FAIL, u"\"abc\" is not a 32-bit integer. (line 1, column 62, /Probe/V)"},
      {u"<V>2147483648</V>", integer, DISP_E_OVERFLOW, u"out of range"},
      {u"<V>12 3</V>", integer, E_FAIL, u"not a 32-bit integer"},
      {u"<V><W>1</W></V>", integer, E_FAIL, u"holds elements"},
      {u"<V>1,5</V>", real, E_FAIL, u"not a double"},
      {u"<V>1e999</V>", real, DISP_E_OVERFLOW, u"out of range"},
      {u"<V>inf</V>", real, E_FAIL, u"not a double"},
      {u"<V>yes</V>", boolean, E_FAIL, u"not a boolean"},
      {u"<V>2023-02-29T00:00:00</V>", date, E_FAIL, u"not a date"},
      {u"<V>0099-12-31</V>", date, DISP_E_OVERFLOW, u"out of range"},
      {u"<V xsi:type=\"xs:int\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">x</V>", variant, E_FAIL,
       u"not a 32-bit integer"},
      {u"<V xsi:type=\"xs:unsignedByte\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">256</V>", variant,
       DISP_E_OVERFLOW, u"out of range"},
      {u"<V xsi:type=\"q:int\">1</V>", variant, E_FAIL, u"undeclared prefix"},
  };
  for (const Case& c : cases) {
    // This wrapper fixes the columns expected above: "<Probe" takes 6, the xsi declaration 54 and
    // the bracket 1, so the element V starts at column 62.
    const std::u16string text = std::u16string(u"<Probe") + kXsi + u">" + c.element + u"</Probe>";
    EXPECT_EQ(Read(text, c.read), c.expected) << Narrow(c.element);
    const std::u16string error = LastError();
    EXPECT_TRUE(Contains(error, c.said)) << Narrow(c.element) << ": " << Narrow(error);
  }
  // A missing child is a wrong argument and not a wrong value, hence the other code.
  EXPECT_EQ(Read(u"<Probe/>", integer), E_INVALIDARG);
  EXPECT_TRUE(Contains(LastError(), u"no child element at index 0"));
}

TEST_F(XmlTest, TheDocumentsTypeWinsOverTheOneAskedFor) {
  // The caller asks for Abstract, but the element says it is a Probe, and exactly one object is
  // made from that.
  const std::u16string root = std::u16string(u"<Abstract xsi:type=\"Probe\"") + kXsi + u"/>";
  EXPECT_EQ(Read(root, Script(), u"Abstract"), S_OK);
  EXPECT_EQ(factory().created, 1);
  // Nested: the asked name is an alias, the element's type (by another prefix and release) decides. Attributes
  // of the same local names in another namespace, before or after, count for nothing.
  int created = 0;
  // The prefix p stands for the namespace of another release than the current one, and its types
  // still resolve. The prefix o is foreign: taking o:type for the type would ask for "Nope", and
  // taking o:nil for nil would drop the child or bring back the null one.
  const std::u16string nested =
      std::u16string(u"<Probe") + kXsi + u" xmlns:p=\"urn:varnholt:schema:9.3\" xmlns:o=\"urn:other\">" +
      u"<Child o:type=\"Nope\" xsi:type=\"p:Probe\" o:nil=\"true\"/><Gone xsi:nil=\"true\" o:nil=\"false\"/></Probe>";
  EXPECT_EQ(Read(nested,
                 [&](IXMLSerializeData* data) {
                   LONG count = 0;
                   data->get_Count(&count);
                   // The child runs this same script on its own, empty data. Without this return
                   // it would ask for a child 0 that it doesn't have, and fail the whole read.
                   if (count == 0) return S_OK;  // the child, a probe too
                   ComPtr<IUnknown> child;
                   if (const HRESULT hr = data->GetObject(0, nullptr, BString(u"Alias").get(), child.put()); FAILED(hr))
                     return hr;
                   // Reached only in the outer call, so the total of 1 stands for the one nested
                   // object.
                   created += child ? 1 : 0;
                   VARIANT_BOOL is_null = VARIANT_FALSE;
                   data->IsNull(1, &is_null);
                   EXPECT_EQ(is_null, VARIANT_TRUE);
                   // Reading a nil element succeeds and gives no object, even when a known type is
                   // asked for.
                   if (const HRESULT hr = data->GetObject(1, nullptr, BString(u"Probe").get(), child.put()); FAILED(hr))
                     return hr;
                   EXPECT_FALSE(child);
                   return S_OK;
                 }),
            S_OK);
  EXPECT_EQ(created, 1);
}

TEST_F(XmlTest, UnknownTypesFailSayingWhich) {
  EXPECT_EQ(Read(std::u16string(u"<Thing xsi:type=\"Nope\"") + kXsi + u"/>", Script(), u"Thing"),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_TRUE(Contains(LastError(), u"\"Nope\""));
  const std::u16string text = std::u16string(u"<Probe") + kXsi + u">\n  <Child xsi:type=\"Nope\"/></Probe>";
  EXPECT_EQ(Read(text,
                 [](IXMLSerializeData* data) {
                   ComPtr<IUnknown> child;
                   // Probe is a known type, but it is no fallback: the unknown type in the
                   // document decides, and the read fails.
                   return data->GetObject(0, nullptr, BString(u"Probe").get(), child.put());
                 }),
            CLASS_E_CLASSNOTAVAILABLE);
  const std::u16string error = LastError();
  EXPECT_TRUE(Contains(error, u"\"Nope\"") && Contains(error, u"line 2, column 3, /Probe/Child")) << Narrow(error);
  // Arrays of our namespaces go to the host's object array; a foreign namespace's are no type of ours.
  const auto array_in = [&](std::u16string_view name_space) {
    // The same array under the prefix f; only the namespace bound to f differs between the two
    // calls.
    return Read(std::u16string(u"<ArrayOfThing xsi:type=\"f:ArrayOfThing\" xmlns:f=\"") + std::u16string(name_space) +
                    u"\"" + kXsi + u"/>",
                Script(), u"ArrayOfThing");
  };
  EXPECT_EQ(array_in(u"urn:elsewhere"), CLASS_E_CLASSNOTAVAILABLE);
  const HRESULT ours = array_in(kCurrentNs);
  EXPECT_NE(ours, CLASS_E_CLASSNOTAVAILABLE);
  // Two outcomes are accepted for our namespace: the array is made, or the type is recognised but
  // its object can't be created. Only "unknown type" would be wrong.
  if (FAILED(ours)) {
    EXPECT_TRUE(Contains(LastError(), u"could not be created"));
  }
}

TEST_F(XmlTest, BlankTextsBetweenElementsAreNoElementsAndValuesKeepTheirBlanks) {
  // Three elements and four runs of blanks around them. B holds nothing but blanks, yet as a value
  // it keeps them, CR LF included.
  const std::u16string text = u"<Probe>\r\n  <A>1</A>\r\n  <B> \r\n </B>\n  <A>2</A>\n</Probe>";
  LONG count = 0;
  LONG first_a = -1;
  BString blank;
  EXPECT_EQ(Read(text,
                 [&](IXMLSerializeData* data) {
                   data->get_Count(&count);
                   data->Find(BString(u"A").get(), &first_a);
                   // S_FALSE is a success code, so FAILED doesn't notice a missing name. The
                   // variable is passed again on purpose: it must still hold the 0 of A
                   // afterwards.
                   EXPECT_EQ(data->Find(BString(u"Missing").get(), &first_a), S_FALSE);
                   return data->GetString(1, &blank);
                 }),
            S_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(first_a, 0);
  EXPECT_EQ(blank.view(), u" \r\n ");
}

TEST_F(XmlTest, TheDocumentNamespaceIsTheRootsOrTheCurrentRelease) {
  const auto namespace_seen = [&](std::u16string_view text) {
    std::u16string seen;
    EXPECT_EQ(Read(text,
                   [&](IXMLSerializeData* data) {
                     BString name_space;
                     ComPtr<IXMLDocumentNamespace> document = QueryOf<IXMLDocumentNamespace>(data);
                     // If the data didn't offer this interface, seen would stay empty and the
                     // comparisons below would fail.
                     if (document) document->get_DocumentNamespace(&name_space);
                     seen = name_space.str();
                     return S_OK;
                   }),
              S_OK);
    BString from_reader;
    // The reader still knows the namespace after the read is over, and it must agree with what the
    // object saw during it.
    reader_->get_DocumentNamespace(&from_reader);
    EXPECT_EQ(from_reader.view(), seen);
    return seen;
  };
  EXPECT_EQ(namespace_seen(u"<Probe xmlns=\"urn:varnholt:schema:9.3\"/>"), u"urn:varnholt:schema:9.3");
  EXPECT_EQ(namespace_seen(u"<Probe/>"), kCurrentNs);
}

// A text stands in the document as one run, in CDATA, with references, or in pieces of each: all read the same.
TEST_F(XmlTest, TextsReadTheSameInEveryFormTheDocumentGivesThem) {
  // In the fifth form the text comes in three runs, "a", "<b>" from the CDATA and "c<" with its
  // reference replaced, which must be joined into a<b>c<. An empty element reads as an empty text,
  // not as an error.
  const struct {
    const char16_t* element;
    const char16_t* text;
  } kForms[] = {
      {u"<V>plain</V>", u"plain"},
      {u"<V/>", u""},
      {u"<V><![CDATA[a<b&c]]></V>", u"a<b&c"},
      {u"<V>x &amp; &#x4E2D;</V>", u"x & \u4E2D"},
      {u"<V>a<![CDATA[<b>]]>c&lt;</V>", u"a<b>c<"},
      {u"<V>\u00E9\U0001F600</V>", u"\u00E9\U0001F600"},
  };
  for (const auto& form : kForms) {
    BString read;
    EXPECT_EQ(Read(std::u16string(u"<Probe>") + form.element + u"</Probe>",
                   [&](IXMLSerializeData* data) { return data->GetString(0, &read); }),
              S_OK)
        << Narrow(form.element);
    EXPECT_EQ(read.view(), form.text) << Narrow(form.element);
  }
}

// Names are found by their local part, the first of repeated ones, whatever characters they hold; a name is
// never found by the bytes its characters take in the document. Namespaces declared below the root count there.
TEST_F(XmlTest, ChildrenAreFoundByTheirNamesAndNilByTheirNamespace) {
  // The children stand at these indexes: A 0, p:B 1, A 2, Größe 3, N 4, M 5, L 6.
  const std::u16string text = std::u16string(u"<Probe") + kXsi +
                              u" xmlns:p=\"urn:p\"><A/><p:B/><A/><Gr\u00F6\u00DFe/>"
                              u"<N xmlns:n=\"http://www.w3.org/2001/XMLSchema-instance\" n:nil=\"true\"/>"
                              u"<M xmlns:xsi=\"urn:other\" xsi:nil=\"true\"/><L xsi:nil=\"1\"/></Probe>";
  const auto find = [](IXMLSerializeData* data, std::u16string_view name) {
    LONG index = -1;
    // Compares with S_OK itself, because a name that isn't found gives S_FALSE, which SUCCEEDED
    // would accept.
    return data->Find(BString(name).get(), &index) == S_OK ? index : -1;
  };
  EXPECT_EQ(Read(text,
                 [&](IXMLSerializeData* data) {
                   EXPECT_EQ(find(data, u"A"), 0);
                   EXPECT_EQ(find(data, u"B"), 1);
                   EXPECT_EQ(find(data, u"A"), 0);  // not the A after B
                   EXPECT_EQ(find(data, u"Gr\u00F6\u00DFe"), 3);
                   // The UTF-8 of "öß", each byte taken for a character, names no child.
                   EXPECT_EQ(find(data, u"Gr\u00C3\u00B6\u00C3\u009Fe"), -1);
                   // Names are case-sensitive: there is a B but no b.
                   EXPECT_EQ(find(data, u"b"), -1);
                   BString name;
                   EXPECT_EQ(data->GetName(3, &name), S_OK);
                   EXPECT_EQ(name.view(), u"Gr\u00F6\u00DFe");
                   const auto nil = [&](LONG index) {
                     VARIANT_BOOL is_null = VARIANT_FALSE;
                     EXPECT_EQ(data->IsNull(index, &is_null), S_OK);
                     return is_null == VARIANT_TRUE;
                   };
                   // The namespace decides and not the prefix: N is nil through a prefix of its
                   // own, M isn't because it binds xsi to another namespace, and L shows that "1"
                   // counts as true.
                   EXPECT_FALSE(nil(0));
                   EXPECT_TRUE(nil(4));
                   EXPECT_FALSE(nil(5));
                   EXPECT_TRUE(nil(6));
                   return S_OK;
                 }),
            S_OK);
}

// Every child is found by name and read by index, last first: the index the find gives is the child's place.
TEST_F(XmlTest, ManyChildrenAreFoundAndReadByIndex) {
  constexpr int kChildren = 10000;
  std::u16string text = u"<Probe>";
  for (int i = 0; i < kChildren; ++i) {
    const std::u16string n = Digits(i);
    text += u"<E" + n + u">" + n + u"</E" + n + u">";
  }
  text += u"</Probe>";
  EXPECT_EQ(Read(text,
                 [&](IXMLSerializeData* data) {
                   LONG count = 0;
                   if (FAILED(data->get_Count(&count)) || count != kChildren) return E_FAIL;
                   // Going backwards, each name lies before the one found last, so a search that
                   // only moves on from its last place would miss them all but the first.
                   for (int i = kChildren - 1; i >= 0; --i) {
                     LONG index = -1;
                     if (const HRESULT hr = data->Find(BString(u"E" + Digits(i)).get(), &index); FAILED(hr)) return hr;
                     BString value;
                     if (const HRESULT hr = data->GetString(index, &value); FAILED(hr)) return hr;
                     // Returning a failure, where an EXPECT would go on, ends the script at the
                     // first mismatch instead of reporting up to ten thousand. It also catches a
                     // name not found, since S_FALSE passes the test above.
                     if (index != i || value.view() != Digits(i)) return E_FAIL;
                   }
                   return S_OK;
                 }),
            S_OK);
}

// Found after the child before it, a repeated name still gives its first child, among few children and many.
TEST_F(XmlTest, ARepeatedNameGivesItsFirstChildWhereverTheSearchStands) {
  // At least 2 fillers are needed, as the script looks for E1. The indexes are A 0, B 1, A 2, E0
  // 3, E1 4.
  for (const int fillers : {2, 40}) {
    std::u16string text = u"<Probe><A>first</A><B/><A>second</A>";
    for (int i = 0; i < fillers; ++i) text += u"<E" + Digits(i) + u"/>";
    text += u"</Probe>";
    EXPECT_EQ(Read(text,
                   [&](IXMLSerializeData* data) {
                     LONG index = -1;
                     if (data->Find(BString(u"B").get(), &index) != S_OK || index != 1) return E_FAIL;
                     // With the last find at index 1, the next A ahead is the second one, at index
                     // 2; the answer must still be 0. The final search repeats this from index 4,
                     // beyond both.
                     if (data->Find(BString(u"A").get(), &index) != S_OK || index != 0) return E_FAIL;
                     if (data->Find(BString(u"E1").get(), &index) != S_OK || index != 4) return E_FAIL;
                     return data->Find(BString(u"A").get(), &index) == S_OK && index == 0 ? S_OK : E_FAIL;
                   }),
              S_OK)
        << fillers;
  }
}

// Documents of many megabytes are written in pieces: characters of every width and carriage returns that fall
// on the seams come back whole, as a text and through a stream.
TEST_F(XmlTest, LongDocumentsComeBackWhole) {
  // Each repeat adds 8 UTF-16 units, so 250,000 of them make exactly 2,000,000. In UTF-8 its
  // characters take one, two, three and four bytes.
  std::u16string long_text;
  while (long_text.size() < 2'000'000) long_text += u"ab\u00E9\u20AC\U0001F600\r\n";
  const BString value(long_text);
  // The first script writes the text under the name it is given, the second reads it at the given
  // index. &*out isn't redundant: out is a BString*, and taking the address of the BString itself
  // gives the BSTR* that GetString fills.
  RoundTrip<BString> trip =
      Trip<BString>([&](IXMLSerializeData* data, BSTR name) { return data->AddString(name, value.get()); },
                    [](IXMLSerializeData* data, LONG index, BString* out) { return data->GetString(index, &*out); });
  EXPECT_EQ(trip.read, S_OK);
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts of two million units on
  // a failure.
  EXPECT_TRUE(trip.value.view() == long_text);

  ComPtr<IStream> stream = MakeStub<MemoryStream, IStream>();
  ComPtr<IXMLSerialize> probe =
      Writes([&](IXMLSerializeData* data) { return data->AddString(BString(u"Name").get(), value.get()); });
  ASSERT_EQ(writer_->WriteObjectToStream(probe.get(), stream.get()), S_OK);
  // The write left the position at the end and the stream can't seek, so the test rewinds it
  // through its own class.
  static_cast<MemoryStream*>(stream.get())->Rewind();
  BString read;
  // The script runs in the object the reader makes, during ReadObjectFromStream, and fills the
  // local variable it captured by reference.
  factory().read = [&](IXMLSerializeData* data) { return data->GetString(0, &read); };
  ComPtr<IUnknown> object;
  ASSERT_EQ(reader_->ReadObjectFromStream(stream.get(), nullptr, BString(u"Probe").get(), object.put()), S_OK);
  EXPECT_TRUE(read.view() == long_text);
}

TEST_F(XmlTest, DocumentsGoThroughStreamsInUtf8AndComeBackFromUtf16) {
  ComPtr<IStream> stream = MakeStub<MemoryStream, IStream>();
  // Refers into the object that stream holds, so it is valid only as long as stream keeps it.
  auto& memory = *static_cast<MemoryStream*>(stream.get());
  ComPtr<IXMLSerialize> probe = Writes([](IXMLSerializeData* data) {
    return data->AddString(BString(u"Name").get(), BString(u"\u00E9\U0001F600").get());
  });
  ASSERT_EQ(writer_->WriteObjectToStream(probe.get(), stream.get()), S_OK);
  // The stream form starts with an XML declaration naming UTF-8. The whole document is compared
  // byte by byte: U+00E9 takes the two bytes C3 A9 and U+1F600 the four bytes F0 9F 98 80, with no
  // references in their place.
  EXPECT_EQ(memory.bytes(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Probe xsi:type=\"Probe\""
                                        " xmlns=\"urn:varnholt:schema:12.3\""
                                        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                        "<Name>\xC3\xA9\xF0\x9F\x98\x80</Name></Probe>"));
  memory.Rewind();
  BString name;
  factory().read = [&](IXMLSerializeData* data) { return data->GetString(0, &name); };
  ComPtr<IUnknown> object;
  ASSERT_EQ(reader_->ReadObjectFromStream(stream.get(), nullptr, BString(u"Probe").get(), object.put()), S_OK);
  EXPECT_EQ(name.view(), u"\u00E9\U0001F600");

  // FF FE is the byte order mark of little-endian UTF-16. The document has no declaration, so the
  // mark is what names its encoding. Each unit follows low byte first: U+00E9 becomes E9 00.
  std::string utf16 = "\xFF\xFE";
  for (char16_t c : std::u16string(u"<Probe><Name>\u00E9</Name></Probe>")) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  ComPtr<IStream> wide = MakeStub<MemoryStream, IStream>(utf16);
  // The script set above is still in place, so this read overwrites name. The new stream starts at
  // position 0 and needs no rewinding.
  ASSERT_EQ(reader_->ReadObjectFromStream(wide.get(), nullptr, BString(u"Probe").get(), object.put()), S_OK);
  EXPECT_EQ(name.view(), u"\u00E9");

  ComPtr<IStream> broken = MakeStub<MemoryStream, IStream>(std::string("<Probe>\n<Name>\xC3(</Name></Probe>"));
  EXPECT_EQ(reader_->ReadObjectFromStream(broken.get(), nullptr, BString(u"Probe").get(), object.put()), E_FAIL);
  EXPECT_TRUE(Contains(LastError(), u"malformed UTF-8 sequence at line 2, column 7"));
}

}  // namespace
}  // namespace tald::test
