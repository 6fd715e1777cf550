// GPMessage and GPMessages as a client sees them: predicates, copies, stream bytes, XML and the list's rules.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "client_stream.h"
#include "client_xml.h"
#include "kvcore/variant.h"
#include "message_fixtures.h"
#include "varnholt/host_classes.h"
#include "varnholt/xml.h"

// A listener as a client writes one: the list calls its first operation after IUnknown's.
TALD_IID(Listener, "{7A5E1C30-6E2B-4C55-9D4B-3C1E2F00C001}");
// Checks single messages and message lists through their interfaces, comparing values, HRESULTs
// and exact stream bytes. MessageStream builds by hand the bytes that a message should save, and
// the message tests and the list's stream test both measure against it. CountingListener stands in
// for a client's listener and records what the list reports to it. The tests share no state: each
// makes its own objects, and most read them back with PartsOf or Listed. Within a test the order
// matters, since later steps build on what earlier ones left in a list or a message.
struct Listener : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE MessageAdded(IGPMessage* message) = 0;
};

namespace tald::test {
namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

// type 100, code 5, text "ab" in a stream of the given version
std::vector<uint8_t> MessageStream(uint16_t version, int32_t type) {
  // Numbers are laid out low byte first: version 3 becomes 3, 0 and type 100 becomes 100, 0, 0, 0.
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(version), static_cast<uint8_t>(version >> 8)};
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(type >> shift));
  // Code 5, then the length 2, counted in characters and not bytes, then two 16-bit characters.
  // With version and type that makes 2 + 4 + 4 + 4 + 4 = 18 bytes.
  for (int b : {5, 0, 0, 0, 2, 0, 0, 0, int{'a'}, 0, int{'b'}, 0}) bytes.push_back(static_cast<uint8_t>(b));
  return bytes;
}

VARIANT_BOOL Equal(IUnknown* a, IUnknown* b) {
  // Starts as false, so a comparison that writes no answer doesn't pass for equality.
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(QueryOf<IClone>(a)->IsEqual(QueryOf<IClone>(b).get(), &equal), S_OK);
  return equal;
}

TEST(Message, PredicatesCoverRanges) {
  struct Case {
    LONG type;
    bool informational, warning, error, abort;
  };
  // The values sit on both sides of each limit: 49 and 50, 99 and 100, 199 and 200. Exactly one
  // predicate holds for each type, negative types count as informational, and there is no upper
  // end to abort.
  const Case cases[] = {
      {-5, true, false, false, false},  {0, true, false, false, false},   {2, true, false, false, false},
      {49, true, false, false, false},  {50, false, true, false, false},  {99, false, true, false, false},
      {100, false, false, true, false}, {101, false, false, true, false}, {102, false, false, true, false},
      {199, false, false, true, false}, {200, false, false, false, true}, {250, false, false, false, true}};
  for (const Case& c : cases) {
    auto message = Message(c.type, 0, u"");
    VARIANT_BOOL informational, warning, error, abort;
    ASSERT_EQ(message->IsInformational(&informational), S_OK);
    message->IsWarning(&warning);
    message->IsError(&error);
    message->IsAbort(&abort);
    EXPECT_EQ(informational != 0, c.informational) << c.type;
    EXPECT_EQ(warning != 0, c.warning) << c.type;
    EXPECT_EQ(error != 0, c.error) << c.type;
    EXPECT_EQ(abort != 0, c.abort) << c.type;
  }
  EXPECT_EQ(Message(0, 0, u"")->IsError(nullptr), E_POINTER);
}

