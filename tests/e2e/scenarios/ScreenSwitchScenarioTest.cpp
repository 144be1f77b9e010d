// Screen switches as the automation service sees them: the shown screen answers under one object
// id, "CurrentScreen", whichever screen it is, with the registry title as "Id" and, as "Title",
// what the status bar says over the screen (which a screen may change after it is shown); a
// device screen that only the menus keep for the service mode opens when asked for by name.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

class ScreenSwitchScenario : public ::testing::Test {
 protected:
  void StartSession(E2e::SessionOptions options = {}) {
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string ScreenValue(const std::string& property) {
    const E2e::CommandResult value = Run("GetControlPropertyValue(\"CurrentScreen\", \"" + property + "\")");
    return value.Ok() ? value.text : "(no answer: " + value.text + ")";
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(ScreenSwitchScenario, TheShownScreenAnswersUnderOneIdWhicheverItIs) {
  StartSession();
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  const E2e::CommandResult ids = Run("GetControlsIds");
  ASSERT_TRUE(ids.Ok()) << ids.text;
  EXPECT_NE(ids.text.find("CurrentScreen\r\n"), std::string::npos) << ids.text;
  EXPECT_EQ(ScreenValue("Id"), "Home");
  EXPECT_EQ(session_->CurrentScreenObject(), "CurrentScreen");

  ASSERT_TRUE(Run("SwitchToScreen(\"CoGo\")").Ok());
  EXPECT_EQ(ScreenValue("Id"), "CoGo");
  EXPECT_EQ(ScreenValue("Title"), "CoGo");
  const E2e::CommandResult view = Run("ExecuteControlMethod(\"CurrentScreen\", \"ViewUserInterface\")");
  ASSERT_TRUE(view.Ok()) << view.text;
  EXPECT_NE(view.text.find("CurrentScreen\r\n\tBoundingRectAbs : 0, 0, 800, 480\r\n"), std::string::npos) << view.text;
}

// The screenshot key photographs the shown screen: the picture is written on the long-task
// thread by the application's save command, a PNG of the whole display in a dated folder of
// "ScreenShots".
TEST_F(ScreenSwitchScenario, TheScreenshotKeyWritesAPngOfTheShownScreen) {
  StartSession();
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  const auto shots = [this] {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(session_->DataFolder(), error), end; !error && it != end;
         it.increment(error)) {
      const std::string path = it->path().string();
      if (it->path().extension() == ".png" && path.find("/ScreenShots/") != std::string::npos) found.push_back(it->path());
    }
    return found;
  };
  ASSERT_TRUE(shots().empty());
  ASSERT_TRUE(Run("PressHardwareKey(F5)").Ok());
  // The write runs after the key on its own thread, the name reserved before the picture goes in:
  // wait for a file whose header reads, within a bound.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::vector<std::filesystem::path> written;
  unsigned width = 0, height = 0;
  const auto readable = [&] {
    written = shots();
    if (written.size() != 1) return false;
    std::ifstream file(written[0], std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), {});
    return E2e::PngSize(png, width, height);
  };
  while (!readable() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].parent_path().filename().string().size(), 8u) << "a dated folder: " << written[0];
  EXPECT_TRUE(readable()) << written[0];
  EXPECT_EQ(width, 800u);
  EXPECT_EQ(height, 480u);
}

// An offset survey names the point being measured in the status bar's own title: that is the
// action screen's title for the service too, not the screen's registered one.
TEST_F(ScreenSwitchScenario, TheTitleIsWhatTheStatusBarShows) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/Survey/Actions/ActionType=OffsetOfflineSurvey"};
  StartSession(std::move(options));
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  EXPECT_EQ(ScreenValue("Id"), "Action Screen");
  EXPECT_TRUE(session_->WaitForValue("CurrentScreen", "Title", [](const std::string& v) { return v == "P1"; }, 10))
      << ScreenValue("Title");
}

// Only the menus keep the device screens for the service mode: asked for by name, one opens.
TEST_F(ScreenSwitchScenario, AServiceScreenOutsideTheServiceModeOpens) {
  StartSession();
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(\"Power Management\")").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), 224) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("MessageBox", "Text"), "");
}

}  // namespace
