#include "Survey/PolyShapeMeasure.h"

#include <cmath>

#include "Coordinates/EllipsoidMeasures.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Text/GuidConversion.h"

namespace SURVEY {
namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84E2 = 0.006694379990141317;
constexpr int kPolygon = 6;

class NoSystems : public CS::ICoordSysDescriptionReader {
 public:
  bool ReadCoordSysDescription(const GUID&, CoordinateSystem&) override { return false; }
};

CS::ICoordSysDescriptionReader& MapSystems() {
  static NoSystems none;
  CS::ICoordSysDescriptionReader* reader = GetSurveyEnvironment().coordSystems;
  return reader != nullptr ? *reader : none;
}

}  // namespace

double EllipsoidShapeLength(const std::vector<CoordPoint>& points, int objectType) {
  return points.size() < 2 ? 0.0 : EllipsoidPolylineLength(points, objectType == kPolygon, kWgs84A, kWgs84E2);
}

double EllipsoidShapeArea(const std::vector<CoordPoint>& points, int objectType) {
  return points.size() < 2 || objectType != kPolygon ? 0.0
                                                     : std::fabs(EllipsoidPolygonArea(points, kWgs84A, kWgs84E2));
}

void EllipsoidLengthAndArea(const std::vector<CoordPoint>& points, int objectType, double& length, double& area) {
  length = EllipsoidShapeLength(points, objectType);
  area = EllipsoidShapeArea(points, objectType);
}

void PlaneLengthAndArea(const std::vector<CoordPoint>& points, int objectType, double& length, double& area) {
  length = 0;
  area = 0;
  const std::size_t n = points.size();
  const std::size_t sides = objectType == kPolygon ? n : (n > 0 ? n - 1 : 0);
  double twiceArea = 0;
  for (std::size_t i = 0; i < sides; ++i) {
    const CoordPoint& j = points[i];
    const CoordPoint& k = points[(i + 1) % n];
    length += std::hypot(k.GetEast() - j.GetEast(), k.GetNorth() - j.GetNorth());
    twiceArea += (j.GetEast() + k.GetEast()) * (j.GetNorth() - k.GetNorth());
  }
  if (objectType == kPolygon) area = std::fabs(twiceArea / 2);
}

void ConvertPointsToWgs84(const std::vector<CoordPoint>& points, std::vector<CoordPoint>& out) {
  CS::ICoordSysDescriptionReader& reader = MapSystems();
  const CS::KeyPair wgs84Keys = CS::SplitCompoundKey(Util::GuidToBracedWString(CS::Wgs84SystemId));
  for (const CoordPoint& point : points) {
    double lat, lon, h;
    if (!ConvertCoordinates(reader, point.GetX(), point.GetY(), point.GetZ(), Util::StringToGuid(point.Keys.first),
                            CS::Wgs84SystemId, lat, lon, h))
      break;
    CoordPoint converted;
    converted.Keys = wgs84Keys;
    converted.SetLatitude(lat).SetLongitude(lon).SetHeight(h);
    out.push_back(converted);
  }
}

void MeasurePolyShape(const std::vector<CoordPoint>& points, int objectType, double& length, double& area) {
  length = 0;
  area = 0;
  if (points.size() < 2) return;
  CoordinateSystem system;
  MapSystems().ReadCoordSysDescription(Util::StringToGuid(CS::SystemIdOfKey(points.front().Keys.first)), system);
  const int type = system.GetType();
  if (type == 1 || type == 2) {
    std::vector<CoordPoint> converted;
    ConvertPointsToWgs84(points, converted);
    EllipsoidLengthAndArea(converted, objectType, length, area);
  } else if (type == 3 || type == 4) {
    PlaneLengthAndArea(points, objectType, length, area);
  }
}

}  // namespace SURVEY
