#pragma once
// A polar sky chart whose background is a picture of the sky built from camera shots: each
// "Take shot" paints the top camera's view into the picture where it lies in the sky (zenith in
// the middle, north up, east right, the horizon on the rim). Over it: the camera's field of view
// in red, the satellites above the horizon and a grid of ten-degree rings. "Clear" greys the
// picture; "Accept" draws a black cross through it and saves it as a JPEG file at the root of
// the storage card. GUI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Devices/Camera/CamPoseListeners.h"
#include "Devices/Camera/processing/CameraImage.h"
#include "Commands/CameraCommands/CameraPorts.h"
#include "Coordinates/YVector.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/Bases/CameraPlots/SatelliteDirections.h"

class CameraCalibrator;
class CKP4CameraImageControl;

class CKP4CameraSkyPlot : public CGUICompositeObject, public Commands::ICameraSkyPlot {
 public:
  static constexpr std::uint8_t kBlank = 215;
  static constexpr int kOutlinePointsPerEdge = 8;

  CKP4CameraSkyPlot(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                    int pictureEdge, ObjectHandle_t id = NO_HANDLE);
  ~CKP4CameraSkyPlot() override;

  void Update(const CameraPoseRecord& pose);
  void Update(const CameraPoseRecord& pose, const CameraCalibrator* calibration);

  // The part of a camera frame the field of view of the last update covers, painted into the
  // picture.
  void PaintShot(const CameraImage& frame, const CameraPoseRecord& pose, const CameraCalibrator& calibration);
  void Clear();
  // Cross and file; the name is "SkyPlotShot_" + the tick count in milliseconds + ".jpg". True
  // when the file was written; nobody is told otherwise.
  bool SaveShot();
  static std::string ShotFileName(std::uint32_t tickMs);

  // Commands::ICameraSkyPlot
  // Grabs a frame of the camera and paints it in; paints nothing when no frame came or the camera
  // answered with the frame of the previous shot again (a stalled stream).
  void TakeShot() override { Shoot(); }
  void ClearPicture() override { Clear(); }
  void Accept() override { SaveShot(); }
  void Redraw() override { InvalidateArea(); }

  bool DoDraw() override { return true; }
  // The kit's pass after the children: field of view, satellites and grid over the picture.
  bool DoPostDraw() override { return DrawOverlay(); }
  bool DrawOverlay();

  // World direction to control pixels.
  Yt::YVector3d ProjectToChart(const Yt::YVector3d& direction) const;
  // A pixel of the sky picture back to its world direction; the zero vector outside the circle.
  Yt::YVector3d PictureToDirection(int px, int py) const;
  const CameraImage& GetPicture() const { return picture_; }
  const std::vector<Yt::YVector3d>& GetOutline() const { return outline_; }
  const std::vector<Yt::YVector3d>& GetProjectedSatellites() const { return projected_; }
  CKP4CameraImageControl* GetPictureView() const { return view_; }
  // Tests fix the tick count of the file name.
  void SetTickSource(std::function<std::uint32_t()> ticks) { ticks_ = std::move(ticks); }
  const std::string& GetLastSavedPath() const { return lastSaved_; }

 private:
  bool Shoot();
  std::vector<Yt::YVector3d> OutlineFor(const CameraPoseRecord& pose, const CameraCalibrator* calibration) const;
  void ShowPicture();

  double side_;
  double radius_;
  double edge_;
  CameraImage picture_;
  CKP4CameraImageControl* view_ = nullptr;
  std::vector<Yt::YVector3d> outline_;
  CameraPlots::SatelliteDirections satellites_;
  std::vector<Yt::YVector3d> projected_;
  std::function<std::uint32_t()> ticks_;
  std::string lastSaved_;
  int lastShotFrame_ = -1;
};
