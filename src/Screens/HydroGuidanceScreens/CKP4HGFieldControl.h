#pragma once
// The field view of the hydro action screen: the zoom of the plan view and of the 3D view, the
// orientation (north-up or heading-up) and the layout; the view the hydro commands drive.

#include <functional>

#include "Guidance/Hydro/Commands/HydroView.h"
#include "GuiKit/Object/CGUICompositeObject.h"

class CKP4HGFieldControl : public CGUICompositeObject, public HydroGuidanceCommands::IHydroView {
 public:
  // Told the new view mode, so the owner can show it on its buttons.
  std::function<void(int)> onViewMode;
  static constexpr float kMaxScale = 30.0f;
  static constexpr float kMinScale = 0.0002f;

  CKP4HGFieldControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE);

  void UserZoomIn() override { ZoomIn(); }
  void UserZoomOut() override { ZoomOut(); }
  void SwitchViewMode() override {
    viewMode_ = viewMode_ == 0 ? 1 : 0;
    if (onViewMode) onViewMode(viewMode_);
  }
  void ToggleOrientationType() override { headingUp_ = !headingUp_; }
  void ToggleHorVer() override { vertical_ = !vertical_; }

  // Automatic scaling ends; the plan view's scale changes by the step while inside its limits.
  void ZoomIn();
  void ZoomOut();
  void ResetZoom() { scale_ = 1.0f; factor3d_ = 1.0f; }

  void SetScaleStep(float step) { scaleStep_ = step; }
  float Scale() const { return scale_; }
  float Factor3d() const { return factor3d_; }
  int ViewMode() const { return viewMode_; }
  bool HeadingUp() const { return headingUp_; }
  bool Vertical() const { return vertical_; }

 private:
  float scale_ = 1.0f, factor3d_ = 1.0f, scaleStep_ = 1.1f;
  int viewMode_ = 0;
  bool headingUp_ = false, vertical_ = false;
};
