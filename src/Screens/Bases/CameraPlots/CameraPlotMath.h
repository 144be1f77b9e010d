#pragma once
// The geometry the camera plots share, free of any window: satellite directions in the local
// north-east-down frame, the earth-centred to local step of the stake-out targets, the sky
// chart's azimuthal equidistant mapping, the distance label and the bubble level. Pure functions
// and one small value class, so that each step is tested on its own.

#include <cstdint>
#include <string>

#include "Coordinates/YVector.h"
#include "Enumerations/StyleEnumerations.h"

namespace CameraPlots {

// Elevation and azimuth the receiver reports for a satellite whose place it does not know.
constexpr int kUnknownElevation = 127;
constexpr int kUnknownAzimuth = 65535;
// The fixed arrays of the plots.
constexpr int kMaxSatellites = 60;

bool IsKnownSatellite(int elevation, int azimuth);
// Unit vector (cos e cos a, cos e sin a, -sin e), degrees in.
Yt::YVector3d SatelliteDirection(int elevation, int azimuth);

// The tangent frame at the first target: its rows are east, north and up at the geodetic
// latitude and longitude of the origin (WGS-84, Bowring's closed form).
class LocalFrame {
 public:
  bool IsSet() const { return set_; }
  void Reset() { set_ = false; }
  void SetOrigin(const Yt::YVector3d& ecef);
  // North, east, down in metres from the origin.
  Yt::YVector3d ToLocal(const Yt::YVector3d& ecef) const;
  const Yt::YVector3d& Origin() const { return origin_; }
  double Latitude() const { return latitude_; }
  double Longitude() const { return longitude_; }

 private:
  bool set_ = false;
  Yt::YVector3d origin_;
  Yt::Matrix3 rotation_{};
  double latitude_ = 0;
  double longitude_ = 0;
};

// Geodetic latitude and longitude (radians) of an earth-centred point by Bowring's formula.
void BowringLatLon(const Yt::YVector3d& ecef, double& latitude, double& longitude);

// Sky chart of radius r pixels: the zenith in the middle, north up, east right, 90 degrees of
// zenith angle at the rim; directions below the horizon land on the rim.
Yt::YVector3d ProjectToChart(const Yt::YVector3d& direction, double radius);
// A pixel of an edge x edge sky picture back to its world direction; the zero vector outside
// the circle.
Yt::YVector3d PictureToDirection(int px, int py, double edge);

// "DST: ..." by the text of the distance-unit setting.
std::wstring DistanceText(double metres, const std::wstring& unitSetting);

// Bubble offset in pixels for roll and pitch (radians): 378.15213 px per radian, at most 33 px.
constexpr double kBubblePixelsPerRadian = 378.15213;
constexpr double kBubbleMaxPixels = 33.0;
void BubbleOffset(double roll, double pitch, double& dx, double& dy);

// The flag image by the solution type of the position: 4 green, 1 red, any other yellow.
constexpr ImageResource_t kArrowImage = IMG_CONTROLS_VISUALSTAKEOUT_VISUALSTAKEOUTARROW;
constexpr ImageResource_t kGreenFlagImage = IMG_CONTROLS_VISUALSTAKEOUT_VISUALSTAKEOUTGREENFLAG;
constexpr ImageResource_t kRedFlagImage = IMG_CONTROLS_VISUALSTAKEOUT_VISUALSTAKEOUTREDFLAG;
constexpr ImageResource_t kYellowFlagImage = IMG_CONTROLS_VISUALSTAKEOUT_VISUALSTAKEOUTYELLOWFLAG;
int FlagImageFor(std::uint8_t solutionType);

// Camera 1 (the bottom one) takes over when the target lies more than 45 degrees below the
// optical axis of camera 0.
constexpr double kBottomCameraThreshold = 0.707;
int ChooseCamera(const Yt::YVector3d& cameraDirection);

// Turn hints of the stake-out plot.
enum TurnHint { kTurnLeft = 0, kTurnNone = 1, kTurnRight = 2, kTurnUp = 3, kTurnDown = 4 };
// Which way to turn for a target outside the frame, from its camera-frame direction.
int TurnHintFor(const Yt::YVector3d& cameraDirection, int camera);

}  // namespace CameraPlots
