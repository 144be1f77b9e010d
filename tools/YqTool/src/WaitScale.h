#pragma once
// The "--wait-scale F" option of the device commands: the models' fixed waits (a phone's 6 s
// power cycle, a board's 1.5 s reply wait) shrink by F, so tests run a whole dialogue in
// seconds. Without it the waits are real.

#include <memory>
#include <ostream>

#include "ToolGroup.h"
#include "Utils/Time/Sleeper.h"

namespace YqTool {

class WaitScale {
 public:
  // Copies the arguments without the option into `rest`; false (with a message) for a bad F.
  bool Take(const Arguments& input, Arguments& rest, std::ostream& err);
  Util::ISleeper& Sleeper() { return scaled_ ? *scaled_ : Util::DefaultSleeper(); }

 private:
  std::unique_ptr<Util::ScaledSleeper> scaled_;
};

}  // namespace YqTool
