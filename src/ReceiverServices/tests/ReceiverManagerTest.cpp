// The parameter cache and the receiver manager against the simulated board: checked values,
// live reads and writes, cached typed reads and their "no value", an error reply remembered.

#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/ReceiverManager.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace WQRM {
namespace {

TEST(ParameterCacheTest, CodesOfStoredAndMissingPaths) {
  ParameterCache cache;
  std::string value = "stale";
  EXPECT_EQ(cache.GetParameter("/a", value), 4);
  EXPECT_TRUE(value.empty());
  cache.PutParameter("/a", "1", 1);
  cache.PutParameter("/b", "bad", 0);
  EXPECT_EQ(cache.GetParameter("/a", value), 1);
  EXPECT_EQ(value, "1");
  EXPECT_EQ(cache.GetParameter("/b", value), 0);
  EXPECT_EQ(value, "bad");
  EXPECT_FALSE(cache.IsParameterOk("/b", value));
  cache.PutParameter("/b", "2", 1);  // replaces flag and value
  EXPECT_TRUE(cache.IsParameterOk("/b", value));
  cache.Remove("/a");
  EXPECT_EQ(cache.GetParameter("/a", value), 4);
  EXPECT_EQ(cache.GetParameter("/b", value), 1);
  cache.Clear();
  EXPECT_EQ(cache.GetParameter("/b", value), 4);
  ParameterListener lonely;
  lonely.OnParameter("/c", "1", "1", true);  // no cache: ignored
}

TEST(ReceiverManagerCheckTest, TextsThatCouldStartAnotherCommandAreRefused) {
  for (const char* good : {"200", "on", "/par/pos/msint", "{datum,55.1,37.2,150}", "a b"})
    EXPECT_TRUE(ReceiverManager::IsSafeCommandText(good)) << good;
  for (const char* bad : {"a\"b", "1;set,reset,yes", "%1%", "x@cc", "a\nb", "a\rb", "\x01", "\x7F"})
    EXPECT_FALSE(ReceiverManager::IsSafeCommandText(bad)) << bad;
}

class ReceiverManagerTest : public Testing::SimulatedBoardTest {
 protected:
  void Board(const std::string& scenario) {
    model_ = StartLocalModel(scenario);
    manager_.SetReceiverModel(model_);
  }
  void TearDown() override {
    manager_.SetReceiverModel(nullptr);
    model_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }
  ReceiverModelPtr model_;
  ReceiverManager manager_;
};

TEST_F(ReceiverManagerTest, SetThenGetRoundTripsAndUnsafeValuesAreNeverSent) {
  Board("");
  EXPECT_TRUE(manager_.SetParameter("/par/pos/msint", "200"));
  std::string value;
  EXPECT_EQ(manager_.GetParameter("/par/pos/msint", value), ReplyCode::Done);
  EXPECT_EQ(value, "200");
  EXPECT_FALSE(manager_.SetParameter("/par/pos/msint", "200;set,reset,yes"));
  EXPECT_FALSE(manager_.SetParameter("/par/pos/msint\n", "200"));
  EXPECT_EQ(WaitForReceived("set,", 1).size(), 1u);
}

TEST_F(ReceiverManagerTest, CachedReadsAndTheirNoValue) {
  Board("fault 0 error 3 print,/par/rcv/id\n");
  int number = 0;
  EXPECT_TRUE(manager_.ReadCachedParameter("/par/rcv/model", number));  // "RE" with a text
  EXPECT_EQ(number, ReceiverManager::kNoInt);
  const std::size_t asked = ReceivedWith("print,/par/rcv/model").size();
  std::string text;
  EXPECT_TRUE(manager_.ReadCachedParameter("/par/rcv/model", text));  // from the cache
  EXPECT_EQ(text, "ZK_YQ");
  EXPECT_EQ(ReceivedWith("print,/par/rcv/model").size(), asked);

  EXPECT_FALSE(manager_.ReadCachedParameter("/par/rcv/id", text));  // "ER": cached as a failure
  EXPECT_EQ(WaitForReceived("print,/par/rcv/id", 3).size(), 3u);
  EXPECT_FALSE(manager_.ReadCachedParameter("/par/rcv/id", text));  // no command this time
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(ReceivedWith("print,/par/rcv/id").size(), 3u);

  manager_.CancelAllParameters();
  model_->Disconnect();
  double real = 0;
  EXPECT_FALSE(manager_.ReadCachedParameter("/par/pos/msint", real));
  EXPECT_TRUE(std::isnan(real));
}

TEST_F(ReceiverManagerTest, OrderedParametersFillTheCache) {
  Board("");
  manager_.OrderParameter("/par/rcv/model", 1000);
  std::string value;
  for (int i = 0; i < 500 && manager_.GetCache().GetParameter("/par/rcv/model", value) != 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(value, "ZK_YQ");
  manager_.CancelParameter("/par/rcv/model");
  EXPECT_EQ(manager_.GetCache().GetParameter("/par/rcv/model", value), 4);
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

class StatusPollingTest : public ReceiverManagerTest {
 protected:
  std::size_t Asked(const std::string& path) { return ReceivedWith("print," + path).size(); }
  void WaitForAsked(const std::string& path, std::size_t count) {
    for (int i = 0; i < 500 && Asked(path) < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
};

TEST_F(StatusPollingTest, EightPathsAtTheirPeriodsOnAFullBoard) {
  Board("");
  manager_.RefreshReceiverInfo();
  ASSERT_EQ(manager_.GetInfo().boardType, 1);
  manager_.OrderStatusParameters();
  const std::vector<std::string> paths = {"/par/pwr/board", "/par/pwr/thermo", "/par/dev/thermo/out",
                                          "/par/ant/curinp", "/par/pwr:on", "/par/rover/base/pos/got/gps/valid",
                                          "/par/rover/base/pos/got/gps/geo", "/par/rover/base/stid/got"};
  for (const std::string& path : paths) WaitForAsked(path, 1);
  for (const std::string& path : paths) EXPECT_EQ(Asked(path), 1u) << path;
  // One second later only the one-second group is asked again.
  for (int i = 0; i < 5000 && clock_->WaiterCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  clock_->Advance(1000);
  WaitForAsked("/par/ant/curinp", 2);
  EXPECT_EQ(Asked("/par/ant/curinp"), 2u);
  EXPECT_EQ(Asked("/par/pwr/board"), 2u);
  EXPECT_EQ(Asked("/par/pwr:on"), 1u);
  EXPECT_EQ(Asked("/par/rover/base/stid/got"), 1u);
}

TEST_F(StatusPollingTest, FivePathsWhenTheBoardHasNoPowerBoard) {
  Board("param /par/rcv/model PELDRIN\n");
  manager_.RefreshReceiverInfo();
  manager_.OrderStatusParameters();
  WaitForAsked("/par/rover/base/stid/got", 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Asked("/par/pwr/board"), 0u);
  EXPECT_EQ(Asked("/par/pwr/thermo"), 0u);
  EXPECT_EQ(Asked("/par/dev/thermo/out"), 0u);
  EXPECT_EQ(Asked("/par/ant/curinp"), 1u);
}

}  // namespace
}  // namespace WQRM
