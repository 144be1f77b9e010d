// Setting a point survey up before it starts, end to end: from the action screen's title to
// "Point Survey" (220), the name typed there, a code created on "Create Code" (63) with one
// attribute and chosen on "Select Code" (244), that code stored as the second favourite by holding
// its button (the pointer of a private X server pressed on it in the program's window), "Next"
// back to the action screen, and a point surveyed there on a static board: the map holds the point
// under that name with the code, the settings file holds the favourite, the code library holds the
// code once, and creating the same code again is refused and adds no row.

#include <gtest/gtest.h>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/split.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "X11Input/XTestPointer.h"
#include "XvfbServer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAction = 2, kPointSurvey = 220, kSelectCode = 244, kCreateCode = 63;

// What the sqlite3 tool prints for the statement; empty when it failed.
std::string Sql(const fs::path& database, const std::string& statement) {
  const std::string command = "sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' \"" + statement + "\" 2>&1";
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
    return session_->DataFolder() / "Maps" / current.substr(0, current.find('\n')) / "data.db";
  }
  // The favourite buttons show untranslated code names and carry no identifier of their own: they
  // are the one row of five equal buttons; the index counts from the left. Empty when the row was
  // not found.
  std::string FavouriteButton(std::size_t index) {
    std::vector<std::string> ids;
    const std::string listed = Run("GetControlsIds").text;
    boost::algorithm::split(ids, listed, [](char c) { return c == '\r' || c == '\n'; });
    std::map<std::tuple<double, double, double>, std::map<double, std::string>> rows;
    for (const std::string& id : ids) {
      if (!boost::algorithm::starts_with(id, "Control ")) continue;
      if (Value(id, "Type").find("ButtonControl") == std::string::npos) continue;
      std::istringstream rect(Value(id, "BoundingRectAbs"));
      double left = 0, top = 0, right = 0, bottom = 0;
      char comma = 0;
      if (!(rect >> left >> comma >> top >> comma >> right >> comma >> bottom)) continue;
      rows[{top, right - left, bottom - top}][left] = id;
    }
    for (const auto& row : rows)
      if (row.second.size() == 5 && index < 5) return std::next(row.second.begin(), long(index))->second;
    return {};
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

  // Declared before the session, so the program ends before its X server does.
  XvfbServer xvfb_;
  std::unique_ptr<E2e::XTestPointer> pointer_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(SurveySetupScenario, ThePointSurveyScreenSetsNameAndCodeOfTheNextPoint) {
  if (!xvfb_.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
  pointer_ = std::make_unique<E2e::XTestPointer>(xvfb_.Display());
  if (!pointer_->IsAvailable()) GTEST_SKIP() << "the X test extension is not available";
  E2e::SessionOptions options;
  // In a window of its own on the private X server, where the pointer presses as a user's hand.
  options.programEnvironment = {{"DISPLAY", xvfb_.Display()}, {"YQ_HEADLESS", "0"}};
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  // A survey starts only on a board that has taken up its work; a Start tapped before then is
  // refused with a message the walk does not expect, and a loaded machine can show the fix on
  // screen before that.
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";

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

  // Holding the second favourite stores the current code in it; the release applies nothing. The
  // hold is a user's: the X server's pointer pressed on the button in the program's window.
  const std::string f2 = FavouriteButton(1);
  ASSERT_FALSE(f2.empty()) << "no row of favourites among\n" << Run("GetControlsIds").text;
  std::istringstream rect(Value(f2, "BoundingRectAbs"));
  int left = 0, top = 0, right = 0, bottom = 0;
  char comma = 0;
  ASSERT_TRUE(rect >> left >> comma >> top >> comma >> right >> comma >> bottom) << Value(f2, "BoundingRectAbs");
  unsigned long window = 0;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       !window && std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(50)))
    window = pointer_->FindWindow("YQ");
  ASSERT_NE(window, 0u) << "no window of the program on " << xvfb_.Display();
  const auto pressed = std::chrono::steady_clock::now();
  ASSERT_TRUE(pointer_->Press(window, (left + right) / 2, (top + bottom) / 2));
  const bool stored = WaitForValue(f2, "Text", [](const std::string& v) { return v == "WALL"; }, 10);
  const auto held = std::chrono::steady_clock::now() - pressed;
  ASSERT_TRUE(pointer_->Release());
  ASSERT_TRUE(stored) << "the hold did not store the code";
  EXPECT_GE(held, std::chrono::seconds(3)) << "stored before three seconds";
  EXPECT_EQ(session_->CurrentScreenId(), kPointSurvey) << session_->CurrentScreenObject();
  EXPECT_EQ(Value("Code", "Value"), "WALL");
  EXPECT_EQ(Value(f2, "Text"), "WALL");
  session_->Shot("220-e2e-favourite");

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
  ASSERT_TRUE(session_->WaitForStartLive(30)) << Value("Map", "Coordinates Layer X");
  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Stop", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "the survey did not start";
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return std::atoi(v.c_str()) >= 3; }, 60));
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "Start is not back";
  EXPECT_EQ(Sql(CurrentMapFile(), "SELECT CodeName FROM GeometryObjects WHERE Name = 'E2E1';"), "WALL\n");
  // The coordinate is dated by its measurement and the point by the store's clock, which follows
  // the board: both on the scenario's day, far from the host's.
  EXPECT_EQ(Sql(CurrentMapFile(),
                "SELECT count(DISTINCT date(t + 2400000.5)) || ' ' || min(date(t + 2400000.5)) FROM (SELECT CTime AS t "
                "FROM GeometryObjects "
                "WHERE Name = 'E2E1' UNION ALL SELECT c.CTime FROM Coords c JOIN GeometryObjects g ON c.GeomObjID = g.ID "
                "WHERE g.Name = 'E2E1');"),
            "1 2024-03-01\n");
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Common/Survey/FavouriteCodes/F2_CodeName").value_or("<none>"), "WALL");
  session_.reset();
}

}  // namespace
