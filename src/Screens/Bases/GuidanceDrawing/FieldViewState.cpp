/*
 * Turns touches, frame counts and viewport sizes into the zoom, pan centre and overlay texts of
 * the field view. In the top view ButtonDown starts a press, CountPressFrame counts its frames,
 * and Click then either starts a pan or asks for a view change. While the pan lasts, ButtonDown
 * anchors a drag and Drag moves the centre from that anchor, until EndPan. SetViewport has to
 * follow each size change, because Drag and WidthText use its results.
 */
#include "Screens/Bases/GuidanceDrawing/FieldViewState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace Guidance {

namespace {
std::string Format(const char* format, double value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}
}  // namespace

void FieldViewState::SetViewport(int width, int height) {
  // Sizes below 1 become 1, which keeps the divisions here and in Drag defined.
  viewWidth_ = width > 0 ? width : 1;
  viewHeight_ = height > 0 ? height : 1;
  const float aspect = static_cast<float>(viewWidth_) / static_cast<float>(viewHeight_);
  // The shorter side gets 25: 800 x 400 gives a half width of 50, 400 x 800 a height unit of 50.
  if (aspect >= 1) {
    heightUnit_ = 25;
    halfWidth_ = 25 * aspect;
  } else {
    halfWidth_ = 25;
    heightUnit_ = 25 / aspect;
  }
}

void FieldViewState::ZoomIn(bool perspective) {
  if (perspective) {
    zoom3D_ *= 1.05f;
  } else if (zoom_ < 10) {
    zoom_ *= 1.05f;
  }
}

void FieldViewState::ZoomOut(bool perspective) {
  if (perspective) {
    zoom3D_ *= 0.95f;
  } else if (zoom_ > 0.009f) {
    zoom_ *= 0.95f;
  }
}

void FieldViewState::ButtonDown(bool perspective, bool panelBusy, float touchX, float touchY) {
  if (perspective || panelBusy) return;
  // During a pan a touch only anchors the next drag; no press is counted.
  if (freeMove_) {
    dragStarted_ = false;
    dragSumX_ = dragSumY_ = 0;
    dragStartCentreX_ = panCentreX_;
    dragStartCentreY_ = panCentreY_;
    dragStartTouchX_ = touchX;
    dragStartTouchY_ = touchY;
    return;
  }
  pressFrames_ = 0;
  pressing_ = true;
}

void FieldViewState::Drag(float dx, float dy, float touchX, float touchY) {
  if (!freeMove_) return;
  if (!dragStarted_) {
    dragSumX_ += dx;
    dragSumY_ += dy;
    // Small jitter does not move the view: sums of 4 and 0 give 16 and do not start the drag, 3
    // and 3 give 18 and do.
    dragStarted_ = dragSumX_ * dragSumX_ + dragSumY_ * dragSumY_ > kDragStartSquared;
    if (!dragStarted_) return;
  }
  // Measured from the anchor rather than added up, so no error builds up. At zoom 1 in a view 500
  // pixels wide, 100 pixels to the right give u = -10.
  const float u = -(touchX - dragStartTouchX_) * 50 / zoom_ / static_cast<float>(viewWidth_);
  const float v = -(touchY - dragStartTouchY_) * 50 / zoom_ / static_cast<float>(viewHeight_);
  // The offset is turned by the heading taken at the pan's start, so the picture follows the
  // finger in a rotated view.
  const float c = std::cos(panRotation_), s = std::sin(panRotation_);
  panCentreX_ = c * u + dragStartCentreX_ - s * v;
  panCentreY_ = dragStartCentreY_ - (c * v + s * u);
}

FieldViewState::ClickResult FieldViewState::Click(bool topView, bool panelIdle, double x, double y, float heading) {
  if (topView && panelIdle) {
    if (freeMove_) return ClickResult::None;
    // Thirty counted frames are still a tap; the 31st makes it a long press.
    if (pressFrames_ > kLongPressFrames) {
      panRotation_ = heading;
      panCentreX_ = static_cast<float>(x);
      panCentreY_ = static_cast<float>(y);
      freeMove_ = true;
      pressing_ = false;
      pressFrames_ = 0;
      return ClickResult::StartPan;
    }
  }
  pressing_ = false;
  pressFrames_ = 0;
  return ClickResult::SwitchView;
}

bool FieldViewState::CountPressFrame() {
  if (!pressing_) return false;
  ++pressFrames_;
  // The indicator blinks on frames 6, 12 and so on up to 30, then stays on.
  return pressFrames_ % 6 == 0 || pressFrames_ > kLongPressFrames;
}

std::string FieldViewState::DeviationText(float d) {
  // Less than a centimetre counts as on the line; beyond that the arrow shows the side, so the
  // sign is dropped.
  if (std::fabs(d) < 0.01f) return Format("> %.2f m <", 0.0);
  if (d >= 0) return Format("  %.2f m >", std::fabs(d));
  return Format("< %.2f m", std::fabs(d));
}

std::string FieldViewState::PositionText(bool simulated, int solution) {
  if (simulated) return "Pos: Simulated";
  static const char* const kNames[] = {"N/A", "Stand Alone", "Code Diff", "RTK Float", "RTK Fixed", "ENTERED_CONSTANT_POS"};
  const char* name = solution >= 0 && solution < 6 ? kNames[solution] : kNames[0];
  return std::string("Pos: ") + name;
}

std::string FieldViewState::WidthText() const {
  std::array<char, 64> text{};
  // The visible width shrinks as the zoom grows: a half width of 25 at zoom 2 reads 25 m.
  std::snprintf(text.data(), text.size(), "Width: %d m", static_cast<int>(std::round(halfWidth_ * 2 / zoom_)));
  return text.data();
}

uint8_t FieldViewState::TextColourByte(float component) {
  // Clamping first keeps the cast within a byte; 0.5 gives 127.
  return static_cast<uint8_t>(std::clamp(component, 0.0f, 1.0f) * 255.0f);
}

}  // namespace Guidance
