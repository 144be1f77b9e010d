#include "ScreenModel/Points/KP4MapAddPointRelativeModel.h"

#include <cmath>

#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Points/PlanePolar.h"
#include "Utils/Formats/TextHelpers.h"

namespace SCREEN_MODEL {

namespace {

const char* const kEast = "Stng/Temporary/MapDraw/RelativePoint/East";
const char* const kNorth = "Stng/Temporary/MapDraw/RelativePoint/North";
const char* const kUp = "Stng/Temporary/MapDraw/RelativePoint/Up";
const char* const kDistance = "Stng/Temporary/MapDraw/RelativePoint/HorDistance";
const char* const kAzimuth = "Stng/Temporary/MapDraw/RelativePoint/HorAngle";
const char* const kVertical = "Stng/Temporary/MapDraw/RelativePoint/VertUp";

constexpr double kDegreesPerRadian = 57.29577951308232;

double Read(const char* id) { return Settings::GetValueDoubleById(id); }
double NumberOrZero(double value) { return std::isnan(value) ? 0.0 : value; }
void Write(const char* id, double value) { Settings::SetValue<double>(id, value, Settings::kStoreAndMap); }

}  // namespace

// The code settings are the add-point model's: a code chosen for a relative point is the one the
// next added point proposes, and the reverse.
KP4MapAddPointRelativeModel::KP4MapAddPointRelativeModel() { CodeRecord::CreateModelSettings("AddPointModel", code_); }

void KP4MapAddPointRelativeModel::FromEastNorthUp() {
  east_ = Read(kEast);
  north_ = Read(kNorth);
  up_ = Read(kUp);
  // Plain formulas, not the move screen's zero thresholds: a typed offset with no usable plane
  // part (east and north 0 or not numbers) still gives the vertical angle of its height.
  distance_ = NumberOrZero(std::sqrt(east_ * east_ + north_ * north_));
  // "-0" typed as north counts as north: the angle of an offset due east is 90, not -90.
  const double north = north_ + 0.0;
  double azimuth = std::atan(east_ / north) * kDegreesPerRadian;
  if (north < 0)
    azimuth += 180.0;
  else if (east_ < 0)
    azimuth += 360.0;
  azimuth_ = NumberOrZero(azimuth);
  vertical_ = NumberOrZero(std::atan(up_ / distance_) * kDegreesPerRadian);
  Write(kDistance, distance_);
  Write(kAzimuth, azimuth_);
  Write(kVertical, vertical_);
}

void KP4MapAddPointRelativeModel::FromPolar() {
  distance_ = Read(kDistance);
  azimuth_ = Read(kAzimuth);
  vertical_ = Read(kVertical);
  const PlaneOffset plane = PolarToPlane({distance_, azimuth_, vertical_});
  east_ = plane.east;
  north_ = plane.north;
  up_ = plane.up;
  Write(kEast, east_);
  Write(kNorth, north_);
  Write(kUp, up_);
}

CoordPoint KP4MapAddPointRelativeModel::GetOffsets() {
  const bool planeChanged = !Util::DoublesEqual(Read(kEast), east_) || !Util::DoublesEqual(Read(kNorth), north_) ||
                            !Util::DoublesEqual(Read(kUp), up_);
  if (planeChanged)
    FromEastNorthUp();
  else
    FromPolar();
  CoordPoint offset;
  offset.SetNorth(north_).SetEast(east_).SetElevation(up_);
  return offset;
}

}  // namespace SCREEN_MODEL
