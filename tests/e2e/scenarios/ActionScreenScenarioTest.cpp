// The action screen end to end: YQ on a static board with an RTK fixed solution and the
// survey-managing column switched on; from Home the action-screen key opens screen 2, the RTK tile
// reaches "RTK Fixed", the title in the status bar names the next point, a point is started and
// stopped there after five epochs, and the current map holds the new point where the board stands.
// On a board held off, a Start tapped at once is drawn greyed and starts nothing and says nothing,
// also once the board works, and a Stop in the start's delay says that no point was stored. An offset survey's
// "Create" previews its points on the map.

#include <algorithm>
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

constexpr double kLatitude = 47.5;
constexpr double kLongitude = 19.0;

// The mean position of the pixels of exactly this colour in a picture the host took, through the
// standard-library PNG reader beside the Python client; false without any such pixel.
bool CentreOf(const std::string& png, const std::filesystem::path& folder, const char* rgb, double& x, double& y) {
  const std::filesystem::path file = folder / "colour-shot.png";
  std::ofstream(file, std::ios::binary) << png;
  const std::string program = "import sys; sys.path.insert(0, '" + std::string(E2E_PYTHON_SCRIPTS) +
                              "'); import png_colours as p; w, s, rows = p.pixels('" + file.string() +
                              "'); q = [(x, y) for y in range(len(rows)) for x in range(len(rows[y]) // s) if "
                              "tuple(rows[y][x * s:x * s + 3]) == (" + rgb + ")]; "
                              "print(len(q), sum(a for a, b in q) / max(len(q), 1), sum(b for a, b in q) / max(len(q), 1))";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("/usr/bin/python3 -c \"" + program + "\"").c_str(), "r"),
                                             ::pclose);
  int count = 0;
  if (!pipe || std::fscanf(pipe.get(), "%d %lf %lf", &count, &x, &y) != 3) return false;
  return count > 0;
}

class ActionScreenScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) {
    const E2e::CommandResult value = Run("GetControlPropertyValue(\"" + control + "\", \"" + property + "\")");
    return value.Ok() ? value.text : std::string();
  }
  // Polls what the program shows (each poll is a round trip to it); bounded.
  bool WaitForValue(const std::string& control, const std::string& property, const std::function<bool(const std::string&)>& done,
                    int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(Value(control, property))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }
  // The main window's message box, while it is shown, says this.
  bool Shows(const std::string& text) { return Value("MessageBox", "Text") == text; }
  std::string Tool(const std::string& arguments) {
    const std::string data = session_->DataFolder().string();
    return E2e::E2eSession::ToolOutput(session_->DeviceRoot(), "maps --data '" + data + "' " + store_ + arguments);
  }

  void SurveyAPointFromTheActionScreen(std::vector<std::string> commonSettings);

  std::unique_ptr<E2e::E2eSession> session_;
  // The map store the tool reads: each store keeps a map in a file of its own, so a walk on the
  // domain model reads its maps through the mapping library's store.
  std::string store_;
};

// An offset survey has no title tile: the status bar's own title names the point being measured,
// "P1" for a task just begun.
TEST_F(ActionScreenScenario, AnOffsetSurveyTitlesTheActionScreenWithItsPoint) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/Survey/Actions/ActionType=OffsetOfflineSurvey"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  const std::string screen = session_->CurrentScreenObject();
  EXPECT_TRUE(WaitForValue(screen, "Title", [](const std::string& v) { return v == "P1"; }, 10))
      << Value(screen, "Title");
  session_->Shot("2-e2e-offset-title");
}

