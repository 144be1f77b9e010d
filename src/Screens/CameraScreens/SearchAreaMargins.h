#pragma once
// The search area of the calibration target as the live picture shows it: four margins in pixels
// of the full 2048 x 1536 sensor frame, drawn as lines over the picture's rectangle. A tap moves
// the margin whose line lies nearest (left, right, top, bottom win ties in that order).

#include <array>

namespace CameraScreens {

constexpr float kSensorWidth = 2048.0f;
constexpr float kSensorHeight = 1536.0f;

struct PictureRect {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Left, right, top, bottom, as the calibrator takes them.
using Margins = std::array<int, 4>;

struct SearchLines {
  float left = 0, right = 0, top = 0, bottom = 0;
};

SearchLines SearchAreaLines(const PictureRect& picture, const Margins& margins);

// False (margins unchanged) for a tap outside the picture, edges included in it. The moved
// margin is truncated to whole sensor pixels and never negative.
bool MoveNearestMargin(const PictureRect& picture, float x, float y, Margins& margins);

}  // namespace CameraScreens
