/*
 * Converts between margins in sensor pixels and lines in picture coordinates: a tap is compared
 * with the lines the current margins give, and the nearest margin is then recomputed from the tap.
 */
#include "Screens/CameraScreens/SearchAreaMargins.h"

#include <cmath>

namespace CameraScreens {

namespace {

int ToMargin(float value) {
  const int truncated = static_cast<int>(value);
  return truncated < 0 ? 0 : truncated;
}

}  // namespace

SearchLines SearchAreaLines(const PictureRect& p, const Margins& m) {
  const float w = p.right - p.left, h = p.bottom - p.top;
  SearchLines lines;
  lines.left = p.left + static_cast<float>(m[0]) * w / kSensorWidth;
  lines.right = p.right - static_cast<float>(m[1]) * w / kSensorWidth;
  lines.top = p.top + static_cast<float>(m[2]) * h / kSensorHeight;
  lines.bottom = p.bottom - static_cast<float>(m[3]) * h / kSensorHeight;
  return lines;
}

bool MoveNearestMargin(const PictureRect& p, float x, float y, Margins& margins) {
  if (x < p.left || x > p.right || y < p.top || y > p.bottom) return false;
  const float w = p.right - p.left, h = p.bottom - p.top;
  // A picture of no size still lets a tap on its own corner through the test above; this keeps the
  // divisions below from dividing by zero.
  if (w <= 0 || h <= 0) return false;
  const SearchLines lines = SearchAreaLines(p, margins);
  const float distances[4] = {std::fabs(x - lines.left), std::fabs(x - lines.right), std::fabs(y - lines.top),
                              std::fabs(y - lines.bottom)};
  int nearest = 0;
  // The strict comparison keeps the earlier index on a tie.
  for (int i = 1; i < 4; ++i)
    if (distances[i] < distances[nearest]) nearest = i;
  // Right and bottom count inwards from their own edge: x = 485 in a picture from 5 to 517 gives
  // 32 / 512 * 2048 = 128.
  switch (nearest) {
    case 0: margins[0] = ToMargin((x - p.left) / w * kSensorWidth); break;
    case 1: margins[1] = ToMargin((p.right - x) / w * kSensorWidth); break;
    case 2: margins[2] = ToMargin((y - p.top) / h * kSensorHeight); break;
    default: margins[3] = ToMargin((p.bottom - y) / h * kSensorHeight); break;
  }
  return true;
}

}  // namespace CameraScreens
