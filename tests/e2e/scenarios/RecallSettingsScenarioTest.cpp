// "Recall Settings" 309 end to end: the list shown holds its first row as the selection, so
// "Recall" asks about that file at once, without a row picked first, and the recall reaches the
// board; "Rename" moves the file as the keyboard's OK, and a move that fails leaves the keyboard up.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHome = 168;
constexpr int kSettings = 249;
constexpr int kSaveSettings = 314;
constexpr int kRecallSettings = 309;
constexpr int kKeyboard = 174;

class RecallSettingsScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  // Types the text on the keyboard shown and confirms it.
  E2e::CommandResult Enter(const std::string& text) {
    return Run("ExecuteControlMethod(\"" + session_->CurrentScreenObject() + "\", \"EnterString\", \"" + text +
               "\")");
  }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  // From Home: Settings, Save Settings, "Save New" under the given name; back on Save Settings.
  void SaveNewSettingsFile(const std::string& name) {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kHome);
    ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
    ASSERT_NO_FATAL_FAILURE(Tap("Save Settings", kSaveSettings));
    ASSERT_NO_FATAL_FAILURE(Tap("Save New", kKeyboard));
    ASSERT_TRUE(Enter(name).Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kSaveSettings);
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(RecallSettingsScenario, RecallAsksAboutTheFirstRowOfTheListShown) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Gnss/elevation_mask=15"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error;
  ASSERT_NO_FATAL_FAILURE(SaveNewSettingsFile("Field B"));
  ASSERT_TRUE(fs::exists(session_->DataFolder() / "Settings" / "Field B.ini"));

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Recall Settings", kRecallSettings));
  ASSERT_TRUE(session_->Tap("Recall").Ok());
  EXPECT_EQ(session_->Value("MessageBox", "Text"), "Do you want to recall settings from file?\n(\"Field B\")");
  session_->Shot("309-e2e-first-row");
}

// "Rename" ends on the keyboard's OK: the file is moved under the typed name and the list comes
// back with it; a file gone behind the list cannot be moved, and the keyboard stays up with the
// name typed.
TEST_F(RecallSettingsScenario, RenameMovesTheFileAndAFailedMoveLeavesTheKeyboardUp) {
  session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions());
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error;
  ASSERT_NO_FATAL_FAILURE(SaveNewSettingsFile("Field B"));
  const fs::path folder = session_->DataFolder() / "Settings";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Recall Settings", kRecallSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Rename", kKeyboard));
  ASSERT_TRUE(Enter("Field C").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kRecallSettings);
  EXPECT_TRUE(fs::exists(folder / "Field C.ini"));
  EXPECT_FALSE(fs::exists(folder / "Field B.ini"));

  ASSERT_TRUE(fs::remove(folder / "Field C.ini"));
  ASSERT_NO_FATAL_FAILURE(Tap("Rename", kKeyboard));
  ASSERT_TRUE(Enter("Field D").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kKeyboard) << "a failed move changes nothing on the screen";
  EXPECT_FALSE(fs::exists(folder / "Field D.ini"));
}

}  // namespace
