// Error objects and the thread's current error.
#include <gtest/gtest.h>

#include <thread>

#include "platform_support.h"

namespace tald::test {
namespace {

using platform::ole;

constexpr GUID kSomeInterface = "{0E0E0E0E-1234-4321-ABCD-0123456789AB}"_guid;

// Fills the object through ICreateErrorInfo and returns its reading side, IErrorInfo. EXPECT is
// used because ASSERT needs a function returning void. The casts drop const for setters that take
// non-const text.
ComPtr<IErrorInfo> NewError(const char16_t* description) {
  ComPtr<ICreateErrorInfo> create;
  EXPECT_EQ(::CreateErrorInfo(create.put()), S_OK);
  create->SetGUID(kSomeInterface);
  create->SetSource(ole(const_cast<char16_t*>(u"Varnholt.Test")));
  create->SetDescription(ole(const_cast<char16_t*>(description)));
  create->SetHelpContext(42);
  return create.Query<IErrorInfo>();
}

TEST(ErrorInfo, CreatedObjectAnswersWhatWasSet) {
  ComPtr<IErrorInfo> info = NewError(u"went wrong");
  ASSERT_TRUE(info);
  GUID guid{};
  EXPECT_EQ(info->GetGUID(&guid), S_OK);
  EXPECT_TRUE(IsEqualGUID(guid, kSomeInterface));
  BString text;
  EXPECT_EQ(info->GetSource(&text), S_OK);
  EXPECT_EQ(text.view(), u"Varnholt.Test");
  EXPECT_EQ(info->GetDescription(&text), S_OK);
  EXPECT_EQ(text.view(), u"went wrong");
  // The help file was never set: reading it succeeds and gives an empty text.
  EXPECT_EQ(info->GetHelpFile(&text), S_OK);
  EXPECT_TRUE(text.empty());
  DWORD context = 0;
  EXPECT_EQ(info->GetHelpContext(&context), S_OK);
  EXPECT_EQ(context, 42u);
  EXPECT_TRUE(info.Query<ICreateErrorInfo>());
}

TEST(ErrorInfo, ThreadErrorIsHandedOverOnceAndPerThread) {
  ComPtr<IErrorInfo> info = NewError(u"first");
  ASSERT_EQ(::SetErrorInfo(0, info.get()), S_OK);

  // The error set above belongs to the calling thread, so a new thread finds none, and its attempt
  // must not consume the one waiting here.
  std::thread([] {
    ComPtr<IErrorInfo> none;
    EXPECT_EQ(::GetErrorInfo(0, none.put()), S_FALSE);
    EXPECT_FALSE(none);
  }).join();

  ComPtr<IErrorInfo> taken;
  ASSERT_EQ(::GetErrorInfo(0, taken.put()), S_OK);
  // The very object that was set comes back, not a copy.
  EXPECT_EQ(taken.get(), info.get());
  // Taking the error emptied the slot, so a second read gives S_FALSE and a null pointer.
  EXPECT_EQ(::GetErrorInfo(0, taken.put()), S_FALSE);
  EXPECT_FALSE(taken);

  ASSERT_EQ(::SetErrorInfo(0, info.get()), S_OK);
  // Setting null discards the pending error.
  ASSERT_EQ(::SetErrorInfo(0, nullptr), S_OK);
  EXPECT_EQ(::GetErrorInfo(0, taken.put()), S_FALSE);
}

}  // namespace
}  // namespace tald::test
