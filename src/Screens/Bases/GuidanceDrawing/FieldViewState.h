#pragma once
// What the tractor field view decides without drawing: its zoom, the tap, long press and drag of
// the top view, the pan centre, and the texts written over the picture.

#include <cstdint>
#include <string>

namespace Guidance {

enum class FieldViewMode { Top = 0, Driver = 1, Chase = 2 };

class FieldViewState {
 public:
  enum class ClickResult { None, StartPan, SwitchView };

  // Viewport in pixels; the visible height at zoom 1 is 25 m in landscape.
  void SetViewport(int width, int height);

  void ZoomIn(bool perspective);
  void ZoomOut(bool perspective);
  void ResetZoom() { zoom_ = zoom3D_ = 1.0f; }

  // Touch. The view's centre and heading come from the vehicle when a pan starts.
  void ButtonDown(bool perspective, bool panelBusy, float touchX, float touchY);
  void Drag(float dx, float dy, float touchX, float touchY);
  ClickResult Click(bool topView, bool panelIdle, double x, double y, float heading);
  void EndPan() { freeMove_ = false; }
  // One frame of a held press in the top view: true when the pan indicator shows in it.
  bool CountPressFrame();

  float Zoom() const { return zoom_; }
  float Zoom3D() const { return zoom3D_; }
  void SetZoom(float zoom) { zoom_ = zoom; }
  float HalfWidth() const { return halfWidth_; }
  float HeightUnit() const { return heightUnit_; }
  bool FreeMove() const { return freeMove_; }
  bool Pressing() const { return pressing_; }
  int PressFrames() const { return pressFrames_; }
  float PanCentreX() const { return panCentreX_; }
  float PanCentreY() const { return panCentreY_; }
  float PanRotation() const { return panRotation_; }

  // "> 0.00 m <" near the line, "  %.2f m >" to the right, "< %.2f m" to the left.
  static std::string DeviationText(float deviation);
  // solution: the fix's solution type 0..5; others read "N/A".
  static std::string PositionText(bool simulated, int solution);
  std::string WidthText() const;
  // A colour component 0..1 as the kit's text colour byte: value x 255, the fraction dropped.
  static uint8_t TextColourByte(float component);

  static constexpr int kLongPressFrames = 30;
  static constexpr float kDragStartSquared = 16;

 private:
  int viewWidth_ = 1, viewHeight_ = 1;
  float halfWidth_ = 25, heightUnit_ = 25;
  float zoom_ = 1.0f, zoom3D_ = 1.0f;
  bool pressing_ = false;
  int pressFrames_ = 0;
  bool freeMove_ = false;
  float panCentreX_ = 0, panCentreY_ = 0, panRotation_ = 0;
  float dragStartCentreX_ = 0, dragStartCentreY_ = 0, dragStartTouchX_ = 0, dragStartTouchY_ = 0;
  float dragSumX_ = 0, dragSumY_ = 0;
  bool dragStarted_ = false;
};

}  // namespace Guidance