// A traverse offset survey from its screen (216): P1 and P2 measured on the action screen (one
// spot: the board stands), then A 0, D 5 and dH 0 put P3 5 m from P2; "Create" stores P3 and opens
// the map on the first visit of a session, previewing the points where the board stands, at
// street scale.
TEST_F(ActionScreenScenario, AnOffsetSurveysCreateShowsItsPointsOnTheMap) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/Survey/Actions/ActionType=OffsetTraverseSurvey",
                      "Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  const std::string current = Tool("--current");
  const std::string map = current.substr(0, current.find('\n'));
  ASSERT_FALSE(map.empty()) << "no current map";
  const std::string before = Tool("points '" + map + "'");

  for (const char* point : {"P1", "P2"}) {
    ASSERT_TRUE(Run("SwitchToScreen(\"Traverse Survey\")").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 216);
    ASSERT_TRUE(session_->Tap(point).Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 2) << point;
    ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60))
        << Value("RTK - Short", "AccuracyType");
    ASSERT_TRUE(session_->WaitForStartLive(30)) << Value("Map", "Coordinates Layer X");
    ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
    ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                             [](const std::string& v) { return std::atoi(v.c_str()) >= 2; }, 60))
        << point << " took no two epochs: " << Value("Epoch Number - Short", "EpochNumber");
    ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
    ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
        << "Start is not back after " << point;
  }
  ASSERT_TRUE(Run("SwitchToScreen(\"Traverse Survey\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 216);
  for (const auto& [row, value] : {std::pair<const char*, const char*>{"A", "0"}, {"D", "5"}, {"dH", "0"}}) {
    ASSERT_TRUE(session_->EnterString(row, value).Ok()) << row << "\n" << Run("GetControlsIds").text;
    ASSERT_EQ(session_->CurrentScreenId(), 216) << row;
  }
  // The result row holds the offset point once the three values are in; Create then stores it.
  EXPECT_TRUE(WaitForValue("Result", "IsVisible", [](const std::string& v) { return v == "True"; }, 1)) << "P3";
  session_->Shot("216-e2e-traverse-result");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), 203);
  EXPECT_GT(Tool("points '" + map + "'").size(), before.size()) << "P3 stored";
  // The measured points' green marker and the result's red one 5 m apart on the screen: framed,
  // not two dots on one spot of the whole world.
  const std::string shot = session_->Shot("203-e2e-offset-created");
  double gx = 0, gy = 0, rx = 0, ry = 0;
  ASSERT_TRUE(CentreOf(shot, session_->DeviceRoot(), "0, 255, 0", gx, gy)) << "no measured point on the map";
  ASSERT_TRUE(CentreOf(shot, session_->DeviceRoot(), "255, 0, 0", rx, ry)) << "no result on the map";
  EXPECT_GT(std::hypot(gx - rx, gy - ry), 100.0) << "P1/P2 at " << gx << ", " << gy << "; P3 at " << rx << ", " << ry;
}

