// The message manager with the English message file found beside the libraries: formatting, the queue and
// reporting of failed HRESULTs.
#include <gtest/gtest.h>

#include <thread>

#include "manager_fixtures.h"

namespace tald::test {
namespace {

// Drives the calling thread's message manager through its two interfaces and compares what ends up
// in a message list, in its queue or on the thread as an error object. A test typically queues
// messages or posts an error object, makes one call and reads the list back as type, code and
// text. Because a thread has one manager, its queue lasts from test to test, so it is cleared both
// before and after each. The thread's error object is shared in the same way, and Report clears it
// after its call.
class Manager : public ::testing::Test {
 protected:
  void SetUp() override {
    // Inside this class the bare name Manager means the fixture itself, so the helper function
    // needs its namespace.
    manager_ = test::Manager();
    impl_ = manager_.Query<IGPMessageManagerImpl>();
    // A fatal failure here ends the set-up before the null pointer is used, and the test body is
    // then not run.
    ASSERT_TRUE(manager_ && impl_);
    impl_->ClearQueue();
  }
  void TearDown() override { impl_->ClearQueue(); }

  // Reports into a list that starts with the messages in "before" and returns what it holds
  // afterwards. An error object for the case has to be posted just before the call. The result is
  // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
  std::vector<Parts> Report(HRESULT hr, VARIANT_BOOL keep_plain, HRESULT expected, std::vector<Parts> before = {}) {
    auto list = List(before);
    EXPECT_EQ(manager_->ReportHResult(hr, list.get(), keep_plain), expected);
    ::SetErrorInfo(0, nullptr);  // reporting puts it back; the next case starts without one
    return Listed(list.get());
  }

