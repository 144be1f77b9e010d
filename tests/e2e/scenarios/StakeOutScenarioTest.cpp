// The stake-out in the running program, over a board with an exact fixed solution that stands at
// 47.5 N 19 E until the walk tells it to go north, and three points the map tool puts around it:
// - the list: the third row chosen on "Stake-out Points" becomes the survey's target: the action
//   screen's title names that row's point and its N/E offsets lead to that point's stored
//   position (held against PROJ's geod), not to another one's;
// - the secondary screen (354) over a stake-out with its target chosen: view 0 shows N, E and U to
//   the target and view 1 CTT and DTT (both against geod while the board stands), and once the
//   board walks towards the target DTT falls reading by reading.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "E2eSession/E2eSession.h"
#include "ScreenView.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAction = 2, kActions = 4, kPointsList = 5, kSecondary = 354, kStakeOut = 365;
constexpr double kLatitude = 47.5, kLongitude = 19.0, kHeight = 130.0;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kBoardControl = "STAKE";

struct Target {
  const char* name;
  double latitude, longitude;
};
// North, east and south-west of the board, each about 100 m away, in the order they are made.
const Target kTargets[] = {{"S1", 47.5009, 19.0}, {"S2", 47.5, 19.00133}, {"S3", 47.49936, 18.99905}};

// The numbers of a text, in order (a shown value with its unit, or a tool's line).
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  const char* at = text.c_str();
  while (*at != '\0') {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end != at && (std::isdigit(static_cast<unsigned char>(*at)) || *at == '-' || *at == '.')) {
      numbers.push_back(value);
      at = end;
    } else {
      ++at;
    }
  }
  return numbers;
}

// A shown "ddd°mm'ss.ss" as degrees; NaN for anything else.
double DegreesOf(const std::string& dms) {
  const std::vector<double> parts = Numbers(dms);
  return parts.size() == 3 ? parts[0] + parts[1] / 60.0 + parts[2] / 3600.0 : std::nan("");
}

double Azimuth(double degrees) { return degrees < 0 ? degrees + 360.0 : degrees; }

// geod's forward azimuth (degrees) and distance (metres) from the board's start to the target.
std::vector<double> Geod(const Target& target) {
  std::ostringstream line;
  line.precision(10);
  line << kLatitude << ' ' << kLongitude << ' ' << target.latitude << ' ' << target.longitude;
  const std::vector<double> answer = Numbers(
      E2e::E2eSession::CommandOutput("echo '" + line.str() + "' | geod +ellps=WGS84 -I -f %.6f +units=m"));
  return answer.size() >= 3 ? std::vector<double>{Azimuth(answer[0]), answer[2]} : std::vector<double>{};
}

class StakeOutScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    board_ = fs::temp_directory_path() / ("stake-out-board-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(board_) << "seed 5\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
                          << "position " << kLatitude << " " << kLongitude << " " << kHeight << "\n"
                          << "waypoint 60 47.5006 " << kLongitude << " " << kHeight << "\n"
                          << "hold-track\naccuracy 0 fixed 0.0 0.0\ncorrection-age 1.0\n";
    E2e::SessionOptions options;
    options.boardScenario = board_.string();
    options.boardArguments = {"--power-control", kBoardControl};
    options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on",
                        "Stng/Gnss/Duration/Delay=0"};
    options.prepareRoot = [](const fs::path& root) {
      const std::string maps = "maps --data '" + (root / "Mounted Volume" / "YQ Data").string() + "' ";
      for (const Target& target : kTargets) {
        std::ostringstream point;
        point.precision(10);
        point << "add-point Site " << target.name << ' ' << target.latitude << ' ' << target.longitude << ' '
              << kHeight;
        if (E2e::E2eSession::RunTool(root, maps + point.str()) != 0) return false;
      }
      return true;
    };
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    std::error_code ignored;
    fs::remove(board_, ignored);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) {
    return session_->Value(control, property);
  }
  void TapTo(const std::string& control, int screen) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), screen)
        << "after " << control << " on " << session_->CurrentScreenObject();
  }
  // "Stake-Out" on "Actions", then on 365: the list of stake-out points.
  void OpenTheList() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(Run("SwitchToScreen(Actions)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kActions) << session_->CurrentScreenObject();
    ASSERT_NO_FATAL_FAILURE(TapTo("Stake-Out", kStakeOut));
    ASSERT_NO_FATAL_FAILURE(TapTo("Stake-Out", kPointsList));
  }
  // The targets in the order the list shows them.
  std::vector<const Target*> ListedTargets() {
    const std::string rows = Value("TablePanel", "Text");
    std::map<std::size_t, const Target*> at;
    for (const Target& target : kTargets) {
      const std::size_t found = rows.find(target.name);
      if (found != std::string::npos) at[found] = &target;
    }
    std::vector<const Target*> listed;
    for (const auto& entry : at) listed.push_back(entry.second);
    return listed;
  }
  void ChooseRow(int row) {
    ASSERT_TRUE(
        Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(row) + "\")")
            .Ok());
    ASSERT_NO_FATAL_FAILURE(TapTo("Select", kAction));
  }
  // The action screen's N/E offsets to the target once the solution reaches them.
  std::vector<double> Offsets() {
    std::vector<double> offsets;
    session_->WaitForValue(
        "NEU", "NorthValue",
        [&](const std::string& v) {
          offsets = Numbers(v + " " + Value("NEU", "EastValue"));
          return offsets.size() == 2 && std::hypot(offsets[0], offsets[1]) > 1.0;
        },
        60);
    return offsets;
  }
  // The secondary screen's nine cells as the peer sees them: its labels and buttons above the
  // bottom line, row by row.
  std::vector<std::string> Cells() { return E2eView::CellTexts(E2eView::ViewAll(*session_), kAboveBottomLine); }
  bool WaitForCells(const std::function<bool(const std::vector<std::string>&)>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
      if (done(Cells())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    } while (std::chrono::steady_clock::now() < deadline);
    return done(Cells());
  }
  static std::string Joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) text += (text.empty() ? "" : "|") + cell;
    return text;
  }
  static constexpr float kAboveBottomLine = 420.0f;

  std::unique_ptr<E2e::E2eSession> session_;
  fs::path board_;
};

TEST_F(StakeOutScenario, TheThirdRowChosenIsTheTargetTheSurveyStakesOut) {
  ASSERT_NO_FATAL_FAILURE(OpenTheList());
  const std::vector<const Target*> listed = ListedTargets();
  ASSERT_EQ(listed.size(), 3u) << Value("TablePanel", "Text");
  const Target& third = *listed[2];
  ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
  EXPECT_EQ(Value("Title", "CenterLabel"), third.name);

  const std::vector<double> offsets = Offsets();
  ASSERT_EQ(offsets.size(), 2u) << "no offsets to the target: " << Value("NEU", "NorthValue");
  const double direction = Azimuth(std::atan2(offsets[1], offsets[0]) * 180.0 / kPi);
  const double distance = std::hypot(offsets[0], offsets[1]);
  for (const Target& target : kTargets) {
    const std::vector<double> geod = Geod(target);
    ASSERT_EQ(geod.size(), 2u) << "geod (proj-bin) did not answer";
    const bool same =
        std::fabs(distance - geod[1]) < 0.02 && std::fabs(std::remainder(direction - geod[0], 360.0)) < 0.1;
    EXPECT_EQ(same, &target == &third) << target.name << ": shown " << distance << " m at " << direction
                                       << ", geod " << geod[1] << " m at " << geod[0];
  }
  session_->Shot("2-e2e-third-target");
}