TEST(Message, ComparesTextsWithoutCaseAndCopiesAsDirty) {
  auto a = Message(100, 7, u"Größe FEHLT");
  auto b = Message(100, 7, u"größe fehlt");
  EXPECT_EQ(Equal(a.get(), b.get()), VARIANT_TRUE);
  EXPECT_EQ(Equal(a.get(), Message(100, 8, u"größe fehlt").get()), VARIANT_FALSE);
  EXPECT_EQ(Equal(a.get(), Message(50, 7, u"größe fehlt").get()), VARIANT_FALSE);
  // Something that is no message at all.
  auto array = Create<IClone>(CLSID_ObjectArray);
  // Starts as true, so the check below proves that IsEqual writes false even when it returns
  // E_INVALIDARG.
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(a.Query<IClone>()->IsEqual(array.get(), &equal), E_INVALIDARG);
  EXPECT_EQ(equal, VARIANT_FALSE);

  auto persist = b.Query<IPersistStream>();
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  b->put_Description(BString(u"other").get());
  EXPECT_EQ(persist->IsDirty(), S_FALSE);  // setters leave the mark alone
  ASSERT_EQ(b.Query<IClone>()->Assign(a.Query<IClone>().get()), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  // Parts compares the text exactly, unlike IsEqual, so this shows that Assign took over the
  // capitals of a and the old text "other" is gone.
  EXPECT_EQ(PartsOf(b.get()), (Parts{100, 7, u"Größe FEHLT"}));
  EXPECT_EQ(b.Query<IClone>()->Assign(array.get()), E_INVALIDARG);

  ComPtr<IClone> copy;
  ASSERT_EQ(a.Query<IClone>()->Clone(copy.put()), S_OK);
  EXPECT_EQ(PartsOf(copy.Query<IGPMessage>().get()), PartsOf(a.get()));
  // A clone has equal contents but is another object, so IsIdentical must turn this to false.
  VARIANT_BOOL identical = VARIANT_TRUE;
  EXPECT_EQ(a.Query<IClone>()->IsIdentical(copy.get(), &identical), S_OK);
  EXPECT_EQ(identical, VARIANT_FALSE);
}

TEST(Message, StreamHoldsVersionTypeCodeAndText) {
  auto message = Message(100, 5, u"ab");
  auto stream = NewClientStream();
  ASSERT_EQ(message.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  // Save writes version 3, the newest that Load accepts in the cases below.
  EXPECT_EQ(static_cast<ClientStream*>(stream.get())->data(), MessageStream(3, 100));

  struct Case {
    uint16_t version;
    int32_t type;
    HRESULT result;
    // Compared only when the load succeeds, so the 0 beside E_FAIL is never looked at.
    LONG loaded_type;
  };
  // Version 1 wrote an abort as 51; a version that reads as negative is accepted.
  const Case cases[] = {{1, 51, S_OK, 200},  {2, 51, S_OK, 51},    {3, 51, S_OK, 51},
                        {3, 100, S_OK, 100}, {0xFFFF, 7, S_OK, 7}, {4, 100, E_FAIL, 0}};
  for (const Case& c : cases) {
    auto loaded = Message(0, 0, u"");
    // The same type 51 loads as 200 from version 1 but stays 51 from versions 2 and 3. 0xFFFF is
    // -1 as a signed 16-bit number, so it passes a check that refuses 4 as too new.
    EXPECT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(MessageStream(c.version, c.type)).get()), c.result)
        << c.version;
    if (c.result == S_OK) {
      EXPECT_EQ(PartsOf(loaded.get()), (Parts{c.loaded_type, 5, u"ab"})) << c.version;
    }
  }
  std::vector<uint8_t> cut = MessageStream(3, 100);
  // Leaves 17 of the 18 bytes: the length still announces two characters, but the second has lost
  // its high byte.
  cut.resize(cut.size() - 1);
  EXPECT_EQ(Message(0, 0, u"").Query<IPersistStream>()->Load(NewClientStream(cut).get()), E_FAIL);
}

TEST(Message, XmlHasTypeCodeAndText) {
  auto data = MakeStub<ClientXmlData, IXMLSerializeData>();
  // Points into the stub that data keeps alive. The same stub first collects what Serialize writes
  // and then, with its elements replaced, feeds Deserialize.
  auto* doc = static_cast<ClientXmlData*>(data.get());
  ASSERT_EQ(Message(50, 12, u"").Query<IXMLSerialize>()->Serialize(data.get()), S_OK);
  EXPECT_EQ(doc->type_name, u"GPMessage");
  ASSERT_EQ(doc->elements.size(), 3u);
  EXPECT_EQ(doc->elements[0].name, u"MessageType");
  EXPECT_EQ(doc->elements[0].value, Variant(int32_t{50}));
  EXPECT_EQ(doc->elements[1].name, u"MessageCode");
  EXPECT_EQ(doc->elements[1].value, Variant(int32_t{12}));
  EXPECT_EQ(doc->elements[2].name, u"MessageDesc");  // written also when empty
  EXPECT_EQ(doc->elements[2].value, Variant(u""));

  // Starts with a text, so the empty one read back shows that a missing MessageDesc clears the
  // description and is no error. A missing MessageCode, tried after it, is one.
  auto read = Message(0, 0, u"old");
  doc->elements = {{u"MessageType", Variant(int32_t{100})}, {u"MessageCode", Variant(int32_t{3})}};
  ASSERT_EQ(read.Query<IXMLSerialize>()->Deserialize(data.get()), S_OK);
  EXPECT_EQ(PartsOf(read.get()), (Parts{100, 3, u""}));
  doc->elements = {{u"MessageType", Variant(int32_t{50})}};
  EXPECT_EQ(read.Query<IXMLSerialize>()->Deserialize(data.get()), E_FAIL);
  EXPECT_EQ(PartsOf(read.get()).type, 50);  // taken before the failure
}

