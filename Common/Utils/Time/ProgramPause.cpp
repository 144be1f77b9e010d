/*
 * Turns an environment setting into one factor, fixed for the life of the process, and scales
 * pauses by it.
 */
#include "Utils/Time/ProgramPause.h"

#include <cstdlib>

namespace Util {

double PauseFactorOf(const char* text) {
  constexpr long kMostDivisor = 100;
  if (!text || !*text) return 1.0;
  char* end = nullptr;
  const long divisor = std::strtol(text, &end, 10);
  // The number must use up the whole text: "10" gives 0.1, "10ms" gives 1.
  return *end == 0 && divisor >= 2 && divisor <= kMostDivisor ? 1.0 / double(divisor) : 1.0;
}

double ProgramPauseFactor() {
  static const double factor = PauseFactorOf(std::getenv("YQ_PAUSE_DIVISOR"));
  return factor;
}

unsigned ProgramPauseMs(unsigned ms) {
  // Truncates: 50 ms at 1/100 becomes 0 and is raised to 1, as is a pause of 0.
  const auto scaled = unsigned(double(ms) * ProgramPauseFactor());
  return scaled > 0 ? scaled : 1;
}

}  // namespace Util
