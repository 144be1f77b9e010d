// The vessel guidance screens through the remote-control host: the survey action type
// "Guidance", so the action screen opens as "Hydro Guidance" with the task "Unnamed" and, over a
// board fixed from its first epoch, "Solution: RTK Fixed" (the screen's "Solution" property). An event
// point placed with the action key is saved as the task "Survey 1" through the task options and
// the save list's "New"; its folder's shapefiles are read with GDAL's ogrinfo. A second run loads
// "Survey 1" from the load list and shows it as the title.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHydro = 127, kTaskOptions = 167, kLoadList = 152, kSaveList = 153, kSaveNew = 160;

class HydroGuidanceScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession(E2e::SessionOptions options = {}) {
    options.settings.push_back("Stng/Survey/Actions/ActionType=Guidance");
    // A board with a fixed solution from its first epoch (the default walk starts stand-alone).
    options.boardScenario = "static-fixed.txt";
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  // From Home through the action key, as a user opens the action screen.
  void OpenActionScreen() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kHydro) << session_->CurrentScreenObject();
  }
  // The screen's title, which its activation also puts into the status bar.
  std::string Title() { return session_->Value(session_->CurrentScreenObject(), "Title"); }
  // The view's solution text without its blinking: the screen's "Solution" property. The first
  // epoch after the listeners subscribe comes up to a second later, so it is waited for.
  bool WaitForSolution(const std::string& expected) {
    std::string last;
    const bool shown = session_->WaitForValue(
        session_->CurrentScreenObject(), "Solution",
        [&](const std::string& value) {
          last = value;
          return value == expected;
        },
        10);
    if (!shown) ADD_FAILURE() << "the view shows \"" << last << "\", not \"" << expected << "\"";
    return shown;
  }
  static bool HaveOgrInfo() { return !E2e::E2eSession::CommandOutput("command -v ogrinfo").empty(); }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(HydroGuidanceScenario, AnEventPointSavedAsATaskFolderLoadsBackInTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_NO_FATAL_FAILURE(OpenActionScreen());
  EXPECT_EQ(Title(), "Unnamed");
  EXPECT_TRUE(WaitForSolution("Solution: RTK Fixed")) << "the view shows the board's fixed solution";
  session_->Shot("127-e2e-unnamed");

  // The action key places an event point here instead of leaving the screen.
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHydro);

  ASSERT_NO_FATAL_FAILURE(Tap("Task Options", kTaskOptions));
  ASSERT_NO_FATAL_FAILURE(Tap("Save task", kSaveList));
  ASSERT_NO_FATAL_FAILURE(Tap("New", kSaveNew));
  ASSERT_TRUE(session_->EnterString("Task name:", "Survey 1").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSaveNew) << session_->CurrentScreenObject();
  ASSERT_NO_FATAL_FAILURE(Tap("Save", kHydro));
  const fs::path folder = session_->DataFolder() / "Guidance" / "Survey 1";
  ASSERT_TRUE(fs::is_directory(folder)) << session_->Trace().substr(0, 4000);
  EXPECT_TRUE(fs::exists(folder / "specialPoints.shp"));
  if (HaveOgrInfo()) {
    const std::string info =
        E2e::E2eSession::CommandOutput("ogrinfo -ro -al -so '" + (folder / "specialPoints.shp").string() + "' 2>&1");
    EXPECT_NE(info.find("Feature Count: 1"), std::string::npos) << info;
    const std::string rows =
        E2e::E2eSession::CommandOutput("ogrinfo -ro -al '" + (folder / "specialPoints.shp").string() + "' 2>&1");
    EXPECT_NE(rows.find("Event Point 1"), std::string::npos) << rows;
  } else {
    ADD_FAILURE() << "ogrinfo (GDAL) is not installed: scripts/setup.sh installs it";
  }
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/HydroGuidance/Files/LastProject").value_or("<none>"), "Survey 1");
  const fs::path kept = fs::temp_directory_path() / ("hydro-e2e-" + std::to_string(::getpid()));
  fs::remove_all(kept);
  fs::copy(folder, kept, fs::copy_options::recursive);
  session_.reset();

  E2e::SessionOptions later;
  later.prepareRoot = [kept](const fs::path& newRoot) {
    const fs::path target = newRoot / "Mounted Volume" / "YQ Data" / "Guidance" / "Survey 1";
    fs::create_directories(target);
    fs::copy(kept, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(kept);
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(StartSession(later));
  ASSERT_NO_FATAL_FAILURE(OpenActionScreen());
  EXPECT_EQ(Title(), "Unnamed");
  ASSERT_NO_FATAL_FAILURE(Tap("Task Options", kTaskOptions));
  ASSERT_NO_FATAL_FAILURE(Tap("Load task", kLoadList));
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"0\")").Ok());
  session_->Shot("152-e2e-survey-1");
  ASSERT_NO_FATAL_FAILURE(Tap("Load", kHydro));
  EXPECT_EQ(Title(), "Survey 1");
  EXPECT_TRUE(WaitForSolution("Solution: RTK Fixed")) << "a loaded task keeps the receiver's solution";
  session_->Shot("127-e2e-survey-1");
}

}  // namespace