// A listener counts what the list tells it.

class CountingListener final : public Stub<Listener> {
 public:
  HRESULT STDMETHODCALLTYPE MessageAdded(IGPMessage* message) override {
    // The values are copied during the call, so told keeps what the message held at that moment.
    told.push_back(PartsOf(message));
    return E_FAIL;  // ignored
  }
  std::vector<Parts> told;
};

TEST(MessageList, FilterKeepsOnlyTheExactSevereTypes) {
  auto list = List();
  ASSERT_EQ(list.Query<IGPMessagesImpl>()->put_FilterInformational(VARIANT_TRUE), S_OK);
  for (LONG type : {0, 2, 50, 60, 100, 101, 102, 150, 200, 250}) {
    // Add returns S_OK for a dropped message too, so the result doesn't tell a caller whether the
    // message went in.
    EXPECT_EQ(list->Add(Message(type, type, u"t").get()), S_OK) << type;
  }
  EXPECT_EQ(list->AddMessage(BString(u"plain").get()), S_OK);
  std::vector<LONG> kept;
  for (const Parts& parts : Listed(list.get())) kept.push_back(parts.type);
  // With the filter on, 60, 101, 150 and 250 are dropped although the predicates class them as
  // warning, error or abort. The filter goes by single values, not by ranges.
  EXPECT_EQ(kept, (std::vector<LONG>{50, 100, 102, 200}));
}

TEST(MessageList, DuplicatesAreRefusedAndTheListenerToldOnce) {
  auto list = List();
  auto listener = MakeStub<CountingListener, IUnknown>();
  auto* counting = static_cast<CountingListener*>(static_cast<Listener*>(listener.get()));
  list->putref_Listener(listener.get());
  ASSERT_EQ(list.Query<IGPMessagesDup>()->put_RemoveDuplicates(VARIANT_TRUE), S_OK);
  EXPECT_EQ(list->AddError(4, BString(u"Same").get()), S_OK);
  // A refused duplicate still returns S_OK. The next call differs only in its code, which is
  // enough to make it a new message, so three calls give two entries and two notifications.
  EXPECT_EQ(list->AddError(4, BString(u"Same").get()), S_OK);
  EXPECT_EQ(list->AddError(5, BString(u"Same").get()), S_OK);
  EXPECT_EQ(Listed(list.get()), (std::vector<Parts>{{100, 4, u"Same"}, {100, 5, u"Same"}}));
  EXPECT_EQ(counting->told.size(), 2u);

  // Switching suppression on drops later duplicates; the first of equal messages stays.
  auto other = List({{0, 0, u"A"}, {0, 0, u"B"}, {0, 0, u"A"}});
  ASSERT_EQ(other.Query<IGPMessagesDup>()->put_RemoveDuplicates(VARIANT_TRUE), S_OK);
  EXPECT_EQ(Listed(other.get()), (std::vector<Parts>{{0, 0, u"A"}, {0, 0, u"B"}}));

  // Init bypasses suppression.
  ASSERT_EQ(other->Init(3), S_OK);
  EXPECT_EQ(Listed(other.get()).size(), 3u);
}

TEST(MessageList, MessageTakenOutBehindItsBackDoesNotDangle) {
  auto list = List();
  list.Query<IGPMessagesDup>()->put_RemoveDuplicates(VARIANT_TRUE);
  list->AddWarning(BString(u"w").get());
  ComPtr<IArray> store;
  ASSERT_EQ(list->get_Array(store.put()), S_OK);
  // Empties the list through its own array, without going through the list's methods.
  ASSERT_EQ(store->RemoveAll(), S_OK);
  // The set still knows the message it listed; comparing with it is safe.
  EXPECT_EQ(list->AddWarning(BString(u"w").get()), S_OK);
  EXPECT_EQ(list->AddWarning(BString(u"v").get()), S_OK);
  // The second "w" was refused although the first had already left the array, so only "v" is
  // listed.
  EXPECT_EQ(Listed(list.get()), (std::vector<Parts>{{50, 0, u"v"}}));
}

