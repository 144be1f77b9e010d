// The main controller's reading of the communication board for its usage counter: a board that
// answers counts as alive even when its answer is no number; one that cannot be reached reads 0.

#include <gtest/gtest.h>

#include <cmath>

#include "BoardOnlyDevices.h"
#include "ComBoardSimulator.h"
#include "DeviceManager/DeviceManagerControllerServices.h"
#include "DeviceManager/WQKP4DeviceManager.h"

namespace {

class CommBoardReadingTest : public DeviceTest::BoardOnlyManagerTest {
 protected:
  double Reading() {
    DeviceManagerControllerServices& services = DeviceManagerControllerServices::Instance();
    services.Attach(*manager_);
    const double reading = services.ReadCommBoardAdc();
    services.Detach();
    return reading;
  }
};

TEST_F(CommBoardReadingTest, AnAnswerThatIsNoNumberIsNoZeroAndASilentBoardReadsZero) {
  ComBoardSim::BoardScenario scenario;
  scenario.startHigh = true;
  scenario.values["BTWFADC"] = "abc";
  ComBoardSim::ComBoardSimulator board(scenario);
  board.Open(L"COM78");
  ASSERT_TRUE(board.Start());
  Start(L"Serial:COM78:115200");
  ASSERT_NE(manager_->GetComBoard(), nullptr);
  ASSERT_TRUE(manager_->GetComBoard()->GetModel().Connect());
  const double answered = Reading();
  EXPECT_TRUE(std::isnan(answered)) << answered;
  EXPECT_NE(answered, 0) << "the board answered: it counts as alive";
  board.Stop();
  manager_.reset();

  Start(L"Serial:COM_NOWHERE_78:115200");
  ASSERT_NE(manager_->GetComBoard(), nullptr);
  EXPECT_EQ(Reading(), 0) << "a board that cannot be reached counts as failed";

  Start(L"");
  EXPECT_EQ(Reading(), 0) << "no board";
}

}  // namespace
