// The help and information screens in the running program, reached as a user reaches them: Home's
// "User Manual" to the FAQ list, a picked question to its answer and back, and on to the product
// pages; the update screen's "Release Notes" to a release's note on the same answer screen, and
// its "Settings" on to the choice of what an update covers, where a cleared box is stored.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kHome = 168;
constexpr int kLearn = 175;
constexpr int kFaq = 91;
constexpr int kAnswer = 90;
constexpr int kProductOptions = 217;
constexpr int kStandardItems = 367;
constexpr int kAccessories = 1;
constexpr int kSupport = 379;
constexpr int kUpdateNow = 388;
constexpr int kReleaseNotes = 234;
// The bottom line's left button, "Back" on every screen here.
constexpr char kBack[] = "BottomStatusBar:Minus";

class HelpScreensScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session_.Start(error)) << error << "\n" << session_.Trace().substr(0, 4000);
    ASSERT_TRUE(session_.Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_.CurrentScreenId(), kHome);
  }
  void TearDown() override { session_.Stop(); }

  // The screen that a tap, a key or a pick opened: the switch may still be queued.
  bool Reached(int id) {
    return TestSupport::WaitFor([&] { return session_.CurrentScreenId() == id; }, 10000);
  }
  std::string Title() {
    const std::string screen = session_.CurrentScreenObject();
    return screen.empty() ? std::string() : session_.Value(screen, "Title");
  }
  // Home, Support, "Update Software" (the support screen's first button, with the focus).
  void OpenUpdateNow() {
    // The update level the screen is built with comes from the receiver-name mapper, which runs
    // after the mappers that switch the communication board's modules (about a second each at the
    // board's 600 baud): a screen opened before it has no level's buttons.
    ASSERT_TRUE(session_.WaitForTrace("Post execute HiddenModeSwitchMapper", 60000)) << session_.TraceTail();
    ASSERT_TRUE(session_.Tap("Support").Ok());
    ASSERT_TRUE(Reached(kSupport));
    ASSERT_TRUE(session_.Run("PressHardwareKey(ACTION)").Ok());
    ASSERT_TRUE(Reached(kUpdateNow));
  }
  bool Pick(int row) {
    return session_.Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(row) + "\")")
        .Ok();
  }

  E2e::E2eSession session_;
};

TEST_F(HelpScreensScenario, TheUserManualLeadsToTheAnswersAndTheProductPages) {
  ASSERT_TRUE(session_.Tap("User Manual").Ok());
  ASSERT_TRUE(Reached(kLearn));
  ASSERT_TRUE(session_.Tap("How to...").Ok());
  ASSERT_TRUE(Reached(kFaq));
  ASSERT_TRUE(Pick(2));
  ASSERT_TRUE(Reached(kAnswer)) << session_.TraceTail();
  EXPECT_EQ(Title(), "Answer") << "the list's own title, not the question";
  session_.Shot("90-e2e-faq");
  ASSERT_TRUE(session_.Tap(kBack).Ok());
  ASSERT_TRUE(Reached(kFaq));
  ASSERT_TRUE(session_.Tap(kBack).Ok());
  ASSERT_TRUE(Reached(kLearn));

  ASSERT_TRUE(session_.Tap("Options").Ok());
  ASSERT_TRUE(Reached(kProductOptions));
  ASSERT_TRUE(session_.Tap("Standard Items").Ok());
  ASSERT_TRUE(Reached(kStandardItems));
  ASSERT_TRUE(session_.Tap(kBack).Ok());
  ASSERT_TRUE(Reached(kProductOptions));
  ASSERT_TRUE(session_.Tap("Accessories").Ok());
  ASSERT_TRUE(Reached(kAccessories));
  session_.Shot("1-e2e");
}

TEST_F(HelpScreensScenario, TheUpdateScreensReleaseNotesOpenTheNoteOfTheRelease) {
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  ASSERT_TRUE(session_.Tap("Release Notes").Ok());
  ASSERT_TRUE(Reached(kReleaseNotes));
  ASSERT_TRUE(Pick(0));
  ASSERT_TRUE(Reached(kAnswer)) << session_.TraceTail();
  EXPECT_EQ(Title(), "Release 1.10");
  session_.Shot("90-e2e-release-note");
  ASSERT_TRUE(session_.Tap(kBack).Ok());
  EXPECT_TRUE(Reached(kReleaseNotes));
}

// The ordinary device's "Settings" (usable once the check the screen started has ended) opens the
// update configuration, whose "Select Software" opens the targets; "GNSS" cleared there is stored.
TEST_F(HelpScreensScenario, TheUpdateSettingsLeadToTheTargetsWhereAClearedBoxIsStored) {
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  ASSERT_TRUE(TestSupport::WaitFor(
      [&] {
        (void)session_.Tap("Settings");
        return !session_.Value("Retry Attempts:", "Value").empty();
      },
      30000))
      << session_.TraceTail();
  EXPECT_EQ(session_.Value("Retry Attempts:", "Value"), "Infinity");
  ASSERT_TRUE(session_.Tap("Select Software").Ok());
  ASSERT_TRUE(TestSupport::WaitFor([&] { return session_.Value("GNSS", "IsVisible") == "True"; }, 10000))
      << session_.Run("GetControlsIds()").text;
  EXPECT_EQ(session_.Value("GNSS", "Value"), "1") << "ticked on a fresh device";
  ASSERT_TRUE(session_.Tap("GNSS").Ok());
  EXPECT_TRUE(session_.WaitForValue("GNSS", "Value", [](const std::string& v) { return v == "0"; }, 10));
  session_.Shot("9-e2e-gnss-cleared");
  // Back to the configuration; the settings file is written a moment after the screens are left.
  ASSERT_TRUE(session_.Tap(kBack).Ok());
  ASSERT_TRUE(TestSupport::WaitFor([&] { return !session_.Value("Retry Attempts:", "Value").empty(); }, 10000));
  const auto stored = [&] { return session_.Ini("Stng/Support/UpdateFirmware/GnssFirmware") == std::optional<std::string>("off"); };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!stored() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(stored()) << session_.Ini("Stng/Support/UpdateFirmware/GnssFirmware").value_or("(none)");
  EXPECT_EQ(session_.Ini("Stng/Support/UpdateFirmware/GeoData").value_or("on"), "on") << "the other boxes stay";
}

}  // namespace