// A point surveyed from the action screen, with the map store the common settings choose.
void ActionScreenScenario::SurveyAPointFromTheActionScreen(std::vector<std::string> commonSettings) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  if (std::find(commonSettings.begin(), commonSettings.end(), "Stng/Common/UormSelector/IsOldUormUsed=off") !=
      commonSettings.end())
    store_ = "--store orm ";
  commonSettings.push_back("Stng/Common/Survey/PointSurvey/Name=E2E Point 1");
  options.commonSettings = commonSettings;
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  // A survey starts only on a board that has taken up its work; a Start tapped before then is
  // refused with a message (the walk below), and a loaded machine can show the fix on screen
  // before that.
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  const std::size_t boardWorks = session_->Trace().size();

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60))
      << Value("RTK - Short", "AccuracyType");
  session_->Shot("2-e2e-fixed");
  // The name the next point gets, as the title in the status bar shows it.
  const std::string name = Value("Title", "CenterLabel");
  ASSERT_EQ(name, "E2E Point 1");
  const std::string current = Tool("--current");
  const std::string map = current.substr(0, current.find('\n'));
  ASSERT_FALSE(map.empty()) << "no current map";
  const std::string before = Tool("points '" + map + "'");
  // The map panel's layer block names the survey layer's system, which the start took over from
  // the map, and shows the position in it.
  ASSERT_TRUE(WaitForValue("Map", "Coordinates Layer CS", [](const std::string& v) { return !v.empty(); }, 30))
      << Value("Map", "Coordinates Layer X") << "/" << Value("Map", "Coordinates Layer Y");
  EXPECT_NE(Value("Map", "Coordinates Layer X"), "Cannot Start");

  const auto started = [&](int seconds) {
    return WaitForValue("SurveyManaging - Stop", "IsVisible", [](const std::string& v) { return !v.empty(); }, seconds);
  };
  std::size_t mark = session_->Trace().size();
  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  bool taken = started(60);
  // A tap whose press and release met a refresh that rebuilt the tile between them makes no click
  // (the trace says "Click on" for every click): tapped again.
  if (!taken && session_->Trace().find("Click on \"SurveyManaging - Start\"", mark) == std::string::npos) {
    mark = session_->Trace().size();
    ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
    taken = started(60);
  }
  // A start while the board is being reconnected (its link dropped by the data check on a loaded
  // machine) is refused without a word, as before the board first works: tapped again once the
  // board works again.
  if (!taken &&
      session_->Trace().find("GnssBoardController::CheckCommandPort:disconnect", boardWorks) != std::string::npos) {
    bool back = false;
    for (int poll = 0; poll < 600 && !(back = session_->Trace().find(E2e::kBoardWorksLine, mark) != std::string::npos);
         ++poll)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(back) << "the board did not come back";
    mark = session_->Trace().size();
    ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
    taken = started(60);
  }
  // A click that was taken but started nothing within the wait, with the board working all along,
  // has been seen on loaded machines (cause not yet found; the trace below is printed for it): the
  // Start still shown is tapped once more.
  // The start can be taken between the read and the tap (the refresh then replaces Start by Stop,
  // and the tap finds no control): the tap's answer is not judged, only whether Stop comes.
  const std::size_t firstTap = mark;
  if (!taken && Value("SurveyManaging - Start", "IsVisible") == "True") {
    mark = session_->Trace().size();
    (void)session_->Tap("SurveyManaging - Start");
    taken = started(60);
  }
  if (!taken) {
    // What the program did instead since the first tap: the box, and the trace without the walk's
    // own polls.
    const std::string trace = session_->Trace().substr(firstTap);
    std::istringstream lines(trace);
    std::string line, said;
    while (std::getline(lines, line))
      if (line.find("Processing command: GetControlPropertyValue") == std::string::npos) said += line + "\n";
    if (said.size() > 20000) said = said.substr(0, 10000) + "\n...\n" + said.substr(said.size() - 10000);
    FAIL() << "the survey did not start; the box says \"" << Value("MessageBox", "Text") << "\", the map's layer block \""
           << Value("Map", "Coordinates Layer CS") << "/" << Value("Map", "Coordinates Layer X") << "/"
           << Value("Map", "Coordinates Layer Y") << "\"\n" << said;
  }
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return std::atoi(v.c_str()) >= 5; }, 60))
      << "the survey took no five epochs: " << Value("Epoch Number - Short", "EpochNumber");
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "Start is not back";

  const std::string after = Tool("points '" + map + "'");
  ASSERT_GT(after.size(), before.size()) << after;
  std::istringstream lines(after);
  std::string line;
  bool found = false;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string pointName;
    double lat = 0, lon = 0, height = 0;
    if (!std::getline(fields, pointName, '\t') || !(fields >> lat >> lon >> height)) continue;
    if (pointName != name) continue;
    found = true;
    const double north = (lat - kLatitude) * 111320.0;
    const double east = (lon - kLongitude) * 111320.0 * std::cos(kLatitude * M_PI / 180.0);
    EXPECT_LT(std::hypot(north, east), 0.05) << line;
  }
  EXPECT_TRUE(found) << "no point " << name << " in\n" << after;
}

TEST_F(ActionScreenScenario, APointSurveyedFromTheActionScreenLandsInTheCurrentMap) { SurveyAPointFromTheActionScreen({}); }

