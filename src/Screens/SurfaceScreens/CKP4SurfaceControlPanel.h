#pragma once
// The two seven-button columns of the 3D surface screen. The buttons are kit children of the
// screen; a panel only refers to them. The right panel drives the view (measurements, cursor
// lock, fit, 2D/3D, clip plane, transparency) and its icons show what the next press will do;
// the left one manages the model (hull, points, delete, open, save, settings).
#include <string>
#include <vector>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Wrappers/KitControls.h"
#include "Surface/SurfaceEnvironment.h"

class CKP4BaseScreen;
class ScreenBuilder;

// A column button that the automation names ("ConvexHull", "Fit", ...) and taps.
class SurfacePanelButton : public CKP4IconButton, public AutoTests::AutoTestIdentifiableBase {
 public:
  SurfacePanelButton(CGUICompositeObject* parent, eC_Value size, ObjectHandle_t id, const std::string& name)
      : CKP4IconButton(parent, size, size, id) {
    SetAutoTestId(name);
  }
};

namespace SurfacePanels {

constexpr int kButtonCount = 7;
constexpr float kButtonSize = 40.0f;
constexpr float kButtonGap = 11.0f;

}  // namespace SurfacePanels

class CKP4SurfaceControlPanel : public ISurfacePanel {
 public:
  ~CKP4SurfaceControlPanel() override = default;
  // The column in the builder's grid from the origin the screen set, index 0 at the top, each row
  // aligned to the grid's right bound.
  void Build(CKP4BaseScreen& screen, ScreenBuilder& builder);
  // Kinds 2 (cursor lock), 3 (fit), 4 (view) and 5 (clip plane); anything else changes nothing.
  void SetButtonState(int button, int state) override;
  const std::vector<CKP4IconButton*>& GetButtons() const { return buttons_; }

 private:
  std::vector<CKP4IconButton*> buttons_;
};

class CKP4SurfaceLeftControlPanel {
 public:
  virtual ~CKP4SurfaceLeftControlPanel() = default;
  // The same against the grid's left bound.
  void Build(CKP4BaseScreen& screen, ScreenBuilder& builder);
  const std::vector<CKP4IconButton*>& GetButtons() const { return buttons_; }

 private:
  std::vector<CKP4IconButton*> buttons_;
};
