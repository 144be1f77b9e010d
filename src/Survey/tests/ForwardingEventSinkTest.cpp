// The sink the environment holds before its real handler exists: every event reaches the target
// set later, nothing reaches it before or after, and detaching waits for a handler that runs.
#include "Survey/ForwardingEventSink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "SurveyTestKit.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

void RaiseAll(SURVEY::ISurveyEventSink& sink) {
  sink.NeedRecordPhoto({1, 0});
  sink.NeedStartVoiceRecording(true);
  sink.NeedStopVoiceRecording();
  sink.EpochAccepted(WQRM::SOLUTION_TYPE(4));
  sink.EpochRejected();
  sink.DurationTimerExpiration(12);
  sink.NeedToBeStopped();
  sink.StopSurveyDriver();
  sink.NeedToBeAutoStarted();
  sink.NeedToBeAutoStopped();
  sink.SurveyError(20);
}

TEST(ForwardingEventSink, EventsReachOnlyTheTargetThatIsSet) {
  SURVEY::ForwardingEventSink forwarder;
  SurveyTest::RecordingEvents target;
  {
    TestSupport::LogCapture log;
    RaiseAll(forwarder);  // no target yet: dropped, the automatic starts and stops with a trace
    for (const wchar_t* lost : {L"NeedToBeStopped", L"NeedToBeAutoStarted", L"NeedToBeAutoStopped"}) {
      EXPECT_NE(log.Text().find(std::wstring(L"Survey event without a handler: ") + lost), std::wstring::npos)
          << lost;
    }
  }
  EXPECT_FALSE(forwarder.HasTarget());
  forwarder.SetTarget(&target);
  EXPECT_TRUE(forwarder.HasTarget());
  RaiseAll(forwarder);
  EXPECT_EQ(target.Take(), (std::vector<std::string>{"photo10", "voiceStart", "voiceStop", "accepted4",
                                                     "rejected", "expired12", "needStop", "driverStop",
                                                     "autoStart", "autoStop", "code20"}));
  forwarder.SetTarget(nullptr);
  RaiseAll(forwarder);
  EXPECT_TRUE(target.Take().empty());
}

// Blocks inside its handler until released.
class BlockingTarget : public SURVEY::ISurveyEventSink {
 public:
  void SurveyError(int) override {
    std::unique_lock<std::mutex> hold(lock_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(hold, [this] { return released_; });
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return entered_; });
  }
  void Release() {
    std::lock_guard<std::mutex> hold(lock_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool entered_ = false, released_ = false;
};

TEST(ForwardingEventSink, DetachingWaitsForTheHandlerThatRuns) {
  SURVEY::ForwardingEventSink forwarder;
  BlockingTarget target;
  forwarder.SetTarget(&target);
  std::thread raiser([&] { forwarder.SurveyError(7); });
  target.WaitEntered();
  std::atomic<bool> detached{false};
  std::thread detacher([&] {
    forwarder.SetTarget(nullptr);
    detached = true;
  });
  // Whatever the scheduling, the detach cannot end while the handler is inside.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(detached.load());
  target.Release();
  raiser.join();
  detacher.join();
  EXPECT_TRUE(detached.load());
  EXPECT_FALSE(forwarder.HasTarget());
}

}  // namespace
