/*
 * Computes picture and preview geometry from a scaling mode with plain arithmetic, keeping no
 * state. LayoutPictureSize gives a size alone, while ComputePreviewWindow also places the result
 * in the control and limits its origin and size. Both calculate in double and drop fractions at
 * the end.
 */
#include "Controls/Camera/CameraViewLayout.h"

#include <algorithm>

namespace CameraViews {

namespace {

constexpr int kDisplayWidth = 800;
constexpr int kDisplayHeight = 480;

}  // namespace

ShownSize LayoutPictureSize(unsigned width, unsigned height, float cw, float ch, int mode) {
  ShownSize shown{width, height};
  if (width == 0 || height == 0 || cw <= 0 || ch <= 0) return shown;
  const double w = width, h = height;
  // A relatively wider picture reaches the control's width first when fitted and its height first
  // when filled. For 1024 x 768 in 275 x 200, 1.333 is below 1.375, so fit gives 266 x 200 and
  // fill 275 x 206.
  const bool wider = w / h > static_cast<double>(cw) / ch;
  switch (mode) {
    case kFit:
      if (wider)
        shown = {static_cast<unsigned>(cw), static_cast<unsigned>(h * cw / w)};
      else
        shown = {static_cast<unsigned>(w * ch / h), static_cast<unsigned>(ch)};
      break;
    case kFill:
      if (wider)
        shown = {static_cast<unsigned>(w * ch / h), static_cast<unsigned>(ch)};
      else
        shown = {static_cast<unsigned>(cw), static_cast<unsigned>(h * cw / w)};
      break;
    case kStretch:
      shown = {static_cast<unsigned>(cw), static_cast<unsigned>(ch)};
      break;
    default:
      break;
  }
  return shown;
}

PreviewWindow ComputePreviewWindow(float x1, float y1, float x2, float y2, int fw, int fh, int mode) {
  const double cw = x2 - x1, ch = y2 - y1;
  double x = 1, y = 1, width = 1, height = 1;
  if (mode == kStretch) {
    x = x1, y = y1, width = cw, height = ch;
  } else if (mode == kNaturalSize || mode == kFit || mode == kFill) {
    width = fw, height = fh;
    if (mode == kFit) {
      if (cw / fw > ch / fh)
        height = ch, width = ch / fh * fw;
      else
        width = cw, height = cw / fw * fh;
    } else if (mode == kFill) {
      if (cw / fw >= ch / fh)
        width = cw, height = cw / fw * fh;
      else
        height = ch, width = ch / fh * fw;
    }
    x = x1 + (cw - width) / 2;
    y = y1 + (ch - height) / 2;
  }
  PreviewWindow window{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
  // Origin and size are limited separately, so raising y from -100 to 0 leaves a height of 300 as
  // it was.
  window.x = std::max(window.x, 0);
  window.y = std::max(window.y, 0);
  window.width = std::min(window.width, kDisplayWidth);
  window.height = std::min(window.height, kDisplayHeight);
  return window;
}

}  // namespace CameraViews
