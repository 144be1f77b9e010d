#pragma once
// Length and area of a polyline or parcel from its vertices: on the WGS-84 ellipsoid for
// geographic and earth-centred systems, in the plane for grid and local ones. Object type 6
// (polygon) is a closed ring, every other type an open line.

#include <vector>

#include "Coordinates/CoordPoint.h"

namespace SURVEY {

// The current map's systems are those of the survey environment. Both values are 0 when nothing
// was measured: fewer than two points, or the first point's system unknown to the map (type
// outside 1..4, also when the environment reads no systems).
void MeasurePolyShape(const std::vector<CoordPoint>& points, int objectType, double& length, double& area);
void EllipsoidLengthAndArea(const std::vector<CoordPoint>& points, int objectType, double& length, double& area);
double EllipsoidShapeLength(const std::vector<CoordPoint>& points, int objectType);
double EllipsoidShapeArea(const std::vector<CoordPoint>& points, int objectType);
void PlaneLengthAndArea(const std::vector<CoordPoint>& points, int objectType, double& length, double& area);
// Each point's system is its whole horizontal key read as an id. Ends at the first point that
// cannot be converted.
void ConvertPointsToWgs84(const std::vector<CoordPoint>& points, std::vector<CoordPoint>& out);

}  // namespace SURVEY
