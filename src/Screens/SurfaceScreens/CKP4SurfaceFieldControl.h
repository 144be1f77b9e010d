#pragma once
// The 3D view in the middle of the 3D surface screen. It owns no model data: taps and drags go
// to the surface engine, the receiver is polled into the engine's cursor on every frame, the
// engine draws its scene through the surface renderer and the read-outs are written over it.
// Building it restores the model that was open when the program last ran.
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/SurfaceScreens/SurfacePositionFeed.h"
#include "Surface/SurfaceEngine.h"

class CKP4SurfaceFieldControl : public CGUICompositeObject, public AutoTests::AutoTestIdentifiableBase {
 public:
  enum DragMode { kNoDrag = 0, kRotate = 1, kPan = 2, kZoom = 3 };
  static constexpr unsigned kAnimationPeriodMs = 100;

  // viewportX and viewportBottom: the drawing area's left edge and its bottom edge counted
  // upward from the bottom of the window, as OpenGL takes them. The frames follow the view's
  // place in the window, so a view the grid moves later still draws where it is shown.
  CKP4SurfaceFieldControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, int viewportX,
                          int viewportBottom, ObjectHandle_t id, SurfaceEngine& engine = GetSurfaceEngine(),
                          SurfacePositionFeed::Source receiver = {});
  ~CKP4SurfaceFieldControl() override;

  void SetDragMode(int mode) { dragMode_ = mode; }
  // False when no mode was set; otherwise the mode ends and picking is redrawn before the next tap.
  bool EndDragMode();
  int GetDragMode() const { return dragMode_; }
  int GetPositionStatus() const { return feed_.GetStatus(); }

  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoDrag(eC_Value dx, eC_Value dy, eC_Value absX, eC_Value absY) override;
  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // Automation "SurfaceView": the base properties, "Texts" (the read-out lines as drawn, one a
  // line), "Objects", "Selected" (counts) and "Highlighted" (the object under the last tap, -1).
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  // One receiver poll, as every frame does it.
  void UpdatePosition();

 private:
  void DrawTexts();
  // The drawing area in OpenGL window coordinates, from where the grid put the view.
  void Viewport(int& x, int& bottom, int& width, int& height) const;

  SurfaceEngine& engine_;
  SurfacePositionFeed feed_;
  int dragMode_ = kNoDrag;
};
