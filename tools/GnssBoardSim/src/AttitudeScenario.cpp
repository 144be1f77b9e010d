/*
 * Reads the key points of the board's attitude from scenario lines and computes the angles for a
 * moment between them. ParseAttitudeLine keeps the points in time order, which the binary search
 * in AttitudeAt relies on.
 */
#include "AttitudeScenario.h"

#include <algorithm>
#include <cmath>

namespace GnssSim {

std::string ParseAttitudeLine(std::istringstream& in, std::vector<AttitudePoint>& points) {
  AttitudePoint p;
  if (!(in >> p.timeS >> p.headingDeg >> p.pitchDeg >> p.rollDeg)) return "attitude needs T HEADING PITCH ROLL";
  std::string extra;
  if (in >> extra) return "attitude takes four numbers";
  if (p.timeS < 0 || !std::isfinite(p.timeS)) return "attitude time must be 0 or more";
  if (!std::isfinite(p.headingDeg) || std::fabs(p.pitchDeg) > 90 || std::fabs(p.rollDeg) > 180) {
    return "attitude pitch must lie in -90..90 and roll in -180..180";
  }
  // Equal times are allowed and make a jump: at that moment the later of the two points already
  // holds.
  if (!points.empty() && p.timeS < points.back().timeS) return "attitude times must not go back";
  // Brings the heading into [0, 360): 725 becomes 5, and -30 stays -30 in fmod and becomes 330.
  p.headingDeg = std::fmod(p.headingDeg, 360.0);
  if (p.headingDeg < 0) p.headingDeg += 360.0;
  points.push_back(p);
  return {};
}

bool AttitudeAt(const std::vector<AttitudePoint>& points, double elapsedS, double& headingDeg, double& pitchDeg,
                double& rollDeg) {
  if (points.empty()) return false;
  // Finds the first point later than the moment; before the first point both neighbours are that
  // point, after the last both are the last.
  const auto after = std::upper_bound(points.begin(), points.end(), elapsedS,
                                      [](double t, const AttitudePoint& p) { return t < p.timeS; });
  const AttitudePoint& a = after == points.begin() ? points.front() : *(after - 1);
  const AttitudePoint& b = after == points.end() ? a : *after;
  const double span = b.timeS - a.timeS;
  const double f = span > 0 && after != points.begin() ? std::clamp((elapsedS - a.timeS) / span, 0.0, 1.0) : 0.0;
  // From 350 to 10 the difference is -340, corrected to 20, so halfway gives 360, which fmod turns
  // into 0.
  double turn = b.headingDeg - a.headingDeg;
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  headingDeg = std::fmod(a.headingDeg + f * turn + 360.0, 360.0);
  pitchDeg = a.pitchDeg + f * (b.pitchDeg - a.pitchDeg);
  rollDeg = a.rollDeg + f * (b.rollDeg - a.rollDeg);
  return true;
}

}  // namespace GnssSim
