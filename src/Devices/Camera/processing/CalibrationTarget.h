#pragma once

// Pictures of the 19 x 13 red-marker calibration target (markers 40 mm apart) as a pinhole
// camera of a fixed focal length sees it from a distance, for the tests and the developer tool.
// Variants: markers left out, the target turned about its vertical axis, noise, and a stray red
// patch between the markers.

#include "Devices/Camera/processing/CameraImage.h"

namespace CalibrationTarget {

struct Options {
  int width = 2048;
  int height = 1536;
  // Millimetres from the camera to the target plane.
  double distance = 800;
  // Markers left out, spread over the target (never a corner marker while fewer than 243).
  int drop = 0;
  // Turn of the target about its vertical axis, degrees.
  double tiltDegrees = 0;
  // Largest change of a channel by the noise (deterministic).
  int noise = 0;
  // A red patch of marker size between the markers, inside the search area.
  bool strayObject = false;
  bool bottomCamera = false;
};

// Focal length of the simulated lens in pixels: markers 90 pixels apart at 800 mm.
constexpr double kFocalPixels = 1800;
constexpr double kSpacingMm = 40;
constexpr double kMarkerSideMm = 16;

CameraImage Make(const Options& options);

// Pixel centre of marker [i][j] on the untilted target.
void MarkerCentre(const Options& options, int i, int j, double& x, double& y);

}  // namespace CalibrationTarget
