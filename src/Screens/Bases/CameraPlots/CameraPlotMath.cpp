/*
 * Turns earth-centred positions, satellite angles and tilt into the directions, pixels and hints
 * that the camera plots draw. SetOrigin must run before ToLocal: it takes latitude and longitude
 * from BowringLatLon and builds the rotation that ToLocal applies. World directions are north,
 * east, down, so anything above the horizon has a negative z. Apart from the frame, nothing here
 * keeps state between calls.
 */
#include "Screens/Bases/CameraPlots/CameraPlotMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Coordinates/AngleUnits.h"

namespace CameraPlots {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
// WGS-84 as the receiver's positions use it.
constexpr double kA = 6378137.0;
constexpr double kB = 6356752.3142;
constexpr double kE2 = 0.00669437999014;
constexpr double kEp2 = 0.00673949674228;

std::wstring Format(const wchar_t* format, double value) {
  wchar_t text[64];
  std::swprintf(text, sizeof text / sizeof text[0], format, value);
  return text;
}

}  // namespace

bool IsKnownSatellite(int elevation, int azimuth) {
  return elevation != kUnknownElevation && azimuth != kUnknownAzimuth;
}

Yt::YVector3d SatelliteDirection(int elevation, int azimuth) {
  const double e = elevation * kDegree, a = azimuth * kDegree;
  return {std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), -std::sin(e)};
}

void BowringLatLon(const Yt::YVector3d& p, double& latitude, double& longitude) {
  longitude = std::atan2(p.y, p.x);
  const double rho = std::sqrt(p.x * p.x + p.y * p.y);
  // atan2 rather than a division keeps the poles valid: there rho is 0 and theta becomes plus or
  // minus 90 degrees.
  const double theta = std::atan2(p.z * kA, rho * kB);
  const double s = std::sin(theta), c = std::cos(theta);
  latitude = std::atan2(p.z + kEp2 * kB * s * s * s, rho - kE2 * kA * c * c * c);
}

void LocalFrame::SetOrigin(const Yt::YVector3d& ecef) {
  origin_ = ecef;
  BowringLatLon(ecef, latitude_, longitude_);
  const double sf = std::sin(latitude_), cf = std::cos(latitude_);
  const double sl = std::sin(longitude_), cl = std::cos(longitude_);
  // Rows are east, north, up. At latitude 0 and longitude 0 they are (0,1,0), (0,0,1) and (1,0,0).
  rotation_ = {-sl, cl, 0, -sf * cl, -sf * sl, cf, cf * cl, cf * sl, sf};
  set_ = true;
}

Yt::YVector3d LocalFrame::ToLocal(const Yt::YVector3d& ecef) const {
  const Yt::YVector3d d = ecef - origin_;
  const double east = rotation_[0] * d.x + rotation_[1] * d.y + rotation_[2] * d.z;
  const double north = rotation_[3] * d.x + rotation_[4] * d.y + rotation_[5] * d.z;
  const double up = rotation_[6] * d.x + rotation_[7] * d.y + rotation_[8] * d.z;
  // Reordered from the row order, with up negated: a point 10 m straight above the origin gives
  // about (0, 0, -10).
  return {north, east, -up};
}

Yt::YVector3d ProjectToChart(const Yt::YVector3d& d, double radius) {
  const double length = d.Length();
  // Written as a negated test so that a NaN length also lands on the centre.
  if (!(length > 0)) return {radius, radius, 0};
  // Rounding can push the ratio just past 1, where acos would return NaN.
  const double cosine = std::clamp(-d.z / length, -1.0, 1.0);
  const double zenith = std::min(std::acos(cosine) / kDegree, 90.0);
  const double horizontal = std::sqrt(d.x * d.x + d.y * d.y);
  // The zenith itself has no horizontal part: it is the centre.
  if (!(horizontal > 0)) return {radius, radius, 0};
  // Pixels per degree, radius / 90: with radius 90, a target due east at zenith angle 45 lands 45
  // pixels right of the centre.
  const double k = radius * 0.011111111111111112;
  return {radius + d.y / horizontal * k * zenith, radius - d.x / horizontal * k * zenith, 0};
}

Yt::YVector3d PictureToDirection(int px, int py, double edge) {
  const double half = edge / 2;
  const double north = half - py, east = px - half;
  const double rho = std::sqrt(north * north + east * east);
  if (rho > half) return {0, 0, 0};
  if (rho == 0) return {0, 0, -1};
  // Linear in rho: the rim, rho = edge / 2, gives 90 degrees and half way out gives 45.
  const double zenith = rho / edge * kPi;
  const double f = std::cos(kPi / 2 - zenith);
  // f is the sine of the zenith angle, so w is its cosine; the guard stops rounding at the rim
  // from feeding sqrt a negative.
  const double w2 = 1 - f * f;
  const double w = w2 > 0 ? std::sqrt(w2) : 0.0;
  return {north * f / rho, east * f / rho, -w};
}

std::wstring DistanceText(double metres, const std::wstring& unitSetting) {
  if (unitSetting == L"LENGTH_US_FEET")
    return Format(L"DST: %.2f ft", MetresToUsFeet(metres));
  if (unitSetting == L"LENGTH_INT_FEET") return Format(L"DST: %.2f ift", MetresToFeet(metres));
  if (metres >= 1000) return Format(L"DST: %.1f km", metres * 0.001);
  return Format(L"DST: %.3f m", metres);
}

void BubbleOffset(double roll, double pitch, double& dx, double& dy) {
  dx = -kBubblePixelsPerRadian * (std::isfinite(roll) ? roll : 0.0);
  dy = -kBubblePixelsPerRadian * (std::isfinite(pitch) ? pitch : 0.0);
  // Both parts shrink by one factor, so the bubble keeps its direction at the limit: roll 0.1 with
  // pitch 0 gives -37.8, drawn at -33.
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length > kBubbleMaxPixels) {
    dx *= kBubbleMaxPixels / length;
    dy *= kBubbleMaxPixels / length;
  }
}

int FlagImageFor(std::uint8_t solutionType) {
  if (solutionType == 4) return kGreenFlagImage;
  if (solutionType == 1) return kRedFlagImage;
  return kYellowFlagImage;
}

// Needs a unit vector, since the threshold is compared with y directly as a sine.
int ChooseCamera(const Yt::YVector3d& c) { return c.y > kBottomCameraThreshold ? 1 : 0; }

// The larger sideways part decides, and a tie goes to up or down. For camera 0, (0.3, -0.2, 0.9)
// gives right.
int TurnHintFor(const Yt::YVector3d& c, int camera) {
  if (camera == 0) {
    if (std::fabs(c.x) > std::fabs(c.y)) return c.x > 0 ? kTurnRight : kTurnLeft;
    return c.y > 0 ? kTurnDown : kTurnUp;
  }
  if (std::fabs(c.z) < std::fabs(c.x)) return c.x > 0 ? kTurnRight : kTurnLeft;
  return c.z >= 0 ? kTurnUp : kTurnDown;
}

}  // namespace CameraPlots
