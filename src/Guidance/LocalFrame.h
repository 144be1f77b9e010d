#pragma once
// The flat east/north frame of tractor guidance: the plane tangent to WGS-84 at an origin near the
// field. One instance serves the program (Instance()); tests make their own.

#include <array>

#include "Guidance/Geo.h"
#include "Guidance/traj/Vector2.h"

class LocalFrame {
 public:
  static LocalFrame& Instance();

  void SetOrigin(const Geo::Ecef& origin);
  // The origin from file degrees (longitude, latitude) and a height in metres.
  void SetOriginDegrees(double longitudeDeg, double latitudeDeg, double height);
  bool IsSet() const { return isSet_; }
  void Reset() { isSet_ = false; }
  const Geo::Ecef& GetOrigin() const { return originEcef_; }
  // Rows east, north, up.
  const std::array<double, 9>& GetRotation() const { return rotation_; }

  // Sets the origin at the point first when the frame is unset.
  void EcefToLocal(const Geo::Ecef& point, const Geo::Ecef& vector, traj::Vector2& localPoint,
                   traj::Vector2& localVector);
  traj::Vector2 ProjectEcef(const Geo::Ecef& point) const;
  // Degrees in; the point is taken at the origin's height.
  void GeodeticToLocal(double longitudeDeg, double latitudeDeg, float& east, float& north) const;
  // Degrees out.
  void LocalToGeodetic(double east, double north, double& latitudeDeg, double& longitudeDeg) const;

 private:
  bool isSet_ = false;
  Geo::Ecef originEcef_;
  double originHeight_ = 0;
  std::array<double, 9> rotation_{};
};
