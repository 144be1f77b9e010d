// How the call worker ends: a stop of the call and the end of the model (the program's exit)
// both finish the worker's step, the hang-up's power cycle included.
#include "DeviceModel/GSM_Model/GsmModemModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The worker is under way once it has asked for its first pause.
bool AwaitFirstWait(const Util::ManualSleeper& sleeper) {
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (sleeper.Waits().empty() && std::chrono::steady_clock::now() < bound)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return !sleeper.Waits().empty();
}

// The program's exit ends the model like any stop: the phone stays off for the whole power
// cycle before it is switched on again.
TEST(GsmWorkerStop, TheModelsEndWaitsOutTheHangUpsPowerCycle) {
  Util::ManualSleeper sleeper;
  auto model = std::make_unique<GsmModemModel>(nullptr, nullptr, sleeper);
  model->SetWorkMode(BaseGSMModel::Originate);
  ASSERT_TRUE(model->Start());
  ASSERT_TRUE(AwaitFirstWait(sleeper));
  // The worker may have run on past its first pause by now: what counts is the last pause it
  // waits before it ends, which the end of the model joins.
  sleeper.Clear();
  model.reset();
  const std::vector<int> waits = sleeper.Waits();
  ASSERT_FALSE(waits.empty()) << "no pause of the worker's way out was waited";
  EXPECT_EQ(waits.back(), GsmCallTiming().powerCycleMs) << "the phone is off for its time as the model ends";
}

TEST(GsmWorkerStop, AStopOfTheCallKeepsTheHangUpsPowerCycle) {
  Util::ManualSleeper sleeper;
  GsmModemModel model(nullptr, nullptr, sleeper);
  model.SetWorkMode(BaseGSMModel::Originate);
  ASSERT_TRUE(model.Start());
  ASSERT_TRUE(AwaitFirstWait(sleeper));
  sleeper.Clear();
  ASSERT_TRUE(model.Stop());
  const std::vector<int> waits = sleeper.Waits();
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(waits.back(), GsmCallTiming().powerCycleMs) << "the phone is off for its time as the call ends";
}

}  // namespace
