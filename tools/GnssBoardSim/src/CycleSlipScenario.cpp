/*
 * Reads the cycle-slip settings and produces the lines each epoch writes. Next gives the good
 * lines and then at most one fault, advancing two counters that last until Stop. A split line
 * leaves its second half behind for TakeRest, which has to be called before the following Next.
 */
#include "CycleSlipScenario.h"

namespace GnssSim {
namespace {

std::string Line(const std::string& head, const std::vector<std::int64_t>& fields) {
  std::string text = head;
  for (const std::int64_t field : fields) text += "," + std::to_string(field);
  return text + "\r\n";
}

}  // namespace

std::string ParseCycleSlipLine(std::istringstream& in, CycleSlipScenario& scenario) {
  std::string what;
  if (!(in >> what)) return "css needs rate or fault";
  if (what == "rate") {
    int value = 0;
    // A refused value leaves the scenario's rate as it was.
    if (!(in >> value) || value < 0 || value > 100) return "css rate needs 0-100 lines an epoch";
    scenario.linesPerEpoch = value;
    return "";
  }
  if (what != "fault") return "css: unknown kind '" + what + "'";
  std::string kind;
  in >> kind;
  static const std::pair<const char*, CycleSlipFault> kinds[] = {
      {"five", CycleSlipFault::FiveFields}, {"seven", CycleSlipFault::SevenFields},
      {"lower", CycleSlipFault::LowerCase}, {"minus", CycleSlipFault::Minus},
      {"long", CycleSlipFault::LongField},  {"split", CycleSlipFault::Split}};
  for (const auto& known : kinds) {
    if (kind == known.first) {
      // Repeated fault lines add up, so the same kind can be sent in several epochs.
      scenario.faults.push_back(known.second);
      return "";
    }
  }
  return "css fault needs five, seven, lower, minus, long or split";
}

const std::vector<ParameterDefinition>& CycleSlipParameters() {
  static const std::vector<ParameterDefinition> table = {
      {"console", "/dev/null", ValueKind::Text, {}},
      {"rtk/cs", "0", ValueKind::Choice, {"0", "1"}},
  };
  return table;
}

std::vector<std::int64_t> CycleSlipFields(std::int64_t epoch, std::int64_t number) {
  // Epoch, system, satellite, band, slips, line number: values a reader can tell apart, each
  // within 32 bits (the epoch count runs past them at high rates).
  const std::int64_t system = number % 2 + 1;
  // Epoch 10 and number 25 give 10, 2, 2, 2, 4, 25.
  return {epoch % 100000000, system, number % 24 + 1, number % 3 + 1, number % 7, number % 100000000};
}

std::string CycleSlipOutput::Next(const CycleSlipScenario& scenario, std::int64_t epoch) {
  std::string bytes;
  // A rest that was not taken since the last epoch is lost here.
  pending_.clear();
  for (int i = 0; i < scenario.linesPerEpoch; ++i) bytes += Line("CSS", CycleSlipFields(epoch, goodLines_++));
  // Once the faults are used up, epochs bring good lines only.
  if (faultsSent_ >= scenario.faults.size()) return bytes;
  const std::int64_t stamp = epoch % 100000000;
  const std::vector<std::int64_t> fields = {stamp, 1, 2, 3, 4, 5};
  switch (scenario.faults[faultsSent_++]) {
    case CycleSlipFault::FiveFields: bytes += Line("CSS", {stamp, 1, 2, 3, 4}); break;
    case CycleSlipFault::SevenFields: bytes += Line("CSS", {stamp, 1, 2, 3, 4, 5, 6}); break;
    case CycleSlipFault::LowerCase: bytes += Line("css", fields); break;
    case CycleSlipFault::Minus: bytes += Line("CSS", {stamp, 1, -2, 3, 4, 5}); break;
    case CycleSlipFault::LongField: bytes += Line("CSS", {stamp, 1, 2, 99999999999LL, 4, 5}); break;
    case CycleSlipFault::Split: {
      // Unlike the other faults this is a good line, so it takes a number and the count runs on
      // without a gap.
      const std::string line = Line("CSS", CycleSlipFields(epoch, goodLines_++));
      // "CSS,10,2,2,2,4,25" with CR LF has 19 characters: 9 go now, "CSS,10,2,", and 10 wait.
      const std::size_t half = line.size() / 2;
      bytes += line.substr(0, half);
      pending_ = line.substr(half);
      break;
    }
  }
  return bytes;
}

std::string CycleSlipOutput::TakeRest() {
  std::string rest;
  // The swap empties the stored rest, so a second call returns nothing.
  rest.swap(pending_);
  return rest;
}

void CycleSlipOutput::Stop() {
  goodLines_ = 0;
  // The next run sends the scenario's faults again from the first.
  faultsSent_ = 0;
  pending_.clear();
}

}  // namespace GnssSim
