#pragma once
// A picture of the 19 x 13 marker target (seen square-on from 800 mm) written as a PNG file named
// for a sensor, so that the fake camera can serve it: the gallery's calibration looks and the
// screen tests run the real calibration on it.

#include <string>

namespace CameraScreens {

// Writes "<folder>/sensor<sensor>.png"; false when the file could not be written.
bool WriteTargetPicture(const std::string& folder, int sensor);

}  // namespace CameraScreens
