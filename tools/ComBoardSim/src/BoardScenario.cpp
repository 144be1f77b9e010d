/*
 * Turns scenario text into the settings of a simulated board, on top of what the caller's struct
 * already holds. The file loader reads the text and passes it to the parser, whose callback
 * accepts or rejects one line at a time.
 */
#include "BoardScenario.h"

#include <boost/algorithm/string.hpp>

#include "SimDeviceText.h"

namespace ComBoardSim {


// Directives write straight into the caller's scenario with no rollback here, so it may be partly
// changed when this returns false.
bool ParseBoardScenario(const std::string& text, BoardScenario& scenario, std::string& error) {
  return GnssSim::ParseScenarioLines(text, [&scenario](const std::string& line) {
    bool ok = true;
    if (line == "fault rejecting") scenario.rejecting = true;
    else if (line == "fault silent-low") scenario.silentLow = true;
    else if (line == "fault silent-high") scenario.silentHigh = true;
    else if (line == "fault sysclock-stuck") scenario.refuseHighClock = true;
    else if (line == "fault no-marker") scenario.noMarker = true;
    else if (line == "fault empty") scenario.emptyAnswers = true;
    else if (line == "clock high") scenario.startHigh = true;
    else if (boost::starts_with(line, "phone-off-delay ")) ok = GnssSim::ParseBoundedInt(boost::trim_copy(line.substr(16)), 0, 600000, scenario.phoneOffDelayMs);
    else if (boost::starts_with(line, "reboot ")) ok = GnssSim::ParseBoundedInt(boost::trim_copy(line.substr(7)), 0, 600000, scenario.rebootMs);
    else if (boost::starts_with(line, "value ") && line.find(" = ") != std::string::npos) {
      // For "value temp = 20.5" equals is 10, so the name is the 4 characters from 6, stored as
      // "TEMP", and the text starts at 13.
      const std::size_t equals = line.find(" = ");
      scenario.values[boost::to_upper_copy(boost::trim_copy(line.substr(6, equals - 6)))] = GnssSim::UnescapeLineEnds(line.substr(equals + 3));
    } else {
      ok = false;
    }
    return ok;
  }, error);
}

bool LoadBoardScenarioFile(const std::string& path, BoardScenario& scenario, std::string& error) {
  std::string text;
  return GnssSim::ReadTextFile(path, text, error) && ParseBoardScenario(text, scenario, error);
}

}  // namespace ComBoardSim