TEST_F(StakeOutScenario, TheSecondaryScreensViewsLeadToTheTargetAsTheBoardWalksThere) {
  ASSERT_NO_FATAL_FAILURE(OpenTheList());
  const std::vector<const Target*> listed = ListedTargets();
  ASSERT_EQ(listed.size(), 3u) << Value("TablePanel", "Text");
  int row = 0;
  while (row < 3 && listed[row] != &kTargets[0]) ++row;
  ASSERT_NO_FATAL_FAILURE(ChooseRow(row));
  ASSERT_EQ(Value("Title", "CenterLabel"), "S1");
  ASSERT_EQ(Offsets().size(), 2u) << "no solution on the action screen";

  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSecondary) << session_->CurrentScreenObject();
  const std::vector<double> geod = Geod(kTargets[0]);
  ASSERT_EQ(geod.size(), 2u) << "geod (proj-bin) did not answer";

  // View 0: N, E and U to the target. The positions are the pole tip's once the receiver's start
  // mappers have run (the antenna height among them, after the board has taken the calibration
  // lists item by item): until then U reads the antenna's own height difference, 0.
  std::vector<std::string> cells;
  ASSERT_TRUE(WaitForCells(
      [&](const std::vector<std::string>& now) {
        cells = now;
        return cells.size() == 9 && Numbers(cells[1]).size() == 1 && Numbers(cells[4]).size() == 1 &&
               Numbers(cells[7]).size() == 1 && std::fabs(Numbers(cells[7])[0] - 1.62) < 0.02;
      },
      30))
      << Joined(cells);
  EXPECT_EQ(cells[0], "N");
  EXPECT_EQ(cells[3], "E");
  EXPECT_EQ(cells[6], "U");
  const double north = Numbers(cells[1])[0], east = Numbers(cells[4])[0];
  EXPECT_NEAR(std::hypot(north, east), geod[1], 0.02) << cells[1] << " " << cells[4];
  EXPECT_NEAR(std::remainder(Azimuth(std::atan2(east, north) * 180.0 / kPi) - geod[0], 360.0), 0.0, 0.1);
  ASSERT_EQ(Numbers(cells[7]).size(), 1u) << cells[7];
  // The targets stand at the height the board gives its antenna; the program takes the rover's
  // position down the pole to its tip, by the antenna's height (the catalogue's 1.543 m measured
  // plus the internal antenna's phase centre above its mount: 1.62 m), so the target is that much up.
  EXPECT_NEAR(Numbers(cells[7])[0], 1.62, 0.02) << "the target stands at the board's antenna, above the pole's tip";
  session_->Shot("354-e2e-stake-neu");

  // View 1: CTT and DTT.
  ASSERT_TRUE(Run("PressHardwareKey(LEFT)").Ok());
  ASSERT_TRUE(WaitForCells(
      [&](const std::vector<std::string>& now) {
        cells = now;
        return cells.size() == 9 && cells[0] == "CTT" && !std::isnan(DegreesOf(cells[1])) &&
               Numbers(cells[4]).size() == 1;
      },
      30))
      << Joined(cells);
  EXPECT_EQ(cells[3], "DTT");
  EXPECT_NEAR(std::remainder(DegreesOf(cells[1]) - geod[0], 360.0), 0.0, 0.1) << cells[1];
  EXPECT_NEAR(Numbers(cells[4])[0], geod[1], 0.02) << cells[4];
  session_->Shot("354-e2e-stake-ctt-dtt");

  // The board walks north towards the target: DTT falls reading by reading.
  ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), kBoardControl, "walk"), "ok")
      << "the board did not walk";
  std::vector<double> distances{Numbers(cells[4])[0]};
  const bool approached = WaitForCells(
      [&](const std::vector<std::string>& now) {
        if (now.size() != 9 || now[3] != "DTT" || Numbers(now[4]).size() != 1) return false;
        const double d = Numbers(now[4])[0];
        if (std::fabs(d - distances.back()) > 1.0) distances.push_back(d);
        return distances.size() >= 3 && d < distances.front() - 30.0;
      },
      200);
  ASSERT_TRUE(approached) << "DTT did not fall by 30 m: " << distances.size() << " readings, "
                          << Joined(Cells());
  for (std::size_t i = 1; i < distances.size(); ++i)
    EXPECT_LT(distances[i], distances[i - 1]) << "reading " << i;
}

}  // namespace
