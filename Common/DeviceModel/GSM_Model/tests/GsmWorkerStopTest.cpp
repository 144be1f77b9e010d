// How the call worker ends: a stop of the call and the end of the model (the program's exit)
// both finish the worker's step, the hang-up's power cycle included.
#include "DeviceModel/GSM_Model/GsmModemModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Records the waits as the manual sleeper does and tells a waiting test of each one.
class SignallingSleeper : public Util::ManualSleeper {
 public:
  void SleepMs(int ms) override {
    ManualSleeper::SleepMs(ms);
    { std::lock_guard<std::mutex> guard(lock_); }
    asked_.notify_all();
  }
  // The worker is under way once it has asked for its first pause; bounded, so a worker that
  // never starts fails the test instead of hanging it.
  bool AwaitFirstWait() {
    std::unique_lock<std::mutex> guard(lock_);
    return asked_.wait_for(guard, std::chrono::seconds(30), [&] { return !Waits().empty(); });
  }

 private:
  std::mutex lock_;
  std::condition_variable asked_;
};

// The program's exit ends the model like any stop: the phone stays off for the whole power
// cycle before it is switched on again.
TEST(GsmWorkerStop, TheModelsEndWaitsOutTheHangUpsPowerCycle) {
  SignallingSleeper sleeper;
  auto model = std::make_unique<GsmModemModel>(nullptr, nullptr, sleeper);
  model->SetWorkMode(BaseGSMModel::Originate);
  ASSERT_TRUE(model->Start());
  ASSERT_TRUE(sleeper.AwaitFirstWait());
  // The worker may have run on past its first pause by now: what counts is the last pause it
  // waits before it ends, which the end of the model joins.
  sleeper.Clear();
  model.reset();
  const std::vector<int> waits = sleeper.Waits();
  ASSERT_FALSE(waits.empty()) << "no pause of the worker's way out was waited";
  EXPECT_EQ(waits.back(), GsmCallTiming().powerCycleMs) << "the phone is off for its time as the model ends";
}

TEST(GsmWorkerStop, AStopOfTheCallKeepsTheHangUpsPowerCycle) {
  SignallingSleeper sleeper;
  GsmModemModel model(nullptr, nullptr, sleeper);
  model.SetWorkMode(BaseGSMModel::Originate);
  ASSERT_TRUE(model.Start());
  ASSERT_TRUE(sleeper.AwaitFirstWait());
  sleeper.Clear();
  ASSERT_TRUE(model.Stop());
  const std::vector<int> waits = sleeper.Waits();
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(waits.back(), GsmCallTiming().powerCycleMs) << "the phone is off for its time as the call ends";
}

}  // namespace
