// The receiver settings screens end to end: YQ on the simulated board, each screen reached by its
// registry title through the remote-control host. The elevation mask chosen in the case editor
// and the levelling correction switched on reach the settings file; the mask reaches the board
// through its mapper, while the correction stays with the program's own receiver model.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"
#include "ScenarioTraceLines.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class ReceiverSettingsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>();
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  // Leaving the settings screen for Home stores the edits (and runs the mappers).
  void LeaveToHome() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 168);
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(ReceiverSettingsScenario, TheElevationMaskChosenInTheCaseEditorReachesTheBoard) {
  ASSERT_TRUE(Run("SwitchToScreen(\"GNSS\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 294);
  session_->Shot("294-e2e");
  ASSERT_TRUE(session_->Tap("Elevation Mask").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 29) << "the mask's list opens in the case editor";
  session_->Shot("29-e2e-elevation-mask");
  ASSERT_TRUE(session_->Tap("15 Degrees").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 294);
  LeaveToHome();
  const auto settingsLines = [this] {
    return E2e::TraceLinesWith(session_->Trace(), {"Settings", "OnReceiverWorkStarted", "ElevationMask"});
  };
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/lock/elm,15", 20000))
      << session_->Transcript().substr(0, 4000) << settingsLines();
  EXPECT_EQ(session_->Ini("Stng/Gnss/elevation_mask").value_or(""), "15") << settingsLines();
}

TEST_F(ReceiverSettingsScenario, TheRecordingSatelliteLimitReachesTheBoard) {
  ASSERT_TRUE(Run("SwitchToScreen(\"Record Data\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 311);
  ASSERT_TRUE(session_->Tap("Record data when satellites are more than").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 29) << "the limit's list opens in the case editor";
  ASSERT_TRUE(session_->Tap("6 satellites").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 311);
  LeaveToHome();
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/out/minsvs/cur/file/a,6", 20000))
      << session_->Transcript().substr(0, 4000)
      << E2e::TraceLinesWith(session_->Trace(), {"Settings", "SatellitesLimit"});
  EXPECT_EQ(session_->Ini("Stng/Gnss/RecordData/SatellitesLimit").value_or(""), "6");
}

TEST_F(ReceiverSettingsScenario, TheCorrectionExtrapolationTimeReachesTheBoard) {
  ASSERT_TRUE(Run("SwitchToScreen(\"RTK/DGPS Settings\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 313);
  ASSERT_TRUE(session_->Tap("Use data for up to").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 29) << "the times open in the case editor";
  ASSERT_TRUE(session_->Tap("12 Sec").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 313);
  LeaveToHome();
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/pos/pd/textr,12", 20000))
      << session_->Transcript().substr(0, 4000)
      << E2e::TraceLinesWith(session_->Trace(), {"Settings", "Extrapolate"});
  EXPECT_EQ(session_->Ini("Stng/Gnss/ReceiveData/Extrapolate").value_or(""), "12");
}

// The preset of the Advanced screen's "Tracking Loops" reaches the board's loop bandwidths in the
// running session.
TEST_F(ReceiverSettingsScenario, TheTrackingLoopsPresetReachesTheBoard) {
  ASSERT_TRUE(Run("SwitchToScreen(\"Advanced\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 251);
  ASSERT_TRUE(session_->Tap("Tracking Loops").Ok());
  ASSERT_NE(session_->CurrentScreenId(), 251) << "the presets open in the case editor";
  ASSERT_TRUE(session_->Tap("Fast").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 251);
  LeaveToHome();
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/raw/pll/band,35", 20000))
      << session_->Transcript().substr(0, 4000) << E2e::TraceLinesWith(session_->Trace(), {"Settings", "TrackingLoops"});
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/raw/gdclls/band,4", 20000));
  EXPECT_EQ(session_->Ini("Stng/Gnss_Advanced/tracking_loops").value_or(""), "Fast");
}

TEST_F(ReceiverSettingsScenario, CorrectingByTheLevelsSetsTheModelAndSendsTheBoardNothing) {
  ASSERT_TRUE(Run("SwitchToScreen(\"Mounting Method\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 210);
  ASSERT_TRUE(session_->Tap("Correct by Levels").Ok());
  session_->Shot("210-e2e-levels");
  const std::string ran = "Post execute MountingMethodMapper";
  const std::size_t runsBefore = Occurrences(session_->Trace(), ran);
  LeaveToHome();
  ASSERT_TRUE(TestSupport::WaitFor([&] { return Occurrences(session_->Trace(), ran) > runsBefore; }, 20000))
      << E2e::TraceLinesWith(session_->Trace(), {"Settings", "MountingMethod"});
  // The orientation switch and the antenna height are the program's own: the pole correction
  // reads them from the command port's model, and the board never hears of them.
  EXPECT_EQ(session_->Transcript().find("/mpar/"), std::string::npos) << session_->Transcript().substr(0, 4000);
  EXPECT_EQ(session_->Ini("Stng/Gnss/MountingMethod/CorrectByLevels").value_or(""), "on");
}

}  // namespace
