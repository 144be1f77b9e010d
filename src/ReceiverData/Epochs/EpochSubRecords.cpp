#include "ReceiverData/Epochs/EpochSubRecords.h"

#include <cmath>
#include <limits>

namespace WQRM {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The root of the sum of squares, kept only when both parts are numbers.
double CachedRoot(std::atomic<double>& cache, double a, double b) {
  const double cached = cache.load();
  if (!std::isnan(cached)) return cached;
  if (std::isnan(a) || std::isnan(b)) return cached;
  const double value = std::sqrt(a * a + b * b);
  cache.store(value);
  return value;
}

}  // namespace

void EpochTimeRecord::Reset() {
  for (int i = 1; i < kBlocks; ++i) blocks[static_cast<std::size_t>(i)] = SYSTEMTIME{};
  clockWords.fill(0);
  sources = 0;
}

void EpochPositionRecord::Reset() {
  ecef.fill(kNaN);
  geodetic.fill(kNaN);
  sg.fill(kNaN);
  spWords.fill(0);
}

void EpochVelocityRecord::Reset() {
  ecef.fill(kNaN);
  vg.fill(kNaN);
  sg.fill(kNaN);
  svWords.fill(0);
}

double EpochDopRecord::GetPdop() { return CachedRoot(pdop, hdop, vdop); }

double EpochDopRecord::GetGdop() { return CachedRoot(gdop, GetPdop(), tdop); }

void EpochDopRecord::Reset() {
  gdop.store(kNaN);
  pdop.store(kNaN);
  hdop = vdop = tdop = kNaN;
}

}  // namespace WQRM
