#include "Screens/Diagnostics/Controls/CKP4CameraPreviewControl.h"

#include <algorithm>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Diagnostics/Helpers/CKP4CameraAccess.h"

namespace Diagnostics {
namespace Controls {
namespace {

std::uint8_t Clamp(double value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); }

// BT.601 limited range, as the sensors deliver it.
CKP4CameraPreviewControl::Colour ToRgb(int y, int u, int v) {
  const double luma = 1.164 * (y - 16);
  return {Clamp(luma + 1.596 * (v - 128)), Clamp(luma - 0.392 * (u - 128) - 0.813 * (v - 128)),
          Clamp(luma + 2.017 * (u - 128))};
}

}  // namespace

CKP4CameraPreviewControl::CKP4CameraPreviewControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                   eC_Value width, eC_Value height, int sensor)
    : CGUIObject(parent, x, y, width, height), sensor_(sensor) {
  SetDisabled(true);
}

CKP4CameraPreviewControl::~CKP4CameraPreviewControl() { Stop(); }

bool CKP4CameraPreviewControl::Start() {
  if (!running_) running_ = Helpers::GetCamera().Start(sensor_);
  if (running_) {
    CGUITimer::Instance().AddAnimationCallback(this, kPeriodMs);
    Refresh();
  }
  return running_;
}

void CKP4CameraPreviewControl::Stop() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (!running_) return;
  running_ = false;
  Helpers::GetCamera().Stop();
}

bool CKP4CameraPreviewControl::Refresh() {
  if (!running_ || !Helpers::GetCamera().Grab(frame_)) return false;
  const int width = frame_.right - frame_.left;
  const int height = frame_.bottom - frame_.top;
  if (width < 2 || height < 1) return false;
  if (frame_.buffer.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2) return false;
  const int stride = width;
  cells_.resize(static_cast<std::size_t>(kColumns * kRows));
  for (int row = 0; row < kRows; ++row) {
    const int y = (2 * row + 1) * height / (2 * kRows);
    for (int column = 0; column < kColumns; ++column) {
      // A YUYV pair: both pixels share the chroma.
      const int pair = ((2 * column + 1) * width / (2 * kColumns)) / 2;
      const std::uint8_t* p = frame_.buffer.data() + (static_cast<std::size_t>(y) * stride + pair * 2) * 2;
      cells_[static_cast<std::size_t>(row * kColumns + column)] = ToRgb(p[0], p[1], p[3]);
    }
  }
  InvalidateArea();
  return true;
}

void CKP4CameraPreviewControl::DoAnimate(const eC_Value&) { Refresh(); }

bool CKP4CameraPreviewControl::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return false;
  const CGUIRect area = GetAbsRect();
  const eC_Value left = area.x1, top = area.y1;
  const eC_Value cellWidth = GetWidth() / kColumns, cellHeight = GetHeight() / kRows;
  if (cells_.empty()) {
    gfx->SetForegroundColor(0, 0, 0);
    gfx->FilledRect(left, top, left + GetWidth(), top + GetHeight());
    return true;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Colour& colour = GetCell(column, row);
      gfx->SetForegroundColor(colour[0], colour[1], colour[2]);
      gfx->FilledRect(left + column * cellWidth, top + row * cellHeight, left + (column + 1) * cellWidth,
                      top + (row + 1) * cellHeight);
    }
  }
  return true;
}

}  // namespace Controls
}  // namespace Diagnostics
