// The hardware status grid in the running program: the simulated board reports its power
// measurements as named entries, and once "Hardware Status" is shown the main controller's
// refresh brings them into the grid (read on the core's lazy timer, never on the GUI thread);
// the overall verdict follows the values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kHardwareStatus = 380;

// The texts the controls of the current screen show, with how often each is shown.
std::map<std::string, int> ShownTexts(E2e::E2eSession& session) {
  std::map<std::string, int> texts;
  const E2e::CommandResult ids = session.Run("GetControlsIds");
  if (!ids.Ok()) return texts;
  std::istringstream lines(ids.text);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty() && id.back() == '\r') id.pop_back();
    if (id.empty()) continue;
    const E2e::CommandResult value = session.Run("GetControlPropertyValue(\"" + id + "\", \"Text\")");
    if (value.Ok()) ++texts[value.text];
  }
  return texts;
}

// Whether every text of `wanted` is shown at least as often as it is listed.
bool ShowsAll(const std::map<std::string, int>& shown, const std::vector<std::string>& wanted) {
  std::map<std::string, int> counts;
  for (const std::string& text : wanted) ++counts[text];
  for (const auto& count : counts) {
    const auto found = shown.find(count.first);
    if (found == shown.end() || found->second < count.second) return false;
  }
  return true;
}

std::string Listed(const std::map<std::string, int>& shown) {
  std::string out;
  for (const auto& text : shown) out += "[" + text.first + "] x" + std::to_string(text.second) + "\n";
  return out;
}

// Starts YQ on the board scenario and opens "Hardware Status".
void OpenHardwareStatus(E2e::E2eSession& session) {
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  // The screen asks the board for its report: an optimised build gets there before the board works.
  ASSERT_TRUE(session.WaitForBoard(60000)) << session.Trace().substr(0, 4000);
  ASSERT_TRUE(session.Run("SwitchToScreen(\"Hardware Status\")").Ok());
  ASSERT_TRUE(TestSupport::WaitFor([&] { return session.CurrentScreenId() == kHardwareStatus; }, 20000))
      << session.CurrentScreenObject();
}

// The 23 board-fed cells of a healthy simulated board (its default power report), two decimals
// each: the five oscillator controls, the four locks, the antennas, both calibration cells from
// "cal_l1" and the supply rails.
const std::vector<std::string> kHealthyBoard = {
    "1.37", "1.42", "1.40", "1.38", "1.45", "0.00", "0.00", "0.00", "0.00", "5.03", "42.50", "1.00",
    "3.05", "47.20", "1.00", "0.80", "0.80", "1.21", "2.52", "3.31", "5.02", "2.81", "2.79"};

TEST(HardwareStatusScenario, TheGridShowsEveryValueOfTheBoardsPowerReportAndItsVerdict) {
  E2e::SessionOptions options;
  options.boardScenario = std::string(E2E_BOARD_SCENARIOS) + "/static-fixed.txt";
  E2e::E2eSession session(options);
  ASSERT_NO_FATAL_FAILURE(OpenHardwareStatus(session));
  // The board connects in the first seconds; the report is then read within the refresh's second.
  std::vector<std::string> wanted = kHealthyBoard;
  wanted.push_back("GOOD");
  std::map<std::string, int> shown;
  EXPECT_TRUE(TestSupport::WaitFor(
      [&] {
        shown = ShownTexts(session);
        return ShowsAll(shown, wanted);
      },
      60000))
      << Listed(shown);
  EXPECT_EQ(shown.count("BAD"), 0u) << Listed(shown);
  session.Shot("380-e2e");
  session.Stop();
}

TEST(HardwareStatusScenario, OneValueOutsideItsRangeTurnsTheVerdictBad) {
  const std::filesystem::path scenario =
      std::filesystem::temp_directory_path() / ("yq-e2e-hardware-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(scenario);
    // V-2.8A at 3.10 lies above its 2.7 to 2.9.
    out << "seed 7\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
           "position 55.755800 37.617300 150.0\naccuracy 0 standalone 1.8 3.5\n"
           "param /par/pwr:on {lo1_contr=1.37,lo13=0,extant=5.03,1v2=1.21,2v8a=3.10}\n";
  }
  E2e::SessionOptions options;
  options.boardScenario = scenario.string();
  E2e::E2eSession session(options);
  OpenHardwareStatus(session);
  std::filesystem::remove(scenario);
  if (HasFatalFailure()) return;
  std::map<std::string, int> shown;
  EXPECT_TRUE(TestSupport::WaitFor(
      [&] {
        shown = ShownTexts(session);
        return ShowsAll(shown, {"1.37", "5.03", "1.21", "3.10", "BAD"});
      },
      60000))
      << Listed(shown);
  session.Shot("380-e2e-bad");
  session.Stop();
}

}  // namespace
