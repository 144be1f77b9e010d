#pragma once
// Laid over the live camera picture: where the satellites are in the picture (green discs) and
// the north point of the horizon (a red ring) with two short strokes from it, white a little
// above the horizon and green a little to the east. Positions come from the camera's calibration
// of the top camera and the pose handed to Update. GUI thread.

#include <vector>

#include "Devices/Camera/CamPoseListeners.h"
#include "Coordinates/YVector.h"
#include "GuiKit/Object/CGUIObject.h"
#include "Screens/Bases/CameraPlots/SatelliteDirections.h"

class CameraCalibrator;

class CKP4CameraFlatSatPlot : public CGUIObject {
 public:
  // x of a marker outside the picture.
  static constexpr double kOutOfView = -10.0;

  CKP4CameraFlatSatPlot(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                        ObjectHandle_t id = NO_HANDLE);

  // With the camera's calibration; without a camera nothing is in view.
  void Update(const CameraPoseRecord& pose);
  void Update(const CameraPoseRecord& pose, const CameraCalibrator* calibration);
  bool DoDraw() override;

  // Control-relative positions.
  const Yt::YVector3d& GetNorthPoint() const { return north_; }
  const Yt::YVector3d& GetUpPoint() const { return up_; }
  const Yt::YVector3d& GetEastPoint() const { return east_; }
  const std::vector<Yt::YVector3d>& GetProjectedSatellites() const { return projected_; }

 private:
  Yt::YVector3d north_{1, 0, 0};
  Yt::YVector3d up_{1, 0, 0};
  Yt::YVector3d east_{1, 0, 0};
  CameraPlots::SatelliteDirections satellites_;
  std::vector<Yt::YVector3d> projected_;
};

namespace CameraPlots {
// The satellite marker of both plots: a green disc of radius 8 with a dark green ring.
void DrawSatelliteMarker(double x, double y);
}  // namespace CameraPlots
