#pragma once

// The calibration of the two cameras: for each, how pixels of the full 2048 x 1536 frame map to
// viewing directions. Camera 0 looks along +z (tangent pair (x/z, y/z)), camera 1 along +y
// (pair (x/y, z/y)). Two grid forms: `grid2f` (pixel and tangent pair; after a file or the
// built-in table only the eight corner nodes mean anything) and `grid3d` (pixel and unit
// direction). GUI thread only; no lock.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Devices/Camera/processing/CameraClbPoints.h"
#include "Devices/Camera/processing/CameraImage.h"
#include "Devices/Camera/processing/UniversalHeader.h"

enum CameraClbQuality : std::int32_t { kClbQualityNone = 0, kClbQualityBad = 1, kClbQualityDoubtful = 2, kClbQualityGood = 3 };
enum CameraClbType : std::int32_t { kClbTypeUnknown = 0, kClbTypeUniversal = 1, kClbTypeUser = 2, kClbTypeFactory = 3 };

// One connected patch of marker pixels, in the order the search first meets it. The centre is
// the mean pixel position (integer division).
struct MarkerBlob {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  int centreX = 0, centreY = 0;
};

struct CameraCalibration {
  std::array<CameraClbGrid2f, 2> grid2f;
  std::array<CameraClbGrid3d, 2> grid3d;
  std::array<std::uint8_t, 2> isCalibrated{};
  std::array<std::int32_t, 2> quality{};
  std::int32_t clbType = kClbTypeUnknown;
  std::array<std::array<double, 4>, 2> gridSteps{};
  std::array<std::array<Yt::YVector3d, 4>, 2> fovEdges{};
  int gridW = 0;
  int gridH = 0;
};

class CameraCalibrator {
 public:
  static constexpr std::uint32_t kWrittenVersion = 4;
  static constexpr int kFrameRight = 2047;
  static constexpr int kFrameBottom = 1535;
  // The smallest grid that holds inner corners distinct from the outer ones.
  static constexpr int kMinimumGrid = 3;
  static constexpr const char* kFolderName = "CamClbData";
  static constexpr const char* kFileName = "CamCalibration.dat";

  // dataFolder: a host path; empty takes the program's data folder.
  explicit CameraCalibrator(const std::string& dataFolder = {});

  // Both cameras usable afterwards: the file when neither camera has data, then the built-in
  // calibration when a camera lacks data or is below Doubtful. Always 1.
  int EnsureLoaded();
  void Reload() { LoadFile(clbFilePath_); }
  // The built-in calibration when either camera is uncalibrated or of less than doubtful quality.
  void UseUniversalWhenPoor();
  // Versions 3 and 4. The file is read into a copy and taken over only when it is complete and
  // valid: a missing, short, damaged or unknown file keeps the calibration that was there.
  bool LoadFile(const std::string& path);
  int LoadUniversal();
  void SyncGrids(int camera, bool fromPointGrid);
  void SyncAllCameras(bool fromPointGrid);
  void SetMargins(int left, int right, int top, int bottom);

  // Version 4 into path; false when it could not be written completely.
  bool WriteCalibrationFile(const std::string& path) const;
  // Creates the folder when needed.
  bool SaveCalibration() const;
  // 0 when a camera has no grid to take the corners from; otherwise 1, also when no card is
  // mounted or the file could not be written (nothing is reported then).
  int GenerateUniversalHeader() const;

