#pragma once
// What the camera calibration and camera test commands work on: the device's camera and its
// calibrator, and the screens' image, sky-plot and stake-out plot controls. (The test angles are
// the camera object's own: the stepping commands reach it through the camera views.)
// The device manager and the camera screens hand in the real parts; tests hand in doubles.

#include <memory>
#include <vector>

namespace Commands {

// One grabbed picture; the calibrator finds its points in it.
class ICameraImage {
 public:
  virtual ~ICameraImage() = default;
  // The camera that took it (0 top, 1 bottom).
  virtual int GetCameraIndex() const = 0;
  virtual std::shared_ptr<ICameraImage> Clone() const = 0;
};
using CameraImagePtr = std::shared_ptr<ICameraImage>;

struct CalibrationPoint {
  double x = 0.0;
  double y = 0.0;
};
// Per calibration view, a list of point lists.
using CalibrationPoints = std::vector<std::vector<CalibrationPoint>>;

class ICameraDevice {
 public:
  virtual ~ICameraDevice() = default;
  // Null when no frame could be grabbed or converted.
  virtual CameraImagePtr GrabFrameAsImage() = 0;
  virtual int GetSelectedCamera() const = 0;
  virtual void SelectCamera(int camera) = 0;
};

class ICameraCalibrator {
 public:
  virtual ~ICameraCalibrator() = default;
  // Distance in millimetres.
  virtual bool Step1(const ICameraImage& image, int distanceMm) = 0;
  virtual CalibrationPoints GetPoints(int camera) const = 0;
  // Writes what memory holds; true when written.
  virtual bool Save() = 0;
  // False when the stored calibration could not be read again (the one in use stays).
  virtual bool Reload() = 0;
  virtual void GenerateUniversal() = 0;
  virtual void LoadUniversal() = 0;
};

class ICameraImageView {
 public:
  virtual ~ICameraImageView() = default;
  virtual void ShowImage(const CameraImagePtr& image) = 0;
  virtual void Redraw() = 0;
};

class ICameraSkyPlot {
 public:
  virtual ~ICameraSkyPlot() = default;
  virtual void TakeShot() = 0;
  virtual void ClearPicture() = 0;
  virtual void Accept() = 0;
  virtual void Redraw() = 0;
};

class ICameraStakeOutPlot {
 public:
  virtual ~ICameraStakeOutPlot() = default;
  virtual void AddPoint() = 0;
  virtual void ResetPoints() = 0;
  virtual bool GetTestCompass() const = 0;
  virtual void SetTestCompass(bool on) = 0;
  // One target at that distance (metres) and angle from north (degrees) around a device that
  // stands still and level at the origin.
  virtual void StartTest(double distanceMetres, double angleDegrees) = 0;
};

// Both null until the device manager installs them.
struct CameraEnvironment {
  ICameraDevice* camera = nullptr;
  ICameraCalibrator* calibrator = nullptr;
};
void SetCameraEnvironment(const CameraEnvironment& environment);
const CameraEnvironment& GetCameraEnvironment();

}  // namespace Commands
