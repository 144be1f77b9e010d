// How the call worker ends: a stop of the call keeps the hang-up's power cycle, the end of the
// model (the program's exit) waits out none of its pauses.
#include "DeviceModel/GSM_Model/GsmModemModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Its pauses last until they are cancelled, as a real pause of seconds would outlast the test's
// look; bounded, so a pause that is never cancelled shows as a failure and not as a hang. Given a
// length, only pauses of that length are held; the others pass at once.
class HeldSleeper : public Util::ISleeper {
 public:
  explicit HeldSleeper(int onlyMs = 0) : onlyMs_(onlyMs) {}
  void SleepMs(int ms) override { Record(ms, false); }
  void SleepUnlessMs(int ms, const std::atomic<bool>& cancel) override {
    if (onlyMs_ != 0 && ms != onlyMs_) {
      Record(ms, cancel.load());
      return;
    }
    {
      std::lock_guard<std::mutex> guard(lock_);
      ++held_;
    }
    changed_.notify_all();
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!cancel.load() && std::chrono::steady_clock::now() < bound)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Record(ms, cancel.load());
  }
  bool AwaitHeld(int count) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, std::chrono::seconds(30), [&] { return held_ >= count; });
  }
  struct Wait {
    int ms;
    bool cancelled;
  };
  std::vector<Wait> Waits() {
    std::lock_guard<std::mutex> guard(lock_);
    return waits_;
  }

 private:
  void Record(int ms, bool cancelled) {
    std::lock_guard<std::mutex> guard(lock_);
    waits_.push_back({ms, cancelled});
  }
  const int onlyMs_;
  std::mutex lock_;
  std::condition_variable changed_;
  int held_ = 0;
  std::vector<Wait> waits_;
};

TEST(GsmWorkerStop, TheModelsEndCutsThePowerCycleShortAndTriesNoMore) {
  HeldSleeper sleeper;
  GsmModemModel model(nullptr, nullptr, sleeper);
  model.SetWorkMode(BaseGSMModel::Originate);
  ASSERT_TRUE(model.Start());
  // The dial's power cycle: the phone is off for its six seconds.
  ASSERT_TRUE(sleeper.AwaitHeld(1));
  EXPECT_TRUE(model.StopForGood());
  EXPECT_FALSE(model.IsRunning());
  const auto waits = sleeper.Waits();
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(waits.front().ms, GsmCallTiming().powerCycleMs);
  for (const auto& wait : waits) EXPECT_TRUE(wait.cancelled) << wait.ms << " ms waited out";
  EXPECT_LE(waits.size(), 2u) << "no wake tries after the stop";
}

// The network selection's wait for the module (5 s after "AT+COPS") is a pause of the worker too:
// the model's end cuts it short instead of waiting it out.
TEST(GsmWorkerStop, TheModelsEndCutsTheNetworkSelectionsWaitShort) {
  constexpr int kNetworkSettleMs = 5000;
  HeldSleeper sleeper(kNetworkSettleMs);
  GsmModemModel model(nullptr, nullptr, sleeper);
  model.SetWorkMode(BaseGSMModel::Originate);
  ASSERT_TRUE(model.Start());
  ASSERT_TRUE(sleeper.AwaitHeld(1));
  EXPECT_TRUE(model.StopForGood());
  bool cut = false;
  for (const auto& wait : sleeper.Waits()) cut = cut || (wait.ms == kNetworkSettleMs && wait.cancelled);
  EXPECT_TRUE(cut);
}

TEST(GsmWorkerStop, AStopOfTheCallKeepsTheHangUpsPowerCycle) {
  Util::ManualSleeper sleeper;
  GsmModemModel model(nullptr, nullptr, sleeper);
  model.SetWorkMode(BaseGSMModel::Originate);
  ASSERT_TRUE(model.Start());
  // The worker is under way once it has asked for its first pause.
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (sleeper.Waits().empty() && std::chrono::steady_clock::now() < bound)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(sleeper.Waits().empty());
  sleeper.Clear();
  ASSERT_TRUE(model.Stop());
  const std::vector<int> waits = sleeper.Waits();
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(waits.back(), GsmCallTiming().powerCycleMs) << "the phone is off for its time as the call ends";
}

}  // namespace
