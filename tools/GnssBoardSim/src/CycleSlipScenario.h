#pragma once
// The board's cycle-slip lines: while "/par/rtk/cs" is "1" the board writes, after each epoch,
// lines "CSS" and six decimal fields, CR LF, to the port "/par/console" names (set it to
// "/cur/term" from a port to get them there). The scenario sets how many good lines an epoch
// brings and which faulty lines are mixed in, one an epoch in the order given. Scenario lines
// start with "css".

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ParameterTree.h"

namespace GnssSim {

enum class CycleSlipFault {
  FiveFields,   // "CSS,1,2,3,4,5"
  SevenFields,  // "CSS,1,2,3,4,5,6,7"
  LowerCase,    // "css,..."
  Minus,        // a negative field
  LongField,    // a field of 11 digits: a line the receiver takes, with a value past 32 bits
  Split,        // a good line whose second half comes in a write of its own a moment later
};

struct CycleSlipScenario {
  int linesPerEpoch = 1;
  std::vector<CycleSlipFault> faults;  // sent one an epoch, the first with the first epoch
};

// "css rate N" | "css fault five|seven|lower|minus|long|split" after its keyword. Empty on
// success, else what is wrong.
std::string ParseCycleSlipLine(std::istringstream& in, CycleSlipScenario& scenario);

// "console" (where the lines go) and "rtk/cs" ("0" or "1").
const std::vector<ParameterDefinition>& CycleSlipParameters();

// The fields of the good line `number` (counted from 0 over the whole run) sent in `epoch`.
std::vector<std::int64_t> CycleSlipFields(std::int64_t epoch, std::int64_t number);

// What one epoch writes: the lines of a run, counted on from the previous epoch.
class CycleSlipOutput {
 public:
  // The bytes due after the epoch, empty while nothing is due.
  std::string Next(const CycleSlipScenario& scenario, std::int64_t epoch);
  // The rest of the split line the last Next began, to be written on its own; empty for none.
  std::string TakeRest();
  // Off: a new run starts with the next "1"; the rest of a split line is dropped.
  void Stop();

 private:
  std::int64_t goodLines_ = 0;
  std::size_t faultsSent_ = 0;
  std::string pending_;
};

}  // namespace GnssSim
