// The sink the environment holds before its real handler exists: every event reaches the target
// set later, nothing reaches it before or after, and detaching waits for a handler that runs.
#include "Survey/ForwardingEventSink.h"

#include <gtest/gtest.h>

#include <thread>

#include "SurveyTestKit.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Support/HeldGate.h"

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
    RaiseAll(forwarder);  // no target yet: dropped without a trace
    EXPECT_EQ(log.Text(), L"");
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
  void SurveyError(int) override { gate.Enter(); }
  TestSupport::HeldGate gate;
};

TEST(ForwardingEventSink, DetachingWaitsForTheHandlerThatRuns) {
  SURVEY::ForwardingEventSink forwarder;
  BlockingTarget target;
  forwarder.SetTarget(&target);
  std::thread raiser([&] { forwarder.SurveyError(7); });
  target.gate.WaitEntered();
  // Whatever the scheduling, the detach cannot end while the handler is inside.
  EXPECT_TRUE(TestSupport::WaitsForRelease(target.gate, [&] { forwarder.SetTarget(nullptr); }));
  raiser.join();
  EXPECT_FALSE(forwarder.HasTarget());
}

}  // namespace
