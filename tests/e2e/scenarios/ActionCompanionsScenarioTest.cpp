// The action screen's companions end to end: YQ on a static board with an RTK fixed solution and
// six RTK engines. From Home the action-screen key opens screen 2; the RTK tile opens the engines
// screen, which orders the engine records once a second and shows six columns; "Reset" restarts
// the board's position computation; "CSS" shows the engine table; leaving stops the records. Then
// Home's "Camera" tile opens the take-photos screen, where "Run/Pause", "Preview" and
// "Save Photo" leave one JPEG photo, named ".png", in the day's folder of the free camera shots.
// A second session surveys a stake-out: the action-screen key opens the secondary screen, whose
// LEFT key (4) cycles the views 1, 2 (the camera's picture with the stake-out plot) and 0. A third
// opens the camera sky plot from the Camera Manager and leaves it before the secondary screen's
// camera view: the view asks the board for its orientation again.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "ScreenView.h"

namespace {

// The static board of the action screen's scenario with six engines.
const char kSixEngineBoard[] =
    "seed 11\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
    "position 47.500000 19.000000 130.000\naccuracy 0 fixed 0.010 0.018\ncorrection-age 1.0\n"
    "param /par/pos/pd/numeng 6\n";

class ActionCompanionsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-e2e-companions-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    std::ofstream(folder_ / "six-engines.txt") << kSixEngineBoard;
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) { return session_->Value(control, property); }
  // Counts the board's lines holding the text (what it heard and said).
  std::size_t Count(const std::string& text) const {
    const std::string transcript = session_->Transcript();
    std::size_t count = 0;
    for (std::size_t at = transcript.find(text); at != std::string::npos; at = transcript.find(text, at + 1)) ++count;
    return count;
  }
  // Until the current screen, as the automation service shows it, satisfies the test.
  bool WaitForView(const std::function<bool(const std::vector<E2eView::ViewedObject>&)>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
      if (done(E2eView::ViewAll(*session_))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    } while (std::chrono::steady_clock::now() < deadline);
    return done(E2eView::ViewAll(*session_));
  }
  // The secondary screen's first cell: "N" in view 0, "CTT" in view 1; in view 2 the camera's
  // picture and the plot (no automation objects) stand in place of the cells.
  static bool ShowsView(const std::vector<E2eView::ViewedObject>& objects, const std::string& view) {
    const std::vector<std::string> cells = E2eView::CellTexts(objects, 420.0f);
    if (view == "2") return cells.empty();
    return cells.size() == 9 && cells[0] == (view == "0" ? "N" : "CTT");
  }
  bool WaitForCount(const std::string& text, std::size_t count, int seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Count(text) >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return Count(text) >= count;
  }

  std::filesystem::path folder_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(ActionCompanionsScenario, TheEnginesOfTheBoardAndAPhotoFromTheCamera) {
  E2e::SessionOptions options;
  options.boardScenario = (folder_ / "six-engines.txt").string();
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(session_->WaitForValue("RTK", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60))
      << Value("RTK", "AccuracyType");
  EXPECT_EQ(Count("/msg/bwx/mu:1"), 0u) << "no engine records before the screen is shown";

  ASSERT_TRUE(session_->Tap("RTK").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 236);
  ASSERT_TRUE(session_->WaitForTranscript("em,,{/msg/bwx/mu:1}", 10000)) << "the records are ordered once a second";
  // Six engine panels once the first records have come (none is shown before).
  ASSERT_TRUE(WaitForView(
      [](const std::vector<E2eView::ViewedObject>& objects) {
        return E2eView::CountVisible(objects, "CKP4RTKDataControl") == 6;
      },
      30))
      << "six engine columns";
  session_->Shot("236-e2e-six-engines");

  ASSERT_TRUE(session_->Tap("Reset").Ok());
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/pos/pd/reset,on", 10000)) << "Reset reaches the board";

  // The engine table orders the records for itself and counts the flags.
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 235);
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 236);
  const std::size_t stops = Count("dm,,{/msg/bwx/mu}");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  EXPECT_TRUE(WaitForCount("dm,,{/msg/bwx/mu}", stops + 1, 10)) << "leaving the engines screen stops the records";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Camera").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 404);
  ASSERT_TRUE(session_->Tap("Run/Pause").Ok());
  ASSERT_TRUE(session_->Tap("Preview").Ok());
  session_->Shot("404-e2e-preview");
  ASSERT_TRUE(session_->Tap("Save Photo").Ok());
  std::vector<std::filesystem::path> photos;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(session_->DataFolder()))
    if (entry.is_regular_file() && entry.path().filename().string().find("Front_Photo") != std::string::npos)
      photos.push_back(entry.path());
  ASSERT_EQ(photos.size(), 1u) << "one photo on internal memory (the session has no card)";
  EXPECT_EQ(photos[0].extension(), ".png") << "the shared name maker's, the content JPEG all the same";
  EXPECT_EQ(photos[0].parent_path().filename().string().size(), 8u) << photos[0];
  EXPECT_EQ(photos[0].parent_path().parent_path(), std::filesystem::path(session_->DataFolder()) / "Photos")
      << "with the free camera shots: " << photos[0];
  const std::string kind = E2e::E2eSession::CommandOutput("file -b '" + photos[0].string() + "'");
  EXPECT_NE(kind.find("JPEG"), std::string::npos) << kind;
  const std::string decoded = E2e::E2eSession::CommandOutput("djpeg -pnm '" + photos[0].string() + "' | head -c 20 | sed -n 2p");
  EXPECT_TRUE(decoded.find("1024 768") != std::string::npos || decoded.find("2048 1536") != std::string::npos) << decoded;
}

