#pragma once
// The buttons of the camera calibration and camera test screens: one small kit command per
// action on the camera, its calibrator, the camera settings or the screens' plot controls. None
// has a guard, a caption or a refresh; failures are reported by the camera parts themselves.

#include <array>

#include "Commands/CameraCommands/CameraPorts.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace Commands {

// 0.5 degrees.
constexpr double kTestAngleStep = 0.008726646259971648;
constexpr double kTwoPi = 6.283185307179586;

// The angle one step up / down, brought back into 0 to 2 pi (a sum of exactly 2 pi stays).
double TestAngleUp(double angle);
double TestAngleDown(double angle);

class CamClbStep1 : public CGUICommand {
 public:
  CamClbStep1(void* screen, ICameraImageView* view, CalibrationPoints* result, bool* success)
      : screen_(screen), view_(view), result_(result), success_(success) {}
  void Do() override;
  void* GetScreen() const { return screen_; }

 private:
  void* screen_;
  ICameraImageView* view_;
  CalibrationPoints* result_;
  bool* success_;
};

class CamClbSave : public CGUICommand {
 public:
  void Do() override;
};
class CamClbReload : public CGUICommand {
 public:
  void Do() override;
};
class CamClbGenerateUniversal : public CGUICommand {
 public:
  void Do() override;
};
class CamClbLoadUniversal : public CGUICommand {
 public:
  void Do() override;
};
class CamClbSwitchCam : public CGUICommand {
 public:
  void Do() override;
};
class CamClbDummy : public CGUICommand {
 public:
  void Do() override {}
};
class CamClbTest1 : public CGUICommand {
 public:
  void Do() override {}
  std::array<double, 3> first{{1.0, 0.0, 0.0}};
  std::array<double, 3> second{{1.0, 0.0, 0.0}};
};
class CamManResetToDefaults : public CGUICommand {
 public:
  void Do() override;
};

class CamSkyPlotTakeShot : public CGUICommand {
 public:
  explicit CamSkyPlotTakeShot(ICameraSkyPlot* plot) : plot_(plot) {}
  void Do() override;

 private:
  ICameraSkyPlot* plot_;
};
class CamSkyPlotClear : public CGUICommand {
 public:
  explicit CamSkyPlotClear(ICameraSkyPlot* plot) : plot_(plot) {}
  void Do() override;

 private:
  ICameraSkyPlot* plot_;
};
class CamSkyPlotAccept : public CGUICommand {
 public:
  explicit CamSkyPlotAccept(ICameraSkyPlot* plot) : plot_(plot) {}
  void Do() override;

 private:
  ICameraSkyPlot* plot_;
};

// The camera manager's own names for the same three actions on a sky plot.
class CamManTakeShot : public CamSkyPlotTakeShot {
 public:
  using CamSkyPlotTakeShot::CamSkyPlotTakeShot;
};
class CamManClear : public CamSkyPlotClear {
 public:
  using CamSkyPlotClear::CamSkyPlotClear;
};
class CamManAccept : public CamSkyPlotAccept {
 public:
  using CamSkyPlotAccept::CamSkyPlotAccept;
};

class CamStakeOutAddPoint : public CGUICommand {
 public:
  explicit CamStakeOutAddPoint(ICameraStakeOutPlot* plot) : plot_(plot) {}
  void Do() override;

 private:
  ICameraStakeOutPlot* plot_;
};
class CamStakeOutClear : public CGUICommand {
 public:
  explicit CamStakeOutClear(ICameraStakeOutPlot* plot) : plot_(plot) {}
  void Do() override;

 private:
  ICameraStakeOutPlot* plot_;
};
class CamStakeOutSwitchTestCompass : public CGUICommand {
 public:
  explicit CamStakeOutSwitchTestCompass(ICameraStakeOutPlot* plot) : plot_(plot) {}
  void Do() override;

 private:
  ICameraStakeOutPlot* plot_;
};

// The test target of the visual stake-out, at the distance "Stng/Camera/CamTstDist" (metres) and
// the angle "Stng/Camera/CamTstAng" (degrees).
class CamStakeOutTestAction : public CGUICommand {
 public:
  explicit CamStakeOutTestAction(ICameraStakeOutPlot* plot) : plot_(plot) {}
  void Do() override;

 private:
  ICameraStakeOutPlot* plot_;
};

// One step of the test angle (index 0, 1 or 2) of the camera views' camera; nothing without one.
void StepCameraTestAngle(int index, bool up);

template <int Index, bool Up>
class CamStakeOutAngleStep : public CGUICommand {
 public:
  void Do() override { StepCameraTestAngle(Index, Up); }
};
using CamStakeOutAngle1Up = CamStakeOutAngleStep<0, true>;
using CamStakeOutAngle1Down = CamStakeOutAngleStep<0, false>;
using CamStakeOutAngle2Up = CamStakeOutAngleStep<1, true>;
using CamStakeOutAngle2Down = CamStakeOutAngleStep<1, false>;
using CamStakeOutAngle3Up = CamStakeOutAngleStep<2, true>;
using CamStakeOutAngle3Down = CamStakeOutAngleStep<2, false>;

}  // namespace Commands
