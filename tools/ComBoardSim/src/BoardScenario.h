#pragma once
// What a simulated communication board is: the texts it reports, how long its phone takes to
// go off, and its faults. Read from a plain-text scenario (one directive per line).

#include <map>
#include <string>

namespace ComBoardSim {

struct BoardScenario {
  bool rejecting = false;          // answers "@01" to every command (firmware refuses)
  bool silentLow = false;          // answers nothing at 600 baud
  bool silentHigh = false;         // answers nothing at 115200 baud
  bool refuseHighClock = false;    // "port sysclock high" leaves the clock low
  bool noMarker = false;           // answers without "@00"
  bool emptyAnswers = false;       // answers with a bare line end
  bool startHigh = false;          // the clock already runs high at power-up
  int phoneOffDelayMs = 0;         // "STATE PHONE" says ON this long after "PORT PHONE OFF"
  int rebootMs = 1000;             // silent after a firmware upload
  // "STATE <name>" answers, and "info sw" / "info hw" / "STATE TEMP". The temperature is the
  // board's degrees Celsius as a bare number: its readers take the text as a number and put the
  // unit after it themselves.
  std::map<std::string, std::string> values{{"BTWFADC", "3.31"},  {"3V6ADC", "3.62"},  {"MDMADC", "7.40"},
                                            {"MDMCURRADC", "0.12"}, {"PLL", "YES"},    {"TEMP", "31.5"},
                                            {"INFO SW", "FW Version 1.4 Rev 02 B7"}, {"INFO HW", "HW Version 2.0"}};
};

// Directives: "fault rejecting|silent-low|silent-high|sysclock-stuck|no-marker|empty",
// "clock high" (starts at 115200), "phone-off-delay MS", "reboot MS", "value NAME = TEXT" (\\r and \\n are escapes).
// "#" starts a comment. False with a message naming the line on an error.
bool ParseBoardScenario(const std::string& text, BoardScenario& scenario, std::string& error);
bool LoadBoardScenarioFile(const std::string& path, BoardScenario& scenario, std::string& error);

}  // namespace ComBoardSim