TEST_F(ActionCompanionsScenario, TheSecondaryScreenCyclesTheStakeOutViews) {
  E2e::SessionOptions options;
  options.boardScenario = (folder_ / "six-engines.txt").string();
  options.settings = {"Stng/Survey/Actions/ActionType=StakeOut"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  // The key opens the secondary screen only over the board's solution, which the action screen
  // shows: a quick walk (an optimised build, a slow board on a busy machine) would press it first.
  ASSERT_TRUE(session_->WaitForValue("RTK", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60))
      << Value("RTK", "AccuracyType");
  // Over a board whose fix is there at once this second press would come inside the program's
  // bounce window of the first; the session keeps the two apart (E2eSession::Run).
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 354) << session_->Trace().substr(session_->Trace().size() > 4000 ? session_->Trace().size() - 4000 : 0);
  ASSERT_TRUE(WaitForView([](const std::vector<E2eView::ViewedObject>& objects) { return ShowsView(objects, "0"); }, 10))
      << "view 0";
  session_->Shot("354-e2e-view-0");
  for (const char* view : {"1", "2", "0"}) {
    ASSERT_TRUE(Run("PressHardwareKey(LEFT)").Ok());
    ASSERT_TRUE(WaitForView([&](const std::vector<E2eView::ViewedObject>& objects) { return ShowsView(objects, view); }, 10))
        << "view " << view;
    if (std::string(view) == "2") session_->Shot("354-e2e-view-2");
  }
}

// The camera sky plot (26) held the camera's pose listeners and let them go as it was left; the
// secondary screen's camera view holds them again, asking the board for its orientation, so its
// plot follows the board's records, not the last one 26 heard.
TEST_F(ActionCompanionsScenario, TheCameraViewTakesTheBoardsPoseAgainAfterACameraScreen) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Survey/Actions/ActionType=StakeOut", "Stng/Temporary/System/ExtendedMode=on"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  const auto tap = [&](const std::string& control, int opens) {
    ASSERT_TRUE(session_->Tap(control).Ok()) << control;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (session_->CurrentScreenId() != opens && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control;
  };
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(tap("System", 402));
  ASSERT_NO_FATAL_FAILURE(tap("System Tools", 239));
  ASSERT_NO_FATAL_FAILURE(tap("Managers", 240));
  ASSERT_NO_FATAL_FAILURE(tap("Camera Manager", 24));
  ASSERT_NO_FATAL_FAILURE(tap("Camera Experimental", 26));
  ASSERT_NO_FATAL_FAILURE(tap("BottomStatusBar:Minus", 24));

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(session_->WaitForValue("RTK", "AccuracyType", [](const std::string& v) { return !v.empty(); }, 60));
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 354);
  // Taking the listeners asks the board for its orientation; 26 asked once and let them go.
  const std::size_t asked = Count("/par/pos/orient,on");
  EXPECT_GE(asked, 1u) << "the camera sky plot asked the board for its orientation";
  for (const char* view : {"1", "2"}) {
    ASSERT_TRUE(Run("PressHardwareKey(LEFT)").Ok());
    ASSERT_TRUE(WaitForView([&](const std::vector<E2eView::ViewedObject>& objects) { return ShowsView(objects, view); }, 10))
        << view;
  }
  EXPECT_TRUE(WaitForCount("/par/pos/orient,on", asked + 1, 20)) << "the camera view holds the listeners again";
}

}  // namespace
