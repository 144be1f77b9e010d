/*
 * Holds the arithmetic that takes a plane position to its place on the panel and on to a spoken
 * direction. A stake-out target passes through projection, rotation and pinning in that order.
 */
#include "Screens/ActionScreen/Map/MapGeometry.h"

#include <algorithm>
#include <cmath>

#include "Core/Units/LengthUnits.h"

namespace ActionScreen {

double ScaleInMetres(double scale) { return scale > 1e-8 ? LengthToMeters(scale) : 1.0; }

MapPixel ProjectToMap(double north, double east, double referenceNorth, double referenceEast, double scaleMetres,
                      const MapAreaGeometry& area) {
  // One factor serves both axes, taken from the width. With 380 pixels across 10 m it is 38, so a
  // point 2 m north of the reference lands 76 pixels above the centre.
  const float k = area.width / static_cast<float>(scaleMetres);
  // The subtraction is done in double before the cast, since a float near 5,000,000 only resolves
  // steps of 0.5.
  const float x = static_cast<float>(east - referenceEast) * k + area.width * 0.5f + area.left;
  const float y = area.height * 0.5f + area.top - static_cast<float>(north - referenceNorth) * k;
  return {x, y};
}

double HeadingOrNorth(double heading) { return std::isnan(heading) ? 0.0 : heading; }

MapPixel RotateAboutPivot(MapPixel p, MapPixel pivot, double headingDegrees) {
  const float h = static_cast<float>(headingDegrees * M_PI / 180.0);
  const float dx = static_cast<float>(p.x - pivot.x), dy = static_cast<float>(p.y - pivot.y);
  const float c = std::cos(h), s = std::sin(h);
  // With heading 90 and a point 10 pixels right of the pivot, c is about 0 and s is 1, so the
  // point ends 10 pixels above it.
  return {static_cast<float>(pivot.x) + dx * c + dy * s, static_cast<float>(pivot.y) - dx * s + dy * c};
}

bool PinToView(MapPixel centre, MapPixel& p, float imageWidth, float imageHeight, const MapAreaGeometry& area) {
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return false;
  const double nx = dx / length, ny = dy / length;
  const double hw = (area.width - imageWidth) * 0.5, hh = (area.height - imageHeight) * 0.5;
  bool pinned = false;
  // A zero component of the direction gives NaN here (0 / 0), and the other axis decides.
  double tx = std::fabs(dx / nx), ty = std::fabs(dy / ny);
  // An axis within its limit keeps the full length and cannot shorten the ray. With half limits 90
  // and 40 and an offset of (150, 200), tx is 150 and ty is 50, so the marker moves to the offset
  // (30, 40).
  if (std::fabs(dx) > hw) {
    tx = std::fabs(hw / nx);
    pinned = true;
  }
  if (std::fabs(dy) > hh) {
    ty = std::fabs(hh / ny);
    pinned = true;
  }
  const double t = std::isnan(tx) ? ty : std::isnan(ty) ? tx : std::min(tx, ty);
  if (pinned) p = {centre.x + nx * t, centre.y + ny * t};
  return pinned;
}

double AnnouncementAngle(double x, double y) {
  double angle = std::atan2(x - 190.0, 195.0 - y) * 57.29577957855229;
  if (angle < 0) angle += 360.0;
  if (angle > 360.0) angle -= 360.0;
  return angle;
}

std::optional<std::wstring> NavigationSoundForAngle(double angle) {
  if (angle > 345 || angle < 15) return std::wstring(L"Navigation_Forward");
  // Tested before left, so left is reached only from 225 upwards: 200 gives back, 225 gives left.
  if (std::fabs(180 - angle) < 45) return std::wstring(L"Navigation_Back");
  if (15 < angle && angle < 135) return std::wstring(L"Navigation_Right");
  if (135 < angle && angle < 345) return std::wstring(L"Navigation_Left");
  return std::nullopt;
}

}  // namespace ActionScreen
