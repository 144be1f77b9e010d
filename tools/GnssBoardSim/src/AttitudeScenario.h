#pragma once
// The board's attitude (heading, pitch, roll) as a scenario sets it, for the "MR" rotation
// message. Lines "attitude T HEADING PITCH ROLL" (seconds, degrees) are key points in time order;
// between two the angles are interpolated (heading the short way round), after the last they
// hold. Without such lines the heading follows the track and pitch and roll stay 0.

#include <sstream>
#include <string>
#include <vector>

namespace GnssSim {

struct AttitudePoint {
  double timeS = 0;
  double headingDeg = 0;
  double pitchDeg = 0;
  double rollDeg = 0;
};

// After the keyword. Empty on success, else what is wrong; times must not go back.
std::string ParseAttitudeLine(std::istringstream& in, std::vector<AttitudePoint>& points);

// False when the scenario sets no attitude; heading in [0, 360).
bool AttitudeAt(const std::vector<AttitudePoint>& points, double elapsedS, double& headingDeg, double& pitchDeg,
                double& rollDeg);

}  // namespace GnssSim