  // Geometry (CameraCalibratorGeometry.cpp). A camera direction (a, b, c) is the instrument
  // vector (c, a, b); the pose matrix R turns instrument vectors into world ones.
  // Image point (x, y, 0); (0, 0, 0) for an uncalibrated camera.
  Yt::YVector3d CameraToScreen(const Yt::YVector3d& direction, int camera) const;
  // Unit direction; (0, 0, 1) uncalibrated; close to (-1, 0, 0) for a point outside the frame.
  Yt::YVector3d ScreenToCamera(const Yt::YVector3d& point, int camera) const;
  Yt::YVector3d ScreenToWorld(const Yt::YVector3d& point, const Yt::Matrix3& r, int camera) const;
  static Yt::YVector3d CameraToWorld(const Yt::YVector3d& v, const Yt::Matrix3& r);
  static Yt::YVector3d WorldToCamera(const Yt::YVector3d& w, const Yt::Matrix3& rTransposed);
  // The same with the camera's pose record (its R and R transposed); the record belongs to the
  // camera device above this library.
  template <typename PoseRecord>
  Yt::YVector3d ScreenToWorld(const Yt::YVector3d& point, const PoseRecord& pose, int camera) const {
    return ScreenToWorld(point, pose.r, camera);
  }
  template <typename PoseRecord>
  static Yt::YVector3d CameraToWorld(const Yt::YVector3d& v, const PoseRecord& pose) {
    return CameraToWorld(v, pose.r);
  }
  template <typename PoseRecord>
  static Yt::YVector3d WorldToCamera(const Yt::YVector3d& w, const PoseRecord& pose) {
    return WorldToCamera(w, pose.rTransposed);
  }
  // Inside the outer corners' quadrilateral, in x and y; false for z <= 0 or uncalibrated.
  bool IsInView(const Yt::YVector3d& direction, int camera) const;
  // The 19 x 13 target points, 40 apart, at distance d, into grid3d's directions.
  void FillTargetDirections(double distance, int camera);
  static void ExtrapolateNode(const CameraClbPoint3d& a, const CameraClbPoint3d& b, CameraClbPoint3d& c);
  // Red markers red, other classes green, the search area darkened; mask: stride x height bytes.
  void DrawDetectionOverlay(CameraImage& image, std::vector<std::uint8_t>& mask) const;

  // Calibration from one picture of the 19 x 13 marker target seen square-on at distance (mm);
  // the camera is the image's sensor flag. Draws what it found into the image. False, with the
  // camera left uncalibrated, when fewer than 247 markers are found; more markers or a bent grid
  // line give quality Doubtful, otherwise Good. Implemented in CameraCalibratorFromImage.cpp.
  static constexpr int kTargetMarkers = 247;
  // No distance (null) calibrates nothing and leaves image and calibration as they were.
  bool CalibrateFromImage(CameraImage& image, const double* distance);
  // Blobs of mask value 1 (visited pixels become 255) whose extent lies in 6..79 pixels both
  // ways and whose centre lies strictly inside the search area of the margins.
  void FindMarkerBlobs(std::vector<std::uint8_t>& mask, std::vector<MarkerBlob>& blobs, int width, int height,
                       int stride) const;
  // Grows grid3d of the camera by one node on every side, the new nodes on the image border.
  void ExtendGridToImageEdges(int width, int height, int camera);
  // Left untouched when the camera is not calibrated.
  void GetGridScreenPoints(int camera, std::vector<std::vector<Yt::YVector3d>>& points) const;

  static Yt::YVector2f MapFourCorners(const Yt::YVector2f& p, const Yt::YVector2f& a, const Yt::YVector2f& b,
                                      const Yt::YVector2f& c, const Yt::YVector2f& d, const Yt::YVector2f& a2,
                                      const Yt::YVector2f& b2, const Yt::YVector2f& c2, const Yt::YVector2f& d2);

  const CameraCalibration& Calibration() const { return state_; }
  CameraCalibration& MutableCalibration() { return state_; }
  const std::array<std::int32_t, 4>& Margins() const { return margins_; }
  const std::string& FolderPath() const { return clbFolderPath_; }
  const std::string& FilePath() const { return clbFilePath_; }

 private:
  std::string clbFolderPath_;
  std::string clbFilePath_;
  CameraCalibration state_;
  std::array<std::int32_t, 4> margins_{};
};
