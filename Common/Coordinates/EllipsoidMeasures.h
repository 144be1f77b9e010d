#pragma once
// Lengths and areas of surveyed lines and parcels given in geographic coordinates (degrees,
// first coordinate latitude, second longitude). Latitude and longitude are taken as spherical
// coordinates on a unit sphere; arcs and spherical excess measured there are scaled by the
// ellipsoid's radii of curvature at the points. This is not a geodesic solution: against exact
// WGS-84 geodesics the relative error is about 1e-11 for parcels of 100 m, 1e-9 for 10 km and
// grows to about 1e-6 (areas) and 1e-5 (lengths) for figures of several hundred kilometres.

#include "Coordinates/CoordPoint.h"

#include <vector>

// The working form of one point: cos and sin of half its latitude and of half its longitude.
struct HalfAngleCoord {
  double cosHalfLatitude;
  double sinHalfLatitude;
  double cosHalfLongitude;
  double sinHalfLongitude;
};

HalfAngleCoord MakeHalfAngleCoord(double latitudeRadians, double longitudeRadians);

// On the unit sphere.
double CentralAngle(const HalfAngleCoord& p1, const HalfAngleCoord& p2);
double HalfChord(const HalfAngleCoord& p1, const HalfAngleCoord& p2);
double ForwardAzimuth(const HalfAngleCoord& p1, const HalfAngleCoord& p2);
// Both -10 for coincident points.
void BothAzimuths(const HalfAngleCoord& p1, const HalfAngleCoord& p2, double& atFirst, double& atSecond);
// az2 - az1 in (-pi, pi]; 10 when either azimuth is negative (a coincident corner).
double AngleAtVertex(double az1, double az2);
// Signed; positive for clockwise corners on a north-up map.
double SphericalTriangleExcess(const HalfAngleCoord& p1, const HalfAngleCoord& p2, const HalfAngleCoord& p3);

// Metres; with closed, the side from the last point back to the first is added.
double EllipsoidPolylineLength(const std::vector<CoordPoint>& points, bool closed, double semiMajorAxis,
                               double eccentricitySquared);
// Square metres, positive when the points run clockwise on a north-up map; 0 for fewer than 3.
double EllipsoidPolygonArea(const std::vector<CoordPoint>& points, double semiMajorAxis,
                            double eccentricitySquared);
