#pragma once
// Visual stake-out over the live camera picture: each target carries a flag drawn in perspective
// as if it stood on the ground, coloured by the quality of the current position; a target out of
// the picture gets an arrow at the picture's edge telling which way to turn; the slant distance
// is written beside the first target; a crosshair marks the centre, a bubble level the tilt and
// an optional compass north and the target's direction. Looking steeply down at a target switches
// to the bottom camera, which marks it with a circle the size of a 0.3 m square. Drawn with
// OpenGL ES 1.1 through the kit; refreshed from the camera every 100 ms. GUI thread.

#include <cstdint>
#include <vector>

#include "Devices/Camera/CamPoseListeners.h"
#include "Commands/CameraCommands/CameraPorts.h"
#include "Coordinates/YVector.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Object/CGUIObject.h"
#include "Screens/Bases/CameraPlots/CameraPlotMath.h"

class CameraCalibrator;
class CKP4CameraVideoControl;

class CKP4CameraStakeOutPlot : public CGUIObject, public Commands::ICameraStakeOutPlot {
 public:
  static constexpr unsigned kRefreshPeriodMs = 100;
  static constexpr int kSetupScreenId = 446;
  static constexpr int kFontId = 40;
  // Closer than this the target is where the device is: no direction, no flag.
  static constexpr double kCoincidentMetres = 1e-6;

  CKP4CameraStakeOutPlot(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                         ObjectHandle_t id = NO_HANDLE);
  ~CKP4CameraStakeOutPlot() override;

  void AddTargetEcef(double x, double y, double z);
  void AddCurrentPosition();
  void Clear();
  void StartTest(double distanceMetres, double angleDegrees) override;
  // The pose and, from the camera, the position record and the level angles.
  void UpdatePose(const CameraPoseRecord& pose);
  // The same with the device state given (tests, the gallery).
  void UpdateDevice(const CameraPoseRecord& pose, const CameraPvRecord& pv, double roll, double pitch);
  // The projected points for the calibration (the camera's when it is null); run by the draw
  // whenever the pose, the targets or the settings may have changed.
  void Recompute(const CameraCalibrator* calibration = nullptr);
  // Keeps the picture under the plot on the camera the plot uses.
  void SetVideo(CKP4CameraVideoControl* video) { video_ = video; }

  // Commands::ICameraStakeOutPlot
  void AddPoint() override { AddCurrentPosition(); }
  void ResetPoints() override { Clear(); }
  bool GetTestCompass() const override { return compassShown_; }
  void SetTestCompass(bool on) override { compassShown_ = on; InvalidateArea(); }

  bool DoDraw() override;
  void DoAnimate(const eC_Value& step) override;
  bool DoClick(eC_Value absX, eC_Value absY) override;

  // What the user sees, for tests and remote checks.
  const std::vector<Yt::YVector3d>& GetTargets() const { return targets_; }
  // Control-relative, five per visible target: centre, then the four corners.
  const std::vector<Yt::YVector3d>& GetProjectedPoints() const { return projected_; }
  int GetTurnHint() const { return turnHint_; }
  // -1 while nothing is shown.
  double GetDistance() const { return distance_; }
  std::wstring GetDistanceText() const;
  int GetFlagImage() const { return flagImage_; }
  int GetCameraInUse() const { return cameraInUse_; }
  bool IsTestMode() const { return testMode_; }
  void GetBubbleOffset(double& dx, double& dy) const { CameraPlots::BubbleOffset(roll_, pitch_, dx, dy); }
  const Yt::YVector3d& GetDevicePosition() const { return deviceEcef_; }
  const CameraPlots::LocalFrame& GetFrame() const { return frame_; }

 private:
  Yt::YVector3d DeviceLocal() const;
  void DrawTargets();
  void DrawCrosshairAndArrow();
  void DrawDistance();
  void DrawLevel();
  void DrawCompass();
  void DrawMissingCalibration();

  std::vector<Yt::YVector3d> targets_;
  CameraPlots::LocalFrame frame_;
  CameraPoseRecord pose_;
  std::uint32_t lastStamp_ = 0;
  Yt::Matrix3 lastMatrix_ = CameraPoseRecord::kIdentity;
  Yt::YVector3d lastDevice_;
  bool stale_ = true;
  Yt::YVector3d deviceEcef_;
  int flagImage_ = CameraPlots::kYellowFlagImage;
  double roll_ = 0;
  double pitch_ = 0;
  std::vector<Yt::YVector3d> projected_;
  int turnHint_ = CameraPlots::kTurnNone;
  double distance_ = -1;
  Yt::YVector3d anchor_;
  bool compassShown_ = false;
  bool testMode_ = false;
  double testDistance_ = 0;
  double testAngle_ = 0;
  int cameraInUse_ = 0;
  CKP4CameraVideoControl* video_ = nullptr;
  ImageResourceRef redFlag_;
  ImageResourceRef greenFlag_;
  ImageResourceRef yellowFlag_;
  ImageResourceRef arrow_;
};
