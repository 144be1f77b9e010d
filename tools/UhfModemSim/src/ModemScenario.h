#pragma once
// What a simulated UHF modem is: its dialect, the values its queries report, its faults and
// the shape of its firmware upload. Read from a plain-text scenario (one directive per line).

#include <map>
#include <string>

namespace UhfSim {

enum class Dialect { Plain, Fq915, LBand };

struct ModemScenario {
  Dialect dialect = Dialect::Plain;
  // Overrides of the dialect's defaults, by query ("LINK PWRB", "INFO SW", "STATE RXFREQ").
  std::map<std::string, std::string> values;
  // Faults.
  bool silent = false;             // answers nothing in command mode, "+++" included
  int lateMs = 0;                  // every reply this much later (simulation clock)
  bool infoSwUnknown = false;      // "@01" to "INFO SW"
  bool refuseEscape = false;       // "+++" stays payload
  bool garbage = false;            // every reply is noise
  std::string statusPayload;       // payload in flight that goes out with the answer to "+++"
  // Firmware upload.
  bool welcomeSplit = false;       // the welcome text in two writes
  int welcomeGapMs = 300;          // between the two halves (simulation clock)
  int rebootMs = 1000;             // silent time after an upload and after "BOOT"
  bool useLrzsz = false;           // the XMODEM receive through lrzsz's rx
};

const char* DialectName(Dialect dialect);
bool ParseDialect(const std::string& text, Dialect& dialect);

// Directives: "dialect plain|fq915|lband", "value QUERY = TEXT" (\r and \n are escapes),
// "fault silence", "fault late MS", "fault info-sw-unknown", "fault refuse-escape",
// "fault garbage", "fault status-payload TEXT", "welcome whole|split [GAP_MS]", "reboot MS",
// "receiver own|lrzsz". "#" starts a comment. False with a message naming the line on an error.
bool ParseModemScenario(const std::string& text, ModemScenario& scenario, std::string& error);
// The whole file as bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes);
bool LoadModemScenarioFile(const std::string& path, ModemScenario& scenario, std::string& error);

}  // namespace UhfSim
