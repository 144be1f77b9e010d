// The self-tests walked as a user does: Diagnostics, the speaker test's verdict, its chain to the
// microphone test, the LED test's countdown and verdict and its way back to the GSM test, the top
// camera's live picture and its way on to the bottom camera; leaving the screens writes the
// verdicts into the results file; the Test Results grid comes last.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

// Screen numbers as CurrentScreenId() reports them. The walk moves by screen title or control name
// and uses these only to confirm where it arrived.
constexpr int kDiagnostics = 78, kSpeaker = 80, kMicrophone = 79, kLed = 76, kGsm = 72, kResults = 82,
              kTopCamera = 83, kBottomCamera = 68;

class SelfTestChainScenario : public ::testing::Test {
 protected:
  // Runs after a failed assertion too. StartSession() fills session_ before calling Start(), so a
  // session that failed to start is still stopped here.
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession() {
    session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions());
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  // For a control that leaves the screen: after the tap is accepted, the screen numbered `opens`
  // has 20 seconds to become current. A failed ASSERT returns only from this helper, so callers
  // wrap it in ASSERT_NO_FATAL_FAILURE to end the test as well.
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == opens; }, 20)) << control;
  }
  // For a control whose tap is not expected to change the screen; only the accepted tap is
  // checked, not its effect.
  void TapHere(const std::string& control) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
  }
  // Polls the program (each poll is a round trip to it); bounded.
  static bool WaitFor(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The deadline is checked only between polls, so a slow `done` can overrun it. With 20 seconds
    // and 200 ms pauses there are at most about 100 polls.
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }
  // Reads the file afresh on each call. While it does not exist the result is an empty string, so
  // a poll searching it simply goes on.
  std::string ResultsFile() const {
    std::ifstream in(session_->DataFolder() / "Test Results" / "TestResults.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(SelfTestChainScenario, VerdictsAlongTheChainReachTheFile) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(Diagnostics)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kDiagnostics; }, 20));

  ASSERT_NO_FATAL_FAILURE(Tap("Speaker Test", kSpeaker));
  session_->Shot("80-speaker-idle");
  ASSERT_NO_FATAL_FAILURE(TapHere("Start"));
  ASSERT_NO_FATAL_FAILURE(TapHere("Passed"));
  ASSERT_NO_FATAL_FAILURE(Tap("Next", kMicrophone));
  session_->Shot("79-microphone-idle");
  // The verdict is written on leaving the speaker screen, so it is looked for only after "Next".
  // The closing line break in the pattern keeps a value such as 10 from matching Result=1.
  EXPECT_TRUE(WaitFor([&] { return ResultsFile().find("[Speaker Test]\nResult=1\n") != std::string::npos; }, 20))
      << ResultsFile();

  ASSERT_TRUE(session_->Run("SwitchToScreen(Diagnostics)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kDiagnostics; }, 20));
  ASSERT_NO_FATAL_FAILURE(Tap("LED Test", kLed));
  ASSERT_NO_FATAL_FAILURE(TapHere("Start"));
  session_->Shot("76-led-running");
  ASSERT_NO_FATAL_FAILURE(TapHere("Failed"));
  ASSERT_NO_FATAL_FAILURE(Tap("Back", kGsm));
  session_->Shot("72-gsm-idle");
  // "Failed" is stored as -1, where "Passed" gives 1.
  EXPECT_TRUE(WaitFor([&] { return ResultsFile().find("[LED Test]\nResult=-1\n") != std::string::npos; }, 20))
      << ResultsFile();
  ASSERT_TRUE(session_->Run("SwitchToScreen(Diagnostics)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kDiagnostics; }, 20));
  ASSERT_NO_FATAL_FAILURE(Tap("Top Camera Test", kTopCamera));
  ASSERT_NO_FATAL_FAILURE(TapHere("Start"));
  session_->Shot("83-top-camera-running");
  ASSERT_NO_FATAL_FAILURE(TapHere("Passed"));
  ASSERT_NO_FATAL_FAILURE(Tap("Next", kBottomCamera));
  session_->Shot("68-bottom-camera-idle");
  EXPECT_TRUE(WaitFor([&] { return ResultsFile().find("[Top Camera Test]\nResult=1\n") != std::string::npos; }, 20))
      << ResultsFile();

  ASSERT_TRUE(session_->Run("SwitchToScreen(Diagnostics)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kDiagnostics; }, 20));
  // Arrival is the only check on the grid; its contents are kept just as a picture.
  ASSERT_NO_FATAL_FAILURE(Tap("Test Results", kResults));
  session_->Shot("82-results-after-chain");
}

}  // namespace
