#include "GsmModemScenario.h"

#include <boost/algorithm/string.hpp>

#include "SimDeviceText.h"

namespace GsmSim {

namespace {

bool ParseOutcome(const std::string& word, DialOutcome& outcome) {
  static const struct {
    const char* name;
    DialOutcome outcome;
  } names[] = {{"connect", DialOutcome::Connect}, {"busy", DialOutcome::Busy}, {"no-carrier", DialOutcome::NoCarrier},
               {"error", DialOutcome::Error},     {"silence", DialOutcome::Silence}};
  for (const auto& n : names)
    if (word == n.name) {
      outcome = n.outcome;
      return true;
    }
  return false;
}

}  // namespace

const char* OutcomeName(DialOutcome outcome) {
  switch (outcome) {
    case DialOutcome::Connect: return "connect";
    case DialOutcome::Busy: return "busy";
    case DialOutcome::NoCarrier: return "no-carrier";
    case DialOutcome::Error: return "error";
    case DialOutcome::Silence: return "silence";
  }
  return "?";
}

bool ParseGsmScenario(const std::string& text, GsmModemScenario& scenario, std::string& error) {
  return GnssSim::ParseScenarioLines(text, [&scenario](const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    boost::trim(rest);
    std::vector<std::string> args;
    if (!rest.empty()) boost::split(args, rest, boost::is_any_of(" \t"), boost::token_compress_on);
    bool ok = true;
    if (word == "number" && args.size() == 1) scenario.number = args[0];
    else if (word == "rendezvous" && args.size() == 1) scenario.rendezvous = args[0];
    else if (word == "sim" && args.size() == 1) {
      if (args[0] == "ready") scenario.sim = SimState::Ready;
      else if (args[0] == "pin") scenario.sim = SimState::Pin;
      else if (args[0] == "puk") scenario.sim = SimState::Puk;
      else if (args[0] == "missing") scenario.sim = SimState::Missing;
      else ok = false;
    } else if (word == "pin" && args.size() == 1) scenario.pin = args[0];
    else if (word == "registration" && !args.empty() && args.size() <= 3) {
      ok = args[0] == "padded" || args[0] == "plain";
      scenario.paddedRegistration = args[0] == "padded";
      if (ok && args.size() >= 2) ok = GnssSim::ParseBoundedInt(args[1], 0, 5, scenario.registration);
      if (ok && args.size() == 3) ok = GnssSim::ParseBoundedInt(args[2], 0, 5, scenario.packetRegistration);
    } else if (word == "csq" && args.size() == 1) ok = GnssSim::ParseBoundedInt(args[0], 0, 99, scenario.csq);
    else if (word == "operator" && !rest.empty()) scenario.operatorName = rest;
    else if (word == "imei" && !rest.empty()) scenario.imei = rest;
    else if (word == "manufacturer" && !rest.empty()) scenario.manufacturer = rest;
    else if (word == "revision" && !rest.empty()) scenario.revision = rest;
    else if (word == "model" && !rest.empty()) scenario.modelName = rest;
    else if (word == "packet" && args.size() == 1) ok = GnssSim::ParseBoundedInt(args[0], 0, 9, scenario.packetService);
    else if (word == "technology" && args.size() == 1) ok = GnssSim::ParseBoundedInt(args[0], 0, 9, scenario.packetTechnology);
    else if (word == "dial" && !args.empty()) {
      scenario.dialScript.clear();
      for (const std::string& a : args) {
        DialOutcome outcome;
        if (!ParseOutcome(a, outcome)) {
          ok = false;
          break;
        }
        scenario.dialScript.push_back(outcome);
      }
    } else if (word == "ring" && args.size() == 1) ok = GnssSim::ParseBoundedInt(args[0], 1, 600000, scenario.ringIntervalMs);
    else if (word == "settle" && args.size() == 1) ok = GnssSim::ParseBoundedInt(args[0], 0, 600000, scenario.settleMs);
    else if (word == "fault" && args.size() == 1 && args[0] == "silence") scenario.silent = true;
    else if (word == "gprs" && args.size() == 1 && (args[0] == "connect" || args[0] == "error"))
      scenario.gprsError = args[0] == "error";
    else ok = false;
    return ok;
  }, error);
}

bool LoadGsmScenarioFile(const std::string& path, GsmModemScenario& scenario, std::string& error) {
  std::string text;
  return GnssSim::ReadTextFile(path, text, error) && ParseGsmScenario(text, scenario, error);
}

}  // namespace GsmSim