TEST(MessageList, SummaryViewAndSeverity) {
  struct Case {
    std::vector<LONG> types;
    GPMessageSeverity severity;
  };
  // Any error outranks any warning, also beside an abort or an error-object text.
  const Case cases[] = {
      {{50, 100}, GPMessageSeverityError}, {{0, 50}, GPMessageSeverityWarning},   {{100, 200}, GPMessageSeverityError},
      {{102}, GPMessageSeverityError},     {{60, 200}, GPMessageSeverityWarning}, {{0, 2, 200}, GPMessageSeverityNone},
      {{}, GPMessageSeverityNone}};
  // Aborts add nothing to the maximum: 200 beside 60 gives a warning, and 200 beside 0 and 2 gives
  // none. Type 102, by contrast, counts as an error.
  for (const Case& c : cases) {
    auto list = List();
    for (LONG type : c.types) list->Add(Message(type, 0, u"").get());
    GPMessageSeverity severity = GPMessageSeverityNone;
    ASSERT_EQ(list->get_MaxSeverity(&severity), S_OK);
    EXPECT_EQ(severity, c.severity) << c.types.size();
  }

  auto list = List({{100, 7, u"a"}, {0, 4, u""}, {100, 9, u"b"}});
  auto summary = list.Query<IGPMessage>();
  // Read as a single message, the list gives type 100 and the code of its first error, 7 and not
  // 9. The texts are joined by a line break, and the empty one adds no blank line.
  EXPECT_EQ(PartsOf(summary.get()), (Parts{100, 7, u"a\nb"}));
  EXPECT_EQ(summary->put_MessageCode(1), E_FAIL);
  // Without an error the code stays 0; the 4 of the informational message isn't taken.
  EXPECT_EQ(PartsOf(List({{0, 4, u"x"}}).Query<IGPMessage>().get()), (Parts{0, 0, u"x"}));
  VARIANT_BOOL informational = VARIANT_FALSE;
  List().Query<IGPMessage>()->IsInformational(&informational);
  EXPECT_EQ(informational, VARIANT_TRUE);
}

TEST(MessageList, ReplaceTellsTheListenerEvenWhenRefused) {
  auto list = List({{0, 0, u"first"}});
  auto listener = MakeStub<CountingListener, IUnknown>();
  list->putref_Listener(listener.get());
  EXPECT_EQ(list->ReplaceError(0, 3, BString(u"err").get()), S_OK);
  // Index 5 lies beyond the single entry, so the call fails and the list stays as it was. The
  // listener is told all the same, which makes two notifications below.
  EXPECT_TRUE(FAILED(list->ReplaceWarning(5, BString(u"late").get())));
  EXPECT_EQ(Listed(list.get()), (std::vector<Parts>{{100, 3, u"err"}}));
  EXPECT_EQ(static_cast<CountingListener*>(static_cast<Listener*>(listener.get()))->told.size(), 2u);
  ComPtr<IGPMessage> none;
  // Valid indexes run from 0 to the count less one, so with one entry 1 is the first that fails.
  EXPECT_EQ(list->get_Message(1, none.put()), E_FAIL);
  EXPECT_EQ(list->get_Message(-1, none.put()), E_FAIL);
}

TEST(MessageList, CopiesAndItselfAsSource) {
  // The two texts differ only in case, so the messages are equal to IsEqual yet remain two
  // entries.
  auto source = List({{50, 1, u"w"}, {50, 1, u"W"}});
  source.Query<IGPMessagesImpl>()->put_FilterInformational(VARIANT_TRUE);
  source.Query<IGPMessagesDup>()->put_RemoveDuplicates(VARIANT_FALSE);
  auto target = List({{0, 0, u"old"}});
  target.Query<IGPMessagesDup>()->put_RemoveDuplicates(VARIANT_TRUE);
  // The target has suppression on and the source has it off. Both flags are read back afterwards
  // to show which of them Assign carries over.
  ASSERT_EQ(target.Query<IClone>()->Assign(source.Query<IClone>().get()), S_OK);
  VARIANT_BOOL flag = VARIANT_TRUE;
  target.Query<IGPMessagesImpl>()->get_FilterInformational(&flag);
  EXPECT_EQ(flag, VARIANT_FALSE);  // the filter isn't copied, suppression is
  target.Query<IGPMessagesDup>()->get_RemoveDuplicates(&flag);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(Equal(target.get(), source.get()), VARIANT_TRUE);
  EXPECT_EQ(target.Query<IPersistStream>()->IsDirty(), S_OK);

  // Assign from itself keeps the list; adding a list to itself ends, each message once more.
  ASSERT_EQ(target.Query<IClone>()->Assign(target.Query<IClone>().get()), S_OK);
  EXPECT_EQ(Listed(target.get()).size(), 2u);
  // The list is source and target at once and grows while it is added. Suppression came over as
  // off, so the copies aren't refused and two entries become four.
  ASSERT_EQ(target->AddMessages(target.get()), S_OK);
  EXPECT_EQ(Listed(target.get()).size(), 4u);
  EXPECT_EQ(target->AddMessages(List().get()), S_FALSE);
  EXPECT_EQ(target->AddMessages(nullptr), S_FALSE);
}

