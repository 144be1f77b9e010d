#include "WaitScale.h"

#include <string>

namespace YqTool {

bool WaitScale::Take(const Arguments& input, Arguments& rest, std::ostream& err) {
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] != "--wait-scale") {
      rest.push_back(input[i]);
      continue;
    }
    double factor = -1;
    try {
      std::size_t used = 0;
      if (i + 1 < input.size()) factor = std::stod(input[i + 1], &used);
      if (used != input[i + 1].size()) factor = -1;
    } catch (...) {
      factor = -1;
    }
    if (!(factor > 0 && factor <= 1)) {
      err << "--wait-scale takes a factor above 0, at most 1\n";
      return false;
    }
    scaled_ = std::make_unique<Util::ScaledSleeper>(factor);
    ++i;
  }
  return true;
}

}  // namespace YqTool
