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

TEST(SafeCallTest, ThrownExceptionsAreReportedOnceAndGiveFalse) {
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
    EXPECT_THAT(dump, HasSubstr(c.reason));
    EXPECT_EQ(TestSupport::CountReports(dump), 1);
  }
}

}  // namespace
