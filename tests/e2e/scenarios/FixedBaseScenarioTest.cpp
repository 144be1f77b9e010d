// A fixed base station surveyed from the action screen on a static board, its position calculated
// from a few epochs: once they are averaged the board is given that reference (its phase centre
// and its antenna reference point, in the board's transcript), and every stop asks the board for
// the reference it holds then, rather than keeping the first answer for the rest of the run.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kActionScreen = 2;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class FixedBaseScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  bool Shown(const char* tile, int seconds) {
    return session_->WaitForValue(tile, "IsVisible", [](const std::string& v) { return !v.empty(); }, seconds);
  }
  // Start tapped until Stop stands: a tap that met a refresh rebuilding the tile makes no click.
  void StartSurvey() {
    ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
    if (!Shown("SurveyManaging - Stop", 30)) (void)session_->Tap("SurveyManaging - Start");
    ASSERT_TRUE(Shown("SurveyManaging - Stop", 60)) << "the base survey did not start";
  }
  void StopSurvey() {
    ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
    ASSERT_TRUE(Shown("SurveyManaging - Start", 30)) << "Start is not back after the stop";
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(FixedBaseScenario, TheAveragedReferenceReachesTheBoardAndEachStopAsksForItAgain) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/Survey/Actions/ActionType=FixedBaseStation",
                      "Stng/Survey/Actions/FixedBaseStation/PositionFrom=Calculate",
                      "Stng/Survey/BasePosition/CalculatedPosition/AverageCount=3",
                      "Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kActionScreen);

  StartSurvey();
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/ref/pos//geo,", 60000))
      << "the phase-centre reference never reached the board";
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/ref/arp//geo,", 30000))
      << "the antenna reference point never reached the board";
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/ref/avg/mode,0", 1000));
  StopSurvey();
  const std::string firstStop = session_->Transcript();
  ASSERT_GE(Count(firstStop, "print,/par/pos/pd/ref/pos/geo"), 1u) << "the stop did not read the base";

  // The second start averages again and gives the board that reference too; the survey runs then.
  StartSurvey();
  session_->WaitForTranscriptWhere([](const std::string& t) { return Count(t, "set,/par/ref/arp//geo,") >= 2; }, 60000);
  ASSERT_EQ(Count(session_->Transcript(), "set,/par/ref/arp//geo,"), 2u) << "the second start sent no reference";
  // As at the first stop, the survey records once the averaging mode is given back after the
  // reference; a stop before that stores no point and reads no base.
  session_->WaitForTranscriptWhere(
      [](const std::string& t) {
        return Count(t.substr(t.rfind("set,/par/ref/arp//geo,")), "set,/par/ref/avg/mode,0") > 0;
      },
      30000);
  StopSurvey();
  // The stop's read of the base can reach the board after Start is back on the screen.
  const std::size_t firstReads = Count(firstStop, "print,/par/pos/pd/ref/pos/geo");
  session_->WaitForTranscriptWhere(
      [firstReads](const std::string& t) { return Count(t, "print,/par/pos/pd/ref/pos/geo") > firstReads; }, 30000);
  EXPECT_GT(Count(session_->Transcript(), "print,/par/pos/pd/ref/pos/geo"), firstReads)
      << "the second stop kept the first stop's reference instead of asking the board";
}

}  // namespace