// With the domain model the survey stores through the map data access's commands.
TEST_F(ActionScreenScenario, OnTheDomainModelAPointSurveyedFromTheActionScreenLandsInTheCurrentMap) {
  SurveyAPointFromTheActionScreen({"Stng/Common/UormSelector/IsOldUormUsed=off"});
}

// The static board of the first walks, silent for its first 15 s; the walk also holds it off
// through its control socket from before the program starts until it turns it on, so the
// program's window and host are up while the board is off, as on the device right after switching
// on, however long the program's start takes.
const char kLateBoard[] =
    "seed 11\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
    "position 47.500000 19.000000 130.000\naccuracy 0 fixed 0.010 0.018\ncorrection-age 1.0\n"
    "fault 0 silence 15\n";
constexpr const char* kLateBoardControl = "LATE";

// How the tile's text is drawn in a picture: the pixels of exactly the white of a live caption and
// of exactly the theme's greyed text colour (bfc4c8) inside the control's rectangle, through the
// standard-library PNG reader beside the Python client. False when the picture was not read.
bool TextPixels(const std::string& png, const std::string& rect, const std::filesystem::path& folder, int& white,
                int& greyed) {
  double left = 0, top = 0, right = 0, bottom = 0;
  char comma = 0;
  std::istringstream box(rect);
  if (png.empty() || !(box >> left >> comma >> top >> comma >> right >> comma >> bottom)) return false;
  const std::filesystem::path file = folder / "tile-shot.png";
  std::ofstream(file, std::ios::binary) << png;
  const std::string program =
      "import sys; sys.path.insert(0, '" + std::string(E2E_PYTHON_SCRIPTS) + "'); import png_colours as p; w, s, rows = p.pixels('" +
      file.string() + "'); q = [tuple(rows[y][x * s:x * s + 3]) for y in range(" + std::to_string(int(top)) + ", " +
      std::to_string(int(bottom)) + ") for x in range(" + std::to_string(int(left)) + ", " + std::to_string(int(right)) +
      ")]; print(q.count((255, 255, 255)), q.count((191, 196, 200)))";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("/usr/bin/python3 -c \"" + program + "\"").c_str(), "r"),
                                             ::pclose);
  return pipe && std::fscanf(pipe.get(), "%d %d", &white, &greyed) == 2;
}

