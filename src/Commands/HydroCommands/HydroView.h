#pragma once
// What the commands need of the hydro field control and the action screen. The screens
// implement it; the commands never see a widget.

namespace HydroGuidanceCommands {

class IHydroView {
 public:
  virtual ~IHydroView() = default;
  // One zoom step; automatic scaling ends.
  virtual void UserZoomIn() = 0;
  virtual void UserZoomOut() = 0;
  // Top view (0) and driver's view (1).
  virtual void SwitchViewMode() = 0;
  // North-up or heading-up; the control lays itself out again.
  virtual void ToggleOrientationType() = 0;
  // Vertical layout for a device held upright; the control lays itself out again.
  virtual void ToggleHorVer() = 0;
};

}  // namespace HydroGuidanceCommands
