/*
 * Turns slip lines into events and works out a lock counter from them on request, with no running
 * state, so any time can be asked for in any order.
 */
#include "SlipScenario.h"

#include <algorithm>
#include <cmath>

namespace GnssSim {

std::string ParseSlipLine(std::istringstream& in, std::vector<SlipEvent>& slips) {
  const char* usage = "slip needs T gps|glonass NUMBER [L1|L2]";
  SlipEvent slip;
  std::string system;
  if (!(in >> slip.timeS >> system >> slip.number) || slip.timeS < 0) return usage;
  if (system == "gps")
    slip.system = 1;
  else if (system == "glonass")
    slip.system = 2;
  else
    return usage;
  // GPS takes 1 to 32 and GLONASS 1 to 24.
  if (slip.number < 1 || slip.number > (slip.system == 1 ? 32 : 24)) return "slip number out of range";
  std::string band;
  if (in >> band) {
    if (band == "L1")
      slip.band = 1;
    else if (band == "L2")
      slip.band = 2;
    else
      return usage;
  }
  slips.push_back(slip);
  return {};
}

std::uint16_t LockCounterAt(const std::vector<SlipEvent>& slips, int system, int number, int band, double elapsedS) {
  // With no slip, 5 s into the run gives 65. After a slip at 100, 107.5 gives 7; the latest slip
  // wins whatever the list order.
  double lockStart = -kLockBeforeStartS;
  for (const SlipEvent& slip : slips)
    if (slip.system == system && slip.number == number && slip.band == band && slip.timeS <= elapsedS)
      lockStart = std::max(lockStart, slip.timeS);
  // The small addition keeps a rounding error just below a whole second from losing that second.
  const double seconds = std::floor(elapsedS - lockStart + 1e-9);
  return static_cast<std::uint16_t>(std::clamp(seconds, 0.0, static_cast<double>(kMaxLockCounter)));
}

}  // namespace GnssSim
