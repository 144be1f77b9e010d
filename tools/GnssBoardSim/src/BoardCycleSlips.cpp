// The board's cycle-slip lines after each epoch (CycleSlipScenario.h).

#include "Board.h"

namespace GnssSim {

void Board::EmitCycleSlipLines(std::int64_t epochNumber, std::int64_t nowMs) {
  if (parameters_.Value("rtk/cs") != "1") {
    cycleSlips_.Stop();
    return;
  }
  const std::string console = parameters_.Value("console");
  for (auto& entry : ports_) {
    Port& port = entry.second;
    if ("/" + port.key != console || port.transfer) continue;
    Send(port, cycleSlips_.Next(scenario_.cycleSlips, epochNumber), nowMs);
    // With the board's next look, before any epoch that may be due then.
    const std::string rest = cycleSlips_.TakeRest();
    if (!rest.empty()) delayed_.push_back(Delayed{nowMs + 1, port.key, rest, nullptr});
    return;
  }
}

std::string Board::ConsoleValue(const Port& port, const std::string& value) const {
  return value == "/cur/term" ? "/" + port.key : value;
}

}  // namespace GnssSim
