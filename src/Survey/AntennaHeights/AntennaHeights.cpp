/*
 * Reads the measured height and the dimensions of one antenna from the settings and works out the
 * heights from them. The phase-centre height builds on the vertical height, and the GetCurrent
 * forms first ask the receiver which antenna is in use. Nothing is cached here, so each call
 * follows the settings as they are then.
 */
#include "Survey/AntennaHeights/AntennaHeights.h"

#include <cmath>
#include <limits>
#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyPorts.h"
#include "Survey/SurveySetting.h"

namespace AntennaHeights {
namespace {

constexpr double kMillimetre = 0.001;

// The leaf may be a path of its own: true with "L1offset/DegAll/Up" gives
// "Stng/Antenna/internal/L1offset/DegAll/Up".
std::string AntennaSetting(bool internal, const char* leaf) {
  return std::string("Stng/Antenna/") + (internal ? "internal/" : "external/") + leaf;
}

bool IsSlant() { return Settings::GetValueTextById("Stng/Antenna/Orientation") == L"Slant"; }

double Radius(bool internal) { return kMillimetre * Settings::GetValue<double>(AntennaSetting(internal, "radius")); }

double MountPointHeight(bool internal) {
  return kMillimetre * Settings::GetValue<double>(AntennaSetting(internal, "mph"));
}

}  // namespace

double SlantToVertical(double slantHeight, double radius, double mountPointHeight) {
  if (std::isnan(slantHeight) || std::isnan(radius) || std::isnan(mountPointHeight))
    return std::numeric_limits<double>::quiet_NaN();
  // Too short to reach the antenna's edge: taken as it was measured.
  if (slantHeight * slantHeight - radius * radius < mountPointHeight * mountPointHeight) return slantHeight;
  // The test above keeps the root at or above the mount point height, so the result is not
  // negative. With 1.5, 0.08 and 0.03: sqrt(2.25 - 0.0064) = 1.49787, less 0.03 gives 1.46787.
  return std::sqrt(slantHeight * slantHeight - radius * radius) - mountPointHeight;
}

double GetVerticalAntennaHeight(bool internal) {
  const double measured = SURVEY::GetAntennaHeight();
  // A vertical measurement needs no dimensions, so an unreadable radius or mph spoils only slant
  // heights.
  if (!IsSlant()) return measured;
  const double radius = Radius(internal);
  const double mountPointHeight = MountPointHeight(internal);
  return SlantToVertical(measured, radius, mountPointHeight);
}

double GetL1PhaseCenterHeight(bool internal) {
  return GetVerticalAntennaHeight(internal) +
         kMillimetre * Settings::GetValue<double>(AntennaSetting(internal, "L1offset/DegAll/Up"));
}

bool IsCurrentAntennaInternal() {
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  return receiver != nullptr && receiver->GetAntennaInput() == 1;
}

double GetCurrentVerticalAntennaHeight() { return GetVerticalAntennaHeight(IsCurrentAntennaInternal()); }

double GetCurrentL1PhaseCenterHeight() { return GetL1PhaseCenterHeight(IsCurrentAntennaInternal()); }

}  // namespace AntennaHeights
