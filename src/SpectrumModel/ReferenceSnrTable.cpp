/*
 * Holds the expected signal-to-noise ratio per signal and elevation, and rates measured values
 * against it. The constructor builds curves under small integer keys, each point carrying three
 * thresholds with their grades. GetReferenceSnr maps signal and system to a key and interpolates
 * between points, while GradeSnr takes the key directly and uses the thresholds of one point
 * without interpolating.
 */
#include "SpectrumModel/ReferenceSnrTable.h"

#include <algorithm>
#include <iterator>

namespace WQRM {
namespace {

constexpr int kElevations[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70};
constexpr int kCurveA[] = {43, 44, 45, 46, 48, 49, 49, 50, 51, 51, 52, 52, 53, 53};
constexpr int kCurveB[] = {26, 28, 29, 31, 34, 36, 40, 41, 42, 43, 44, 45, 46, 46};
constexpr int kCurveC[] = {43, 44, 45, 46, 48, 49, 49, 50, 51, 51, 52, 52, 53};
constexpr int kCurveD[] = {40, 41, 42, 43, 45, 46, 46, 47, 48, 48, 49, 49, 50};

}  // namespace

// Signals with equal expectations get copies of a curve, so each copy must follow the add that
// fills its source. Curves C and D have 13 points and end at 65 degrees; A and B have 14 and end
// at 70.
ReferenceSnrTable::ReferenceSnrTable() {
  auto add = [this](int key, const int* nominal, std::size_t points) {
    for (std::size_t k = 0; k < points; ++k) AddPoint(key, kElevations[k], nominal[k]);
  };
  add(1, kCurveA, std::size(kCurveA));
  curves_[4] = curves_[1];
  curves_[5] = curves_[1];
  add(2, kCurveB, std::size(kCurveB));
  curves_[3] = curves_[2];
  add(6, kCurveC, std::size(kCurveC));
  curves_[7] = curves_[6];
  add(8, kCurveD, std::size(kCurveD));
  curves_[9] = curves_[8];
}

void ReferenceSnrTable::AddPoint(int key, int elevation, int nominal) {
  // The P-code signals (keys 2 and 3) grade in steps of 6 dB, the others in steps of 3.
  const int step = key == 2 || key == 3 ? 6 : 3;
  // Nominal 43 with step 3 stores 43 for grade 0, 40 for grade 1 and 37 for grade 2. The elevation
  // key is 8 bits wide, enough for the 70 degrees used here.
  curves_[key][static_cast<std::int8_t>(elevation)] =
      LevelSet{{nominal, 0}, {nominal - step, 1}, {nominal - 2 * step, 2}};
}

int ReferenceSnrTable::KeyOf(int signal, int system) {
  int key = 0;
  switch (signal) {
    case 1:
      key = 1;
      break;
    case 2:
      key = 2;
      break;
    case 3:
      key = 3;
      break;
    case 4:
      key = 4;
      break;
    case 6:
      key = 5;
      break;
    default:
      return 0;
  }
  // System 1 uses keys 1-5 and any other system 6-10, so signal 2 is key 2 or 7. Key 0, for an
  // unknown signal, and key 10 have no curve, which makes the reference 0.
  return system == 1 ? key : key + 5;
}

double ReferenceSnrTable::Nominal(const LevelSet& levels) {
  // The highest threshold is the nominal value, because the lower grades are stored beneath it.
  return levels.empty() ? 0.0 : static_cast<double>(levels.rbegin()->first);
}

double ReferenceSnrTable::GetReferenceSnr(int signal, int system, int elevation) const {
  const auto curve = curves_.find(KeyOf(signal, system));
  if (curve == curves_.end() || curve->second.empty()) return 0.0;
  const Curve& points = curve->second;
  const auto upper = std::find_if(points.begin(), points.end(),
                                  [elevation](const auto& point) { return point.first > elevation; });
  // Below the first point its value is used unchanged, as there is nothing to interpolate from;
  // above the last point the curve likewise stays flat.
  if (upper == points.begin()) return Nominal(upper->second);
  const auto lower = std::prev(upper);
  const double low = Nominal(lower->second);
  if (upper == points.end()) return low;
  const double high = Nominal(upper->second);
  // Signal 1 of system 1 at 22 degrees lies between 46 (20 degrees) and 48 (25 degrees): 2 * 2 / 5
  // + 46 = 46.8.
  return (elevation - lower->first) * (high - low) / static_cast<double>(upper->first - lower->first) + low;
}

int ReferenceSnrTable::GradeSnr(int key, bool tracked, int elevation, std::uint8_t snr) const {
  // Tested before the key, so an untracked signal is graded 3 even when no curve exists for it.
  if (!tracked) return 3;
  const auto curve = curves_.find(key);
  if (key == 0 || curve == curves_.end() || curve->second.empty()) return 0;
  const Curve& points = curve->second;
  const auto upper = std::find_if(points.begin(), points.end(),
                                  [elevation](const auto& point) { return point.first > elevation; });
  if (upper == points.begin()) return 0;
  const LevelSet& levels = std::prev(upper)->second;
  // Picks the lowest threshold not below the measured value. With key 1 at 22 degrees the point at
  // 20 applies (40, 43, 46): 40 or less is grade 2, 41 to 43 grade 1, and anything higher grade 0,
  // including values past the last threshold.
  const auto level = levels.lower_bound(snr);
  return level == levels.end() ? 0 : level->second;
}

}  // namespace WQRM
