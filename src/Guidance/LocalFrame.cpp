/*
 * Converts between Earth-centred coordinates, degrees and flat east/north metres. SetOrigin stores
 * the origin together with a rotation whose rows are the east, north and up axes there. The
 * conversions read that state, so an origin has to be set before them; EcefToLocal alone sets a
 * missing one itself.
 */
#include "Guidance/LocalFrame.h"

#include <cmath>

LocalFrame& LocalFrame::Instance() {
  static LocalFrame frame;
  return frame;
}

void LocalFrame::SetOrigin(const Geo::Ecef& origin) {
  const Geo::LatLonHeight g = Geo::EcefToGeodetic(origin);
  const double sp = std::sin(g.latitude), cp = std::cos(g.latitude);
  const double sl = std::sin(g.longitude), cl = std::cos(g.longitude);
  originHeight_ = g.height;
  rotation_ = {-sl, cl, 0, -sp * cl, -sp * sl, cp, cp * cl, cp * sl, sp};
  originEcef_ = origin;
  isSet_ = true;
}

void LocalFrame::SetOriginDegrees(double longitudeDeg, double latitudeDeg, double height) {
  SetOrigin(Geo::GeodeticToEcef(
      {longitudeDeg * Geo::kRadiansPerDegree, latitudeDeg * Geo::kRadiansPerDegree, height}));
}

traj::Vector2 LocalFrame::ProjectEcef(const Geo::Ecef& point) const {
  const double dx = point.x - originEcef_.x, dy = point.y - originEcef_.y, dz = point.z - originEcef_.z;
  const auto& r = rotation_;
  // East needs no dz term because r[2] is zero: the east axis is perpendicular to the Earth's
  // axis.
  return {r[0] * dx + r[1] * dy, r[3] * dx + r[4] * dy + r[5] * dz};
}

void LocalFrame::EcefToLocal(const Geo::Ecef& point, const Geo::Ecef& vector, traj::Vector2& localPoint,
                             traj::Vector2& localVector) {
  // The first point then becomes the origin, so its local position is (0, 0).
  if (!isSet_) SetOrigin(point);
  localPoint = ProjectEcef(point);
  const auto& r = rotation_;
  // A vector is only rotated, not shifted by the origin.
  localVector = {r[0] * vector.x + r[1] * vector.y, r[3] * vector.x + r[4] * vector.y + r[5] * vector.z};
}

void LocalFrame::GeodeticToLocal(double longitudeDeg, double latitudeDeg, float& east, float& north) const {
  const Geo::Ecef p = Geo::GeodeticToEcef(
      {longitudeDeg * Geo::kRadiansPerDegree, latitudeDeg * Geo::kRadiansPerDegree, originHeight_});
  const traj::Vector2 local = ProjectEcef(p);
  east = static_cast<float>(local.x);
  north = static_cast<float>(local.y);
}

void LocalFrame::LocalToGeodetic(double east, double north, double& latitudeDeg, double& longitudeDeg) const {
  const auto& r = rotation_;
  // The rotation is orthonormal, so its transpose inverts it. With no up term the point lies on
  // the tangent plane, and its height above the ellipsoid is dropped.
  const Geo::Ecef p{originEcef_.x + east * r[0] + north * r[3], originEcef_.y + east * r[1] + north * r[4],
                    originEcef_.z + east * r[2] + north * r[5]};
  const Geo::LatLonHeight g = Geo::EcefToGeodetic(p);
  latitudeDeg = g.latitude * Geo::kDegreesPerRadian;
  longitudeDeg = g.longitude * Geo::kDegreesPerRadian;
}