TEST(MessageList, StreamHoldsVersionCountAndEachMessage) {
  auto list = List({{100, 5, u"ab"}});
  auto stream = NewClientStream();
  ASSERT_EQ(list.Query<IPersistStream>()->Save(stream.get(), TRUE), S_OK);
  const std::vector<uint8_t>& bytes = static_cast<ClientStream*>(stream.get())->data();
  // The checks below read at fixed offsets: 6 bytes of version and count, then the 16 bytes of the
  // class id. This stops the test before they could run past the end.
  ASSERT_GT(bytes.size(), 6u + 16u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6), Bytes({3, 0, 1, 0, 0, 0}));
  const GUID clsid = CLSID_GPMessage;
  EXPECT_EQ(std::memcmp(bytes.data() + 6, &clsid, 16), 0);
  const std::vector<uint8_t> message = MessageStream(3, 100);
  // The message brings its own version and fills the end of the stream, so its bytes are compared
  // from the back.
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<ptrdiff_t>(message.size()), bytes.end()), message);

  // Versions 1 and 2 carry one more 32-bit field after the version.
  for (uint8_t version : {1, 2}) {
    std::vector<uint8_t> old = {version, 0, 9, 9, 9, 9};
    // Skips the two version bytes of the new stream, as old already begins with its own, and keeps
    // the count and the message unchanged. The four 9s stand where the extra field was, and
    // loading must not depend on them.
    old.insert(old.end(), bytes.begin() + 2, bytes.end());
    // The entry "gone" shows that Load replaces the contents and doesn't add to them.
    auto loaded = List({{0, 0, u"gone"}});
    EXPECT_EQ(loaded.Query<IPersistStream>()->Load(NewClientStream(old).get()), S_OK) << int{version};
    EXPECT_EQ(Listed(loaded.get()), (std::vector<Parts>{{100, 5, u"ab"}}));
  }
  std::vector<uint8_t> newer = bytes;
  // Changing the low byte turns version 3 into 4, which the list refuses just as a message does.
  newer[0] = 4;
  EXPECT_EQ(List().Query<IPersistStream>()->Load(NewClientStream(newer).get()), E_FAIL);
}

TEST(MessageList, XmlRoundTripThroughTheHost) {
  // Texts that XML easily changes: markup characters and quotes, an empty text, spaces at both
  // ends, and a carriage return, which a parser turns into a plain line feed unless it was written
  // escaped.
  auto list = List({{100, 5, u"<Fehler> & \"mehr\""}, {0, 0, u""}, {50, 2, u"  line\r\nbreak  "}});
  auto writer = Create<IXMLWriter>(CLSID_XMLWriter);
  auto reader = Create<IXMLObjectReader>(CLSID_XMLReader);
  ASSERT_TRUE(writer && reader);
  BString document;
  ASSERT_EQ(writer->WriteObject(list.get(), &document), S_OK);
  EXPECT_NE(document.view().find(u"GPMessages"), std::u16string_view::npos);
  ComPtr<IUnknown> read;
  ASSERT_EQ(reader->ReadObject(document.get(), BString(u"").get(), BString(u"GPMessages").get(), read.put()), S_OK);
  auto again = read.Query<IGPMessages>();
  ASSERT_TRUE(again);
  EXPECT_EQ(Listed(again.get()), Listed(list.get()));
}

// Suppression costs a hash and a bucket per message, not a walk of the list.
TEST(MessageList, HundredThousandMessagesWithSuppressionInLinearTime) {
  auto list = List();
  list.Query<IGPMessagesDup>()->put_RemoveDuplicates(VARIANT_TRUE);
  constexpr LONG kCount = 100000;
  const auto start = std::chrono::steady_clock::now();
  for (LONG i = 0; i < kCount; ++i) {
    // The codes run from 0 to 49999 and then once more, so the second half consists of duplicates,
    // refused with S_OK. The text is the same throughout, which leaves the code alone to tell
    // messages apart.
    ASSERT_EQ(list->AddError(i % (kCount / 2), BString(u"the same text").get()), S_OK);
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  LONG count = 0;
  list->get_Count(&count);
  EXPECT_EQ(count, kCount / 2);
  // A walk of the list per message would take minutes here.
  EXPECT_LT(seconds, 30.0);
}

}  // namespace
}  // namespace tald::test
