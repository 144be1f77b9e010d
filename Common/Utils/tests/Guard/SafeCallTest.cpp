#include "Utils/Guard/SafeCall.h"

#include "../Support/TestFolders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::HasSubstr;

namespace {

TEST(SafeCallTest, EmptyAndNormalWorkReportNothing) {
  TestSupport::TakeDump();
  EXPECT_FALSE(Util::SafeCall(boost::function<void()>()));
  int calls = 0;
  EXPECT_TRUE(Util::SafeCall([&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TestSupport::TakeDump(), "");
}

// As on the device, the structured-exception filter meets the throw first and reports it under
// the thrown-exception code; the catch handler then reports it by its text.
TEST(SafeCallTest, ThrownExceptionsAreReportedAsFaultThenByTextAndGiveFalse) {
  struct Case {
    boost::function<void()> work;
    const char* reason;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("download failed"); }, " Exception: download failed\n"},
      {[] { throw 7; }, " Exception: Unknown exception\n"},
  };
  for (const Case& c : cases) {
    TestSupport::TakeDump();
    EXPECT_FALSE(Util::SafeCall(c.work));
    const std::string dump = TestSupport::TakeDump();
    EXPECT_EQ(TestSupport::CountReports(dump), 2) << dump;
    const std::size_t fault = dump.find(" SEH: ExceptionCode = E06D7363 (Unknown description)\n");
    const std::size_t text = dump.find(c.reason);
    ASSERT_NE(fault, std::string::npos) << dump;
    ASSERT_NE(text, std::string::npos) << dump;
    EXPECT_LT(fault, text);
  }
}

}  // namespace
