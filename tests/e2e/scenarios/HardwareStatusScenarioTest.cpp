// The hardware status grid in the running program: the simulated board reports its power
// measurements as named entries, and once "Hardware Status" is shown the main controller's
// refresh brings them into the grid (read on the core's lazy timer, never on the GUI thread).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kHardwareStatus = 380;

// Whether some control of the current screen shows `text`.
bool ShowsText(E2e::E2eSession& session, const std::string& text) {
  const E2e::CommandResult ids = session.Run("GetControlsIds");
  if (!ids.Ok()) return false;
  std::istringstream lines(ids.text);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty() && id.back() == '\r') id.pop_back();
    if (id.empty()) continue;
    const E2e::CommandResult value = session.Run("GetControlPropertyValue(\"" + id + "\", \"Text\")");
    if (value.Ok() && value.text == text) return true;
  }
  return false;
}

TEST(HardwareStatusScenario, TheGridShowsTheBoardsPowerReport) {
  const std::filesystem::path scenario =
      std::filesystem::temp_directory_path() / ("yq-e2e-hardware-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(scenario);
    out << "seed 7\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
           "position 55.755800 37.617300 150.0\naccuracy 0 standalone 1.8 3.5\n"
           "param /par/pwr:on {lo1_contr=1.37,lo13=0,extant=5.03,1v2=1.21}\n";
  }
  E2e::SessionOptions options;
  options.boardScenario = scenario.string();
  E2e::E2eSession session(options);
  std::string error;
  const bool started = session.Start(error);
  std::filesystem::remove(scenario);
  ASSERT_TRUE(started) << error << "\n" << session.Trace().substr(0, 4000);

  ASSERT_TRUE(session.Run("SwitchToScreen(\"Hardware Status\")").Ok());
  ASSERT_TRUE(TestSupport::WaitFor([&] { return session.CurrentScreenId() == kHardwareStatus; }, 20000))
      << session.CurrentScreenObject();
  // The board connects in the first seconds; the report is then read within the refresh's second.
  EXPECT_TRUE(TestSupport::WaitFor([&] { return ShowsText(session, "1.37"); }, 60000))
      << "V-LO1 never showed the board's value";
  EXPECT_TRUE(ShowsText(session, "5.03"));
  EXPECT_TRUE(ShowsText(session, "1.21"));
  session.Shot("380-e2e");
  session.Stop();
}

}  // namespace
