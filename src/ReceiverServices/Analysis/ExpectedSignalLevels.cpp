#include "ReceiverServices/Analysis/ExpectedSignalLevels.h"

#include <algorithm>
#include <cmath>

namespace WQRM {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

ExpectedSignalLevels::ExpectedSignalLevels() {
  // An open-sky antenna: the L1 C/A level rises from about 33.6 dB-Hz at 5 degrees to 48.9 at 70;
  // the other signals sit at fixed offsets from it.
  const std::pair<int, double> offsets[] = {{1, 0.0}, {2, -3.0}, {3, -5.0}, {4, -6.0}, {6, 2.0}};
  for (const int system : {1, 2}) {
    for (const auto& offset : offsets) {
      if (system == 2 && offset.first == 6) continue;
      std::array<double, kPoints> table{};
      for (int i = 0; i < kPoints; ++i) {
        const double elevation = kFirstElevation + kStep * i;
        table[static_cast<std::size_t>(i)] =
            std::round((32.0 + 18.0 * std::sin(elevation * kPi / 180.0) + offset.second) * 10.0) / 10.0;
      }
      tables_[{system, offset.first}] = table;
    }
  }
}

double ExpectedSignalLevels::Lookup(int band, int system, double elevationDeg) const {
  const auto found = tables_.find({system, band});
  if (found == tables_.end() || std::isnan(elevationDeg)) return 0.0;
  const std::array<double, kPoints>& table = found->second;
  const double position = std::clamp((elevationDeg - kFirstElevation) / kStep, 0.0, double(kPoints - 1));
  const int below = static_cast<int>(std::floor(position));
  if (below >= kPoints - 1) return table.back();
  const double fraction = position - below;
  return table[static_cast<std::size_t>(below)] * (1.0 - fraction) + table[static_cast<std::size_t>(below + 1)] * fraction;
}

}  // namespace WQRM
