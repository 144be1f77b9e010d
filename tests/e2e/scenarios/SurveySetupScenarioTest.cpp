// Setting a point survey up before it starts, end to end: from the action screen's title to
// "Point Survey" (220), the name typed there, a code created on "Create Code" (63) with one
// attribute and chosen on "Select Code" (244), "Next" back to the action screen, and a point
// surveyed there on a static board: the map holds the point under that name with the code, the
// code library holds the code once, and creating the same code again is refused and adds no row.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAction = 2, kPointSurvey = 220, kSelectCode = 244, kCreateCode = 63;

// What the sqlite3 tool prints for the statement; empty when it failed.
std::string Sql(const fs::path& database, const std::string& statement) {
  const std::string command = "sqlite3 -bail '" + database.string() + "' \"" + statement + "\" 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

class SurveySetupScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) {
    return session_->Value(control, property);
  }
  bool WaitForValue(const std::string& control, const std::string& property,
                    const std::function<bool(const std::string&)>& done, int seconds) {
    return session_->WaitForValue(control, property, done, seconds);
  }
  // The code library the program made under its data folder.
  fs::path CodeLibrary() const {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(session_->DeviceRoot(), error))
      if (entry.path().filename() == "Code.db3") return entry.path();
    return {};
  }
  fs::path CurrentMapFile() {
    const std::string current = E2e::E2eSession::ToolOutput(
        session_->DeviceRoot(), "maps --data '" + session_->DataFolder().string() + "' --current");
    return session_->DataFolder() / "Maps" / current.substr(0, current.find('\n')) / "data.db3";
  }
  // From the code row of 220 through 244 to 63, the form filled and "Create" pressed.
  void CreateCode(const std::string& name, const std::string& attribute) {
    ASSERT_TRUE(session_->Tap("Code").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kSelectCode) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->Tap("Create").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kCreateCode) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->EnterString("Code", name).Ok()) << session_->CurrentScreenObject();
    ASSERT_EQ(session_->CurrentScreenId(), kCreateCode);
    ASSERT_TRUE(session_->EnterString("AttributeName:1", attribute).Ok()) << session_->CurrentScreenObject();
    ASSERT_EQ(session_->CurrentScreenId(), kCreateCode);
    ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(SurveySetupScenario, ThePointSurveyScreenSetsNameAndCodeOfTheNextPoint) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAction);
  ASSERT_TRUE(session_->Tap("Title").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointSurvey) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->EnterString("Name", "E2E1").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointSurvey) << session_->CurrentScreenObject();

  CreateCode("WALL", "Height");
  ASSERT_EQ(session_->CurrentScreenId(), kSelectCode) << session_->CurrentScreenObject();
  const fs::path codes = CodeLibrary();
  ASSERT_FALSE(codes.empty()) << "no Code.db3 under " << session_->DeviceRoot();
  EXPECT_EQ(Sql(codes, "SELECT count(*) FROM Code WHERE Name = 'WALL';"), "1\n");
  ASSERT_TRUE(session_->Tap("Code:WALL").Ok());
  ASSERT_TRUE(session_->Tap("Select").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointSurvey) << session_->CurrentScreenObject();
  EXPECT_EQ(Value("Code", "Value"), "WALL");
  session_->Shot("220-e2e-code");

  // The same name again: the form stays with the message and the library keeps one row.
  CreateCode("WALL", "Height");
  EXPECT_EQ(session_->CurrentScreenId(), kCreateCode) << "refused with a message, the form stays";
  session_->Tap("OK");
  EXPECT_EQ(Sql(codes, "SELECT count(*) FROM Code WHERE Name = 'WALL';"), "1\n");
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_TRUE(session_->Tap("Title").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointSurvey) << session_->CurrentScreenObject();

  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Next";
  ASSERT_EQ(session_->CurrentScreenId(), kAction) << session_->CurrentScreenObject();
  ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60));
  // The title names the next point and its code.
  EXPECT_EQ(Value("Title", "CenterLabel"), "E2E1 [WALL]");
  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Stop", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "the survey did not start";
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return std::atoi(v.c_str()) >= 3; }, 60));
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "Start is not back";
  EXPECT_EQ(Sql(CurrentMapFile(), "SELECT CodeName FROM GeometryObjects WHERE Name = 'E2E1';"), "WALL\n");
}

}  // namespace
