/*
 * Turns scenario text into the values that drive a simulated modem, and works out which card sits
 * in each SIM slot. Ordinary lines are written straight into the caller's scenario as they are
 * read, so a failed parse keeps what the earlier lines set. Slot lines are only tried out on the
 * way and set aside. After the last line they are applied in order over the finished holder card,
 * and each result is stored under its slot number. A slot without lines of its own has no entry
 * and falls back to the holder card.
 */
#include "GsmModemScenario.h"

#include <boost/algorithm/string.hpp>

#include "SimDeviceText.h"

namespace GsmSim {

namespace {

// Words match exactly, in lower case. An unknown word leaves outcome untouched, so a caller must
// check the result before using it.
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

// Gives the same words that ParseOutcome reads, so a new outcome has to be added in both places.
// The "?" is reached only by a value outside the enum.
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

namespace {

// One directive line applied to the scenario.
bool ParseDirective(const std::string& line, GsmModemScenario& scenario) {
  // Only a space ends the directive word; tabs count as separators between arguments alone.
  // Without a space, npos makes substr take the whole line.
  const std::size_t space = line.find(' ');
  const std::string word = line.substr(0, space);
  std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  boost::trim(rest);
  std::vector<std::string> args;
  // Runs of blanks count as one separator, so no argument is empty. Directives with free text use
  // rest instead of args, which keeps the blanks inside an operator name.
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
    // The style word is required and the numbers are optional: "registration plain 5" sets the
    // state to 5 and leaves the packet state as it was.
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
    // A dial line replaces the script, including the default one, and does not add to it: "dial
    // busy connect" leaves exactly Busy, Connect.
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
}

// The words a slot's card may set.
bool IsCardDirective(const std::string& line) {
  // These words set the fields that a SimCard carries; the other directives belong to the modem as
  // a whole and are refused in a slot line. The padded or plain style of a registration line is
  // not part of a card, so in a slot line only its numbers have an effect.
  const std::string word = line.substr(0, line.find(' '));
  return word == "sim" || word == "pin" || word == "registration" || word == "csq" || word == "operator";
}

// The reverse of HolderCard. A new card field must be copied in both, or it gets lost when a slot
// line is applied.
void PutCard(const SimCard& card, GsmModemScenario& scenario) {
  scenario.sim = card.sim;
  scenario.pin = card.pin;
  scenario.registration = card.registration;
  scenario.packetRegistration = card.packetRegistration;
  scenario.csq = card.csq;
  scenario.operatorName = card.operatorName;
}

// "slot N DIRECTIVE": the slot and the directive; false when the line is no slot line.
bool SplitSlotLine(const std::string& line, int& slot, std::string& directive) {
  if (line.rfind("slot ", 0) != 0) return false;
  // Skips the five characters of "slot ". For "slot 2 csq 9" the rest is "2 csq 9", which gives
  // slot 2 and the directive "csq 9".
  std::string rest = line.substr(5);
  boost::trim_left(rest);
  const std::size_t space = rest.find(' ');
  if (space == std::string::npos || !GnssSim::ParseBoundedInt(rest.substr(0, space), 1, 2, slot)) return false;
  directive = boost::trim_copy(rest.substr(space + 1));
  return IsCardDirective(directive);
}

}  // namespace

SimCard HolderCard(const GsmModemScenario& scenario) {
  SimCard card;
  card.sim = scenario.sim;
  card.pin = scenario.pin;
  card.registration = scenario.registration;
  card.packetRegistration = scenario.packetRegistration;
  card.csq = scenario.csq;
  card.operatorName = scenario.operatorName;
  return card;
}

// A slot number without an entry is no error and gives the holder card.
SimCard CardInSlot(const GsmModemScenario& scenario, int slot) {
  const auto found = scenario.slotCards.find(slot);
  return found == scenario.slotCards.end() ? HolderCard(scenario) : found->second;
}

bool ParseGsmScenario(const std::string& text, GsmModemScenario& scenario, std::string& error) {
  // Slot lines go over the holder card as the whole text leaves it, so they are applied last.
  std::vector<std::pair<int, std::string>> slotLines;
  const bool parsed = GnssSim::ParseScenarioLines(text, [&scenario, &slotLines](const std::string& line) {
    int slot = 0;
    std::string directive;
    // Any line that begins with "slot" is held to the slot form, so a malformed one fails here and
    // never reaches ParseDirective.
    if (line.rfind("slot", 0) != 0) return ParseDirective(line, scenario);
    if (!SplitSlotLine(line, slot, directive)) return false;
    // The trial on a throwaway scenario finds a bad value while its line is still being read, so
    // the error can name that line. It is also why the result of the later ParseDirective call
    // needs no check.
    GsmModemScenario check;
    if (!ParseDirective(directive, check)) return false;
    slotLines.emplace_back(slot, directive);
    return true;
  }, error);
  if (!parsed) return false;
  for (const auto& [slot, directive] : slotLines) {
    GsmModemScenario card = scenario;
    // Starts from what earlier lines made of this slot, so they add up: "slot 2 pin 1111" and then
    // "slot 2 csq 5" give a card with both values. ParseDirective works on a whole scenario, hence
    // the copy around the card.
    PutCard(CardInSlot(scenario, slot), card);
    ParseDirective(directive, card);
    scenario.slotCards[slot] = HolderCard(card);
  }
  return true;
}

bool LoadGsmScenarioFile(const std::string& path, GsmModemScenario& scenario, std::string& error) {
  std::string text;
  // The text is parsed only if it could be read; error comes from whichever step failed.
  return GnssSim::ReadTextFile(path, text, error) && ParseGsmScenario(text, scenario, error);
}

}  // namespace GsmSim