// Start tapped at once after start-up, with the board still off: the Start tile is greyed, its
// "START" still in the label's own white (the greyed look is the button's, never the label's),
// and the tap starts nothing and says nothing, also once the board works. Then the tile is live
// and a tap starts; a Stop during the start's delay ends the countdown, says nothing and stores
// no point.
TEST_F(ActionScreenScenario, AStartTappedAtOnceAfterStartUpStartsOrWaitsForTheBoard) {
  const std::string start = "SurveyManaging - Start", stop = "SurveyManaging - Stop";
  char pattern[] = "/tmp/yq-e2e-late-board-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  std::ofstream(folder / "late-board.txt") << kLateBoard;
  struct Remove {
    std::filesystem::path folder;
    ~Remove() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } remove{folder};
  E2e::SessionOptions options;
  options.boardScenario = (folder / "late-board.txt").string();
  options.boardArguments = {"--power-control", kLateBoardControl};
  options.boardStarted = [](const std::filesystem::path& root) {
    // The socket comes up with the board's channels; asked again until the board answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      if (E2e::BoardControl(root, kLateBoardControl, "power off") == "ok") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  };
  options.awaitBoard = false;
  // A delay long enough for the walk's taps on a loaded machine.
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=30"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  const auto drawn = [&](int& white, int& greyed) {
    return TextPixels(session_->Shot("2-e2e-start-tile"), Value(start, "BoundingRectAbs"), folder, white, greyed);
  };
  int white = 0, greyed = 0;
  // The tile is greyed from the screen's first refresh; the board is held off all along.
  const auto drawnUntil = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!(drawn(white, greyed) && white > 0) && std::chrono::steady_clock::now() < drawnUntil)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(white > 0 && greyed == 0) << "the greyed Start's label left its own colour: " << white << " white, "
                                        << greyed << " greyed pixels";
  ASSERT_EQ(session_->Trace().find(E2e::kBoardWorksLine), std::string::npos) << "the board was not held off";
  ASSERT_TRUE(session_->Tap(start).Ok());
  session_->Shot("2-e2e-start-at-once");
  // The host answers once the tap has been handled: nothing was armed, nothing said.
  EXPECT_EQ(Value("MessageBox", "Text"), "") << "a refused start says nothing";
  EXPECT_EQ(Value(stop, "IsVisible"), "") << "a start was taken with the board off";
  EXPECT_EQ(Value("Delay", "IsVisible"), "") << "a start was taken with the board off";
  EXPECT_EQ(session_->Trace().find("Start refused"), std::string::npos) << "a refused start writes no error";

  ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), kLateBoardControl, "power on"), "ok");
  ASSERT_TRUE(session_->WaitForBoard(120000)) << "the board never took up its work";
  // Live again at a refresh after the board works, in the same white; the early tap was not kept
  // for then.
  ASSERT_TRUE(drawn(white, greyed));
  EXPECT_TRUE(white > 0 && greyed == 0) << "Start once the board works: " << white << " white, " << greyed
                                        << " greyed pixels";
  EXPECT_EQ(Value(stop, "IsVisible"), "") << "the start tapped with the board off was taken later";

  // A tap on the live tile starts. Tapped again while no Stop has come (the board's link can be
  // dropped and made again on a loaded machine, which greys the tile for a while); a tap on a
  // Start that the refresh has just replaced by Stop finds no control, which is no failure, and a
  // tap on a Start already taken is refused as a survey under way.
  bool taken = false;
  const auto takenUntil = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (!taken && std::chrono::steady_clock::now() < takenUntil) {
    (void)session_->Tap(start);
    taken = WaitForValue(stop, "IsVisible", [](const std::string& v) { return !v.empty(); }, 10);
  }
  ASSERT_TRUE(taken) << "the start was not taken\n" << session_->TraceTail(60);
  // The wait is the start's delay, counted down on screen.
  ASSERT_TRUE(WaitForValue(
      "Delay", "Counter", [](const std::string& v) { return std::atoi(v.c_str()) >= 1; }, 10))
      << Value("Delay", "Counter");
  EXPECT_EQ(Value("Delay", "Name"), "Delay");
  session_->Shot("2-e2e-start-delay");

  const std::string current = Tool("--current");
  const std::string map = current.substr(0, current.find('\n'));
  const std::string before = Tool("points '" + map + "'");
  ASSERT_TRUE(session_->Tap(stop).Ok());
  ASSERT_TRUE(WaitForValue(start, "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "Start is not back";
  session_->Shot("2-e2e-stop-in-delay");
  EXPECT_EQ(Value("MessageBox", "Text"), "") << "a Stop in the delay says nothing";
  EXPECT_EQ(Tool("points '" + map + "'"), before);
}

// While a survey runs, the screens that would change what it records are refused: Settings stays
// closed from Home, and opens once the survey has stopped.
TEST_F(ActionScreenScenario, SettingsIsRefusedWhileASurveyRunsAndOpensOnceItStops) {
  E2e::SessionOptions options;
  options.boardScenario = "static-fixed.txt";
  options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  // A survey starts only on a board that has taken up its work; a Start tapped before then is
  // refused with a message, and a loaded machine can show the fix on screen before that.
  ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60));
  ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
  // The start waits out its delay on the action screen; the survey runs once epochs are counted.
  ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                           [](const std::string& v) { return std::atoi(v.c_str()) >= 1; }, 60))
      << "the survey did not start";

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 168);
  ASSERT_TRUE(session_->Tap("Settings").Ok());
  session_->Shot("168-settings-refused");
  EXPECT_EQ(session_->CurrentScreenId(), 168) << "Settings opened while the survey runs";

  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 2);
  ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
  ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return !v.empty(); }, 30))
      << "Start is not back";
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Settings").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), 249);
}

}  // namespace
