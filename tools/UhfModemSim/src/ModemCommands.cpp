/*
 * Plays the modem's side of the command dialogue, one line at a time, from a table that maps a
 * query's text to its answer. The table starts with the dialect's defaults, takes the scenario's
 * values on top and is changed by settings, so a later query returns what was set. Handle tries
 * the special commands first, then exact queries, then settings, and the first match wins, so the
 * order of its tests matters. It only fills in an outcome (reply, note, flags); acting on that is
 * left to the caller.
 */
#include "ModemCommands.h"

#include <boost/algorithm/string/predicate.hpp>

namespace UhfSim {

namespace {

const char* const kLineEnd = "\r\n";

// The keys do double duty: Handle answers a line equal to a key and, for nearly all of them, takes
// key plus value as a setting. A new entry thus adds both.
std::map<std::string, std::string> Defaults(Dialect dialect) {
  std::map<std::string, std::string> values = {
      {"LINK PWRB", "2"},
      {"LINK PROT", "1"},
      {"LINK MOD", "2"},
      {"LINK SPACE", "0"},
      {"LINK FEC", "1"},
      {"LINK SCRAM", "0x1F"},
      {"LINK CHAR", "127"},
      {"STATE RXFREQ", "433.125000 MHz"},
      {"STATE RSSI", "-95 dBm"},
      {"STATE", "RSSI=-95\r\nBER=0.00\r\nSNR=21\r\nTEMP=35\r\nVOLT=7.40\r\nFREQ=433.125\r\nCHAN=1"},
      {"RSSI", "RSSI=-95"},
      {"MAP", "433125000"},
      {"MAP FTX", "433125000"},
      {"DPORT FLOW", "NONE"},
      {"@BT NAME", "UHF-SIM"},
      {"@BT BTADD", "0011223344AB"},
      {"INFO ID", "AWR-RADIO-1"},
      {"INFO SN", "SN00001234"},
      {"INFO HW", "HW3"},
      {"INFO SW", "Ver.2.1.0.7"},
      {"INFO FW", "Ver.2.1.0.7"},
      {"INFO BL", "BL1"},
      {"SPECTRUM", "433000000 -120\r\n433050000 -118"},
      {"@TX SIGN", ""},
      {"LINK CHAN", "1"},
      {"LINK CHANTX", "1"},
      {"STAT", "END"},
  };
  if (dialect == Dialect::Fq915) {
    values["INFO ID"] = ")FQ915-1";
    values["LINK FHOP"] = "0";
    values["R2SV"] = "0";
    values["GTX"] = "0";
    values["SCAN"] = "902000000 -110\r\n902050000 -108";
  }
  if (dialect == Dialect::LBand) {
    values["INFO ID"] = "$LBAND-1";
    values["LINK SIGTYPE"] = "STD";
    values["ANTENNA POWER"] = "ON";
    values["LINK MSG"] = "ALL";
    values["STATE FREQ"] = "1545.123456 MHz";
  }
  return values;
}

// Rejects empty text and lets minus signs through. It keeps "MAP FTX 434000000" out of the receive
// frequency branch: after "MAP F" comes "TX 434000000", so the line goes on to the settings.
bool IsDigits(const std::string& text) { return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos; }

}  // namespace

ModemCommands::ModemCommands(const ModemScenario& scenario)
    : dialect_(scenario.dialect), infoSwUnknown_(scenario.infoSwUnknown), values_(Defaults(scenario.dialect)) {
  // Written after the defaults, so the scenario wins, and a query the dialect lacks is added.
  for (const auto& [query, value] : scenario.values) values_[query] = value;
}

std::string ModemCommands::Value(const std::string& query) const {
  // An absent query and one with an empty value, such as "@TX SIGN", both give an empty string, so
  // Handle asks Known first where it must tell them apart.
  const auto found = values_.find(query);
  return found == values_.end() ? std::string() : found->second;
}

CommandOutcome ModemCommands::Handle(const std::string& line, int baudRate) {
  CommandOutcome out;
  const bool fq915 = dialect_ == Dialect::Fq915;
  if (line == "DATAMODE") {
    out.dataMode = true;
    out.note = "data mode";
    return out;
  }
  if (line == "INFO") {
    // The command port's probe: only a line at the command rate is understood.
    if (baudRate == 38400) out.reply = std::string("@01") + kLineEnd;
    else out.note = "INFO at " + std::to_string(baudRate) + " baud not understood";
    return out;
  }
  if (boost::starts_with(line, "INFO ")) {
    // The flag is tested before the table, which holds an "INFO SW" value by default and would
    // answer with it.
    if (line == "INFO SW" && infoSwUnknown_) out.reply = std::string("@01") + kLineEnd;
    else if (Known(line)) out.reply = Value(line) + "@00" + kLineEnd;
    else out.reply = std::string("@01") + kLineEnd;
    return out;
  }
  if (line == "XMOD IMAGE") {
    out.reply = std::string("Starting to Download") + kLineEnd;
    out.startUpload = true;
    return out;
  }
  if (line == "SAVE") {
    out.note = "saved";
    if (!fq915) out.reply = std::string("@00") + kLineEnd;
    return out;
  }
  if (line == "BOOT" && fq915) {
    out.reboot = true;
    out.note = "reboot";
    return out;
  }
  // Has to precede the general query branch, which would send the address without the closing
  // "@00" line.
  if (line == "@BT BTADD") {
    out.reply = Value(line) + kLineEnd + "@00" + kLineEnd;
    return out;
  }
  if ((boost::starts_with(line, "SPECTRUM ") && !fq915) || (boost::starts_with(line, "SCAN ") && fq915)) {
    const std::string key = fq915 ? "SCAN" : "SPECTRUM";
    // The range goes into the note only; the reply is the same stored list for any range.
    out.note = "scan " + line.substr(key.size() + 1);
    out.reply = Value(key) + kLineEnd;
    return out;
  }
  // The channel map.
  if (boost::starts_with(line, "MAP F") && IsDigits(line.substr(5))) {
    values_["MAP"] = line.substr(5);
    out.note = "receive frequency " + line.substr(5);
    return out;
  }
  if (boost::starts_with(line, "MAP C")) {
    // Keeps the "C": "MAP C1 433125000" is stored as "C1 433125000".
    channels_.push_back(line.substr(4));
    out.note = "channel " + line.substr(4);
    return out;
  }
  if (line == "MAP DEL") {
    channels_.clear();
    out.note = "channel map deleted";
    return out;
  }
  // The map is stored like the settings, and answered like them once it is written.
  if (line == "MAP SAVE") {
    out.note = "channel map saved";
    if (!fq915) out.reply = std::string("@00") + kLineEnd;
    return out;
  }
  // The two scan lists are excluded because they are given out only for a scan with a range; a
  // bare "SPECTRUM" is not a command.
  if (Known(line) && line != "SPECTRUM" && line != "SCAN") {
    out.reply = Value(line) + kLineEnd;
    return out;
  }
  // A setting: a query followed by its value; the longest query that fits wins.
  std::string best;
  // "STATE RSSI -90" fits both "STATE" and "STATE RSSI"; the longer one keeps the whole status
  // text from being overwritten. The added space stops "LINK CHAN" from claiming "LINK CHANTX 3".
  // "MAP" is left out so that an unrecognised map command cannot replace the frequency.
  for (const auto& entry : values_)
    if (entry.first != "MAP" && boost::starts_with(line, entry.first + " ") && entry.first.size() > best.size()) best = entry.first;
  if (!best.empty()) {
    std::string value = line.substr(best.size() + 1);
    // Set by number but read back as a word: after "DPORT FLOW 1" the query answers "SOFTWARE".
    if (best == "DPORT FLOW") value = value == "0" ? "NONE" : value == "1" ? "SOFTWARE" : "HARDWARE";
    values_[best] = value;
    out.note = best + " := " + value;
    return out;
  }
  out.note = "not a command of this modem: " + line;
  return out;
}

}  // namespace UhfSim
