#pragma once
// The command language of a simulated UHF modem in one dialect: every query answered in the
// form the program's models read (value and line end; identification items closed by "@00";
// the Bluetooth address by its line end, "@00" and another line end), settings stored silently
// and read back by the matching query, and the commands that change the modem's mode.

#include "ModemScenario.h"

#include <map>
#include <string>
#include <vector>

namespace UhfSim {

struct CommandOutcome {
  std::string reply;          // empty: the modem stays silent
  bool dataMode = false;      // back to data mode
  bool reboot = false;        // a silent reboot, then data mode
  bool startUpload = false;   // the firmware upload begins after the reply
  std::string note;           // for the transcript
};

class ModemCommands {
 public:
  explicit ModemCommands(const ModemScenario& scenario);

  // One command line without its line end; `baudRate` is the line's rate as the program set it.
  CommandOutcome Handle(const std::string& line, int baudRate);
  std::string Value(const std::string& query) const;
  void SetValue(const std::string& query, const std::string& value) { values_[query] = value; }
  // "MAP C<n> F<hz>" entries in order.
  const std::vector<std::string>& ChannelMap() const { return channels_; }

 private:
  bool Known(const std::string& query) const { return values_.count(query) != 0; }

  Dialect dialect_;
  bool infoSwUnknown_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> channels_;
};

}  // namespace UhfSim