  ComPtr<IGPMessageManager> manager_;
  ComPtr<IGPMessageManagerImpl> impl_;
};

TEST_F(Manager, FindsTheShippedMessagesWithoutSetUp) {
  EXPECT_EQ(CatalogText(3441), u"The operation ended with the unexpected status %s.");
  BString text;
  ASSERT_EQ(manager_->GetFormattedMessage(100, 160927, &text), S_OK);
  EXPECT_EQ(text, u"ERROR 160927: The coded value domain has a code with this value already.");
  // Type 50 gives the word WARNING and 100 gives ERROR; the code is filled up to six digits, so
  // 117 becomes 000117.
  ASSERT_EQ(manager_->GetFormattedMessage(50, 117, &text), S_OK);
  EXPECT_EQ(text, u"WARNING 000117: The operation was cancelled before it finished.");
  EXPECT_EQ(manager_->GetMessageText(424242, &text), E_FAIL);
  // Nothing is left of the warning text fetched just before.
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(impl_->GetNamedMessageText(BString(u"nothing").get(), &text), E_FAIL);
  // One manager per thread.
  EXPECT_EQ(test::Manager().get(), manager_.get());
}

TEST_F(Manager, ListsKeepOnlyErrorsAndWarningsWithTheirCodes) {
  auto list = List();
  // Types 101 and 200 end up as type 0, code 0 and the bare text. For errors and warnings the sign
  // stands outside the six digits, so -5 becomes -000005, and a seven-digit code is written whole.
  const struct {
    LONG type, code;
    Parts listed;
  } cases[] = {{101, 3348, {0, 0, u"x"}},
               {200, 7, {0, 0, u"x"}},
               {100, 5, {100, 5, u"ERROR 000005: x"}},
               {100, -5, {100, -5, u"ERROR -000005: x"}},
               {50, 1610001, {50, 1610001, u"WARNING 1610001: x"}}};
  for (const auto& c : cases) {
    list->Clear();
    ASSERT_EQ(manager_->AddMessageText(c.type, c.code, BString(u"x").get(), list.get()), S_OK);
    EXPECT_EQ(Listed(list.get()), (std::vector<Parts>{c.listed})) << c.type;
  }
  EXPECT_EQ(manager_->AddMessageText(100, 1, nullptr, nullptr), E_POINTER);
  // A code the catalogue lacks fails before anything else is looked at.
  EXPECT_EQ(manager_->AddCatalogMessage(100, 424242, nullptr), E_FAIL);
  list->Clear();
  // The argument is put in place of %s as it is; directives inside it are not expanded in turn.
  ASSERT_EQ(manager_->AddCatalogMessage1(100, 3441, BString(u"%n%s%99999d").get(), list.get()), S_OK);
  EXPECT_EQ(
      Listed(list.get()),
      (std::vector<Parts>{{100, 3441, u"ERROR 003441: The operation ended with the unexpected status %n%s%99999d."}}));
}

TEST_F(Manager, QueueKeepsTypesAndFlushesErrorsAndWarnings) {
  // Unlike a list, the queue keeps type 200 with its code 7.
  ASSERT_EQ(manager_->QueueMessageText(200, 7, BString(u"t").get()), S_OK);
  ComPtr<IGPMessages> queued;
  ASSERT_EQ(impl_->GetQueuedMessages(queued.put()), S_OK);
  EXPECT_EQ(Listed(queued.get()), (std::vector<Parts>{{200, 7, u"t"}}));

  impl_->ClearQueue();
  manager_->QueueMessageText(0, 0, BString(u"plain").get());
  auto list = List();
  ASSERT_EQ(manager_->FlushQueue(list.get()), S_OK);
  EXPECT_TRUE(Listed(list.get()).empty());
  ASSERT_EQ(impl_->GetQueuedMessages(queued.put()), S_OK);
  EXPECT_EQ(Listed(queued.get()).size(), 1u);  // nothing went, so nothing is forgotten

  manager_->QueueMessageText(100, 3, BString(u"bad").get());
  // Now that an error has gone to the list, the whole queue is emptied, and the plain message is
  // forgotten with it although it was not listed.
  ASSERT_EQ(manager_->FlushQueue(list.get()), S_OK);
  EXPECT_EQ(Listed(list.get()), (std::vector<Parts>{{100, 3, u"ERROR 000003: bad"}}));
  ASSERT_EQ(impl_->GetQueuedMessages(queued.put()), S_OK);
  EXPECT_TRUE(Listed(queued.get()).empty());
  EXPECT_EQ(manager_->FlushQueue(nullptr), S_FALSE);
}

TEST_F(Manager, FlushTakesTheErrorObjectsErrorsAndWarnings) {
  // The first word of the description decides: WARNING gives type 50 with code 0, ERROR gives type
  // 100 with code 1, and other text is not listed.
  const struct {
    std::u16string_view description;
    std::vector<Parts> listed;
  } cases[] = {{u"WARNING careful", {{50, 0, u"WARNING careful"}}},
               {u"ERROR broken", {{100, 1, u"ERROR broken"}}},
               {u"just words", {}}};
  for (const auto& c : cases) {
    PostDescription(c.description);
    auto list = List();
    ASSERT_EQ(manager_->FlushQueue(list.get()), S_OK);
    EXPECT_EQ(Listed(list.get()), c.listed);
    // The error object stays taken only when something went to the list.
    EXPECT_EQ(ThreadError() != nullptr, c.listed.empty());
  }
}

TEST_F(Manager, PostsQueuedErrorsToTheThread) {
  manager_->QueueMessageText(100, 3, BString(u"one").get());
  manager_->QueueMessageText(50, 3, BString(u"not this").get());
  manager_->QueueMessageText(100, 4, BString(u"two").get());
  // Only the two errors are posted, in queue order. Texts count from 0, so index 1 below is "two";
  // the warning queued between them would stand there if it were posted.
  ASSERT_EQ(impl_->PostQueuedErrors(), S_OK);
  auto texts = ThreadError().Query<ErrorInfoTexts>();
  ASSERT_TRUE(texts);
  LONG count = 0;
  texts->get_Count(&count);
  ASSERT_EQ(count, 2);
  BString text;
  texts->get_Text(1, &text);
  EXPECT_EQ(text, u"ERROR 000004: two");
}

TEST_F(Manager, ReportsFixedHResults) {
  // Here the list does hold a message of type 200, which AddMessageText would have turned into
  // type 0.
  EXPECT_EQ(Report(E_ABORT, VARIANT_FALSE, E_ABORT), (std::vector<Parts>{{200, 0, u"Canceled function"}}));
  // The one failure in this test that comes back as S_OK: it is listed as a warning, not an error.
  EXPECT_EQ(Report(static_cast<HRESULT>(0x80041964), VARIANT_FALSE, S_OK),
            (std::vector<Parts>{{50, 117, u"WARNING 000117: " + CatalogText(117)}}));
  EXPECT_EQ(Report(static_cast<HRESULT>(0x80040404), VARIANT_FALSE, static_cast<HRESULT>(0x80040404)),
            (std::vector<Parts>{{100, 1005, Error(1005)}}));
  // Without error texts this is a plain message of type 0; ErrorWithFirstTextIsAddedNotWrittenOver
  // shows the same HRESULT as an error when there are some.
  EXPECT_EQ(Report(static_cast<HRESULT>(0x8004066E), VARIANT_FALSE, static_cast<HRESULT>(0x8004066E)),
            (std::vector<Parts>{{0, 0, CatalogText(3348)}}));
  EXPECT_EQ(Report(static_cast<HRESULT>(0x80040220), VARIANT_FALSE, static_cast<HRESULT>(0x80040220)),
            (std::vector<Parts>{{100, 160227, Error(160227)}}));

  const std::u16string status = u"ERROR 003441: The operation ended with the unexpected status ";
  // Values from 0x7F00 to 0x7FFF, both ends included, are listed as an unexpected status in
  // hexadecimal; 0x7EFF and 0x8000, just outside, list nothing.
  EXPECT_EQ(Report(0x7F00, VARIANT_FALSE, 0x7F00), (std::vector<Parts>{{100, 3441, status + u"7F00."}}));
  EXPECT_EQ(Report(0x7FFF, VARIANT_FALSE, 0x7FFF), (std::vector<Parts>{{100, 3441, status + u"7FFF."}}));
  EXPECT_TRUE(Report(0x7EFF, VARIANT_FALSE, 0x7EFF).empty());
  EXPECT_TRUE(Report(0x8000, VARIANT_FALSE, 0x8000).empty());
  // With an error in the list already, no status line is added.
  EXPECT_EQ(Report(0x7F00, VARIANT_FALSE, 0x7F00, {{100, 1, u"e"}}).size(), 1u);

  // The error object is back on the thread afterwards.
  PostDescription(u"kept");
  auto list = List();
  // Called directly because Report would clear the error object that the next line looks for.
  EXPECT_EQ(manager_->ReportHResult(E_ABORT, list.get(), VARIANT_FALSE), E_ABORT);
  EXPECT_TRUE(ThreadError());
}

TEST_F(Manager, ReportsErrorObjectLines) {
  PostErrorTexts({u"ERROR 000012: formatted before"});
  // An error text on the thread turns S_OK into E_FAIL. The line gets E_FAIL as its code, not the
  // 12 in its text, and no second prefix.
  EXPECT_EQ(Report(S_OK, VARIANT_FALSE, E_FAIL),
            (std::vector<Parts>{{100, E_FAIL, u"ERROR 000012: formatted before"}}));

  const std::u16string unmapped = Error(999999);
  EXPECT_EQ(Report(E_OUTOFMEMORY, VARIANT_FALSE, E_OUTOFMEMORY), (std::vector<Parts>{{100, 999999, unmapped}}));
  PostErrorTexts({u"no room"});
  // A posted text changes the code from 999999 to 426, and the text itself is listed although
  // plain texts were not asked for. E_ACCESSDENIED below lists its plain text only with
  // VARIANT_TRUE.
  EXPECT_EQ(Report(E_OUTOFMEMORY, VARIANT_FALSE, E_OUTOFMEMORY),
            (std::vector<Parts>{{100, 426, Error(426)}, {100, E_OUTOFMEMORY, u"no room"}}));
  PostErrorTexts({u"not yours"});
  EXPECT_EQ(Report(E_ACCESSDENIED, VARIANT_FALSE, E_ACCESSDENIED), (std::vector<Parts>{{100, 198, Error(198)}}));
  PostErrorTexts({u"not yours"});
  EXPECT_EQ(Report(E_ACCESSDENIED, VARIANT_TRUE, E_ACCESSDENIED),
            (std::vector<Parts>{{100, 198, Error(198)}, {100, E_ACCESSDENIED, u"not yours"}}));
  PostErrorTexts({u"WARNING one\nWARNING two"});
  // One posted text is split at its line break, and each line is listed as a warning of its own.
  // The warnings do not change the code for the HRESULT, which stays 999999.
  EXPECT_EQ(Report(E_INVALIDARG, VARIANT_FALSE, E_INVALIDARG),
            (std::vector<Parts>{{100, 999999, unmapped}, {50, 0, u"WARNING one"}, {50, 0, u"WARNING two"}}));

  // A queued warning comes first and stays queued.
  manager_->QueueMessageText(50, 2, BString(u"queued").get());
  EXPECT_EQ(Report(E_INVALIDARG, VARIANT_FALSE, E_INVALIDARG),
            (std::vector<Parts>{{50, 2, u"WARNING 000002: queued"}, {100, 999999, unmapped}}));
  ComPtr<IGPMessages> queued;
  impl_->GetQueuedMessages(queued.put());
  // Reporting copies from the queue and does not empty it, as FlushQueue would.
  EXPECT_EQ(Listed(queued.get()).size(), 1u);
}

// With error texts, the error carries the first of them; a message already listed stays as it was.
TEST_F(Manager, ErrorWithFirstTextIsAddedNotWrittenOver) {
  PostErrorTexts({u"the first text", u"the second"});
  // The first text takes the place of the catalogue's wording for 3348, and the second is not
  // listed.
  EXPECT_EQ(
      Report(static_cast<HRESULT>(0x8004066E), VARIANT_FALSE, static_cast<HRESULT>(0x8004066E), {{0, 0, u"unrelated"}}),
      (std::vector<Parts>{{0, 0, u"unrelated"}, {100, 3348, u"ERROR 003348: the first text"}}));
}

TEST_F(Manager, ConsolidatesErrorsAfterTheSummary) {
  auto list = List({{2, 0, u"heading"},
                    {0, 0, u"info"},
                    {100, 5, u"A"},
                    {100, 5, u"a"},
                    {50, 0, u"warning"},
                    {100, 999999, u"generic"}});
  // The heading stays first and the summary 888888 follows it; then come the other messages, and
  // the errors move to the end. "A" and "a" with the same code count as one, in the spelling seen
  // first, and the generic 999999 is dropped.
  ASSERT_EQ(impl_->ReportAndConsolidate(E_INVALIDARG, list.get()), E_INVALIDARG);
  const std::vector<Parts> consolidated = {
      {2, 0, u"heading"}, {100, 888888, CatalogText(888888)}, {0, 0, u"info"}, {50, 0, u"warning"}, {100, 5, u"A"}};
  EXPECT_EQ(Listed(list.get()), consolidated);
  // A consolidated list is left alone.
  ASSERT_EQ(impl_->ReportAndConsolidate(E_FAIL, list.get()), E_FAIL);
  EXPECT_EQ(Listed(list.get()), consolidated);
  // Only generic errors: nothing is rebuilt.
  auto generic = List();
  ASSERT_EQ(impl_->ReportAndConsolidate(E_INVALIDARG, generic.get()), E_INVALIDARG);
  EXPECT_EQ(Listed(generic.get()), (std::vector<Parts>{{100, 999999, Error(999999)}}));
}

// A duplicate code in a coded-value domain, reported with its plain texts kept.
TEST_F(Manager, DuplicateDomainCodeReadsAsANumberedErrorAndTheDomainsLine) {
  const HRESULT duplicate = static_cast<HRESULT>(0x80043009);
  PostErrorTexts({u"domain name: Road classes, code name: Motorway"});
  EXPECT_EQ(
      Report(duplicate, VARIANT_TRUE, duplicate),
      (std::vector<Parts>{{100, 160927, u"ERROR 160927: The coded value domain has a code with this value already."},
                          {100, duplicate, u"domain name: Road classes, code name: Motorway"}}));
}

TEST_F(Manager, EachThreadHasItsOwnQueue) {
  manager_->QueueMessageText(100, 1, BString(u"main").get());
  // No queue here would hold 99 messages, so a thread that fails to get its manager or queue
  // cannot pass for one with an empty queue.
  size_t seen = 99;
  std::thread([&] {
    Apartment apartment;
    ComPtr<IGPMessages> queued;
    auto other = ManagerImpl();
    if (other && SUCCEEDED(other->GetQueuedMessages(queued.put()))) seen = Listed(queued.get()).size();
    // Both pointers are released while the thread's apartment still exists.
    other = nullptr;
    queued = nullptr;
  }).join();
  EXPECT_EQ(seen, 0u);
}

}  // namespace
}  // namespace tald::test
