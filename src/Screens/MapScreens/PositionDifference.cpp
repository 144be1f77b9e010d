#include "Screens/MapScreens/PositionDifference.h"

#include <cmath>

namespace MapScreenStuff {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSemiMajor = 6378137.0;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kEccentricity2 = kFlattening * (2.0 - kFlattening);

// Into (-pi, pi], so that a pair across the antimeridian is a short step.
double Wrapped(double angle) {
  if (angle > kPi) return angle - 2.0 * kPi;
  if (angle < -kPi) return angle + 2.0 * kPi;
  return angle;
}

}  // namespace

Triple PositionDifference(int type, const Triple& target, const Triple& actual) {
  if (type == 1 || type == 3 || type == 4)
    return {target[0] - actual[0], target[1] - actual[1], target[2] - actual[2]};
  if (type != 2) return {0.0, 0.0, 0.0};
  const double dLat = Wrapped(target[0] - actual[0]);
  const double dLon = Wrapped(target[1] - actual[1]);
  const double meanLat = (target[0] + actual[0]) / 2.0;
  const double s = std::sin(meanLat);
  const double w2 = 1.0 - kEccentricity2 * s * s;
  const double meridian = kSemiMajor * (1.0 - kEccentricity2) / (w2 * std::sqrt(w2));
  const double primeVertical = kSemiMajor / std::sqrt(w2);
  return {meridian * dLat, primeVertical * std::cos(meanLat) * dLon, target[2] - actual[2]};
}

Triple AddPlaneOffsets(int type, const Triple& reference, const Triple& offsets) {
  if (type == 1 || type == 3 || type == 4)
    return {reference[0] + offsets[0], reference[1] + offsets[1], reference[2] + offsets[2]};
  // The radii are taken at the mean latitude, which depends on the result: a few rounds settle it
  // far below a millimetre for any offset a surveyor types.
  Triple result = reference;
  for (int round = 0; round < 4; ++round) {
    const double meanLat = (result[0] + reference[0]) / 2.0;
    const double s = std::sin(meanLat);
    const double w2 = 1.0 - kEccentricity2 * s * s;
    const double meridian = kSemiMajor * (1.0 - kEccentricity2) / (w2 * std::sqrt(w2));
    const double primeVertical = kSemiMajor / std::sqrt(w2);
    result[0] = reference[0] + offsets[0] / meridian;
    result[1] = Wrapped(reference[1] + offsets[1] / (primeVertical * std::cos(meanLat)));
  }
  result[2] = reference[2] + offsets[2];
  return result;
}

}  // namespace MapScreenStuff
