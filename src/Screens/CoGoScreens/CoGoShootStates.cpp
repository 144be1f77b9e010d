// The inputs the screen gallery gives the CoGo tasks before it opens them, so that each is drawn
// with a result: points near the gallery map's point (52.1 N, 15.2 E) and values that solve.

#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Shoot/ShootStates.h"

namespace {

void SetReal(const std::string& id, double value) { Settings::SetValue(id, value, Settings::kDeferChange); }

// A point of a task's group ("Stng/Cogo/StakeoutLine/Point1") in WGS-84 degrees, the settings' own
// system.
void SetPoint(const std::string& group, double latitude, double longitude) {
  SetReal(group + "/Lat", latitude);
  SetReal(group + "/Lon", longitude);
  SetReal(group + "/Height", 100.0);
}

[[maybe_unused]] const bool arranged[] = {
    ShootStates::RegisterArrange(54,
                                 [] {
                                   SetPoint("Stng/Cogo/StakeoutLine/Point1", 52.1, 15.2);
                                   SetPoint("Stng/Cogo/StakeoutLine/Point2", 52.1, 15.2015);
                                   Settings::SetValueTextById("Stng/Cogo/StakeoutLine/PointNumberOrIncrement",
                                                              L"PointNumber", Settings::kDeferChange);
                                   Settings::SetValue("Stng/Cogo/StakeoutLine/PointNumber", 3, Settings::kDeferChange);
                                   Settings::SetValue("Stng/Cogo/StakeoutLine/TrackNumber", 1, Settings::kDeferChange);
                                   SetReal("Stng/Cogo/StakeoutLine/TrackIncrement", 10.0);
                                 }),
    ShootStates::RegisterArrange(53,
                                 [] {
                                   SetPoint("Stng/Cogo/StakeoutCurve/Point1", 52.1, 15.2);
                                   SetPoint("Stng/Cogo/StakeoutCurve/Point2", 52.1, 15.2015);
                                   SetReal("Stng/Cogo/StakeoutCurve/AngleA", 90.0);
                                   SetReal("Stng/Cogo/StakeoutCurve/Radius", 25.0);
                                   Settings::SetValue("Stng/Cogo/StakeoutCurve/PointNumber", 5, Settings::kDeferChange);
                                 }),
    ShootStates::RegisterArrange(44,
                                 [] {
                                   SetReal("Stng/Cogo/HorizontalCurve/AngleA", 90.0);
                                   SetReal("Stng/Cogo/HorizontalCurve/Radius", 100.0);
                                 }),
    ShootStates::RegisterArrange(39,
                                 [] {
                                   SetPoint("Stng/Cogo/Diagonals/Point1", 52.1, 15.2);
                                   SetPoint("Stng/Cogo/Diagonals/Point2", 52.1, 15.2015);
                                   SetPoint("Stng/Cogo/Diagonals/Point3", 52.1009, 15.2015);
                                   SetPoint("Stng/Cogo/Diagonals/Point4", 52.1009, 15.2);
                                 }),
    ShootStates::RegisterArrange(52,
                                 [] {
                                   SetReal("Stng/Cogo/Shift/dNorth", 1.0);
                                   SetReal("Stng/Cogo/Shift/dEast", 2.0);
                                   SetReal("Stng/Cogo/Shift/dHeight", -0.5);
                                 }),
    ShootStates::RegisterArrange(50,
                                 [] {
                                   SetReal("Stng/Cogo/Rotate/Bearing", 45.0);
                                   SetReal("Stng/Cogo/Rotate/Distance", 10.0);
                                 }),
};

}  // namespace
