/*
 * Turns the measured antenna height into a vertical height, and that into the height of the L1
 * phase centre. The GetCurrent functions ask the receiver which antenna input is in use and hand
 * the answer down, so that radius, mount point height and L1 offset come from one antenna's
 * settings. A slant that cannot be converted comes back as NaN and passes through the sums, so
 * callers must test for it.
 */
#include "Screens/ReceiverSettingsScreens/AntennaHeights.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyPorts.h"
#include "Survey/SurveySetting.h"
#include "Utils/Logging/Log.h"

namespace AntennaHeights {
namespace {

constexpr double kMillimetre = 0.001;

std::string AntennaSetting(bool internal, const char* leaf) {
  return std::string("Stng/Antenna/") + (internal ? "internal/" : "external/") + leaf;
}

void LogImpossibleSlant(double slant, double radius, double mountPointHeight) {
  std::ostringstream text;
  text << "Antenna height not sent: a slant height of " << slant << " m cannot reach an antenna of radius " << radius
       << " m with a mount point height of " << mountPointHeight << " m";
  Util::Log(text.str());
}

}  // namespace

// All three lengths share one unit. A slant of 1.3, a radius of 0.5 and a mount point height of
// 0.2 give sqrt(1.69 - 0.25) - 0.2 = 1.0.
double SlantToVertical(double slantHeight, double radius, double mountPointHeight) {
  const double square = slantHeight * slantHeight - radius * radius;
  // Negated so that a NaN input fails the test too; whatever passes has a real root and a result
  // of zero or more.
  if (!(square >= mountPointHeight * mountPointHeight)) return std::numeric_limits<double>::quiet_NaN();
  return std::sqrt(square) - mountPointHeight;
}

double GetVerticalAntennaHeight(bool internal) {
  const double measured = SURVEY::GetAntennaHeight();
  if (Settings::GetValueTextById("Stng/Antenna/Orientation") != L"Slant") return measured;
  const double radius = kMillimetre * Settings::GetValue<double>(AntennaSetting(internal, "radius"));
  const double mountPointHeight = kMillimetre * Settings::GetValue<double>(AntennaSetting(internal, "mph"));
  const double vertical = SlantToVertical(measured, radius, mountPointHeight);
  // A NaN input is passed on without a log entry, as the geometry is not at fault then.
  if (std::isnan(vertical) && !std::isnan(measured) && !std::isnan(radius) && !std::isnan(mountPointHeight))
    LogImpossibleSlant(measured, radius, mountPointHeight);
  return vertical;
}

double GetL1PhaseCenterHeight(bool internal) {
  return GetVerticalAntennaHeight(internal) +
         kMillimetre * Settings::GetValue<double>(AntennaSetting(internal, "L1offset/DegAll/Up"));
}

bool IsCurrentAntennaInternal() {
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  // Without a receiver the external antenna's settings apply.
  return receiver != nullptr && receiver->GetAntennaInput() == 1;
}

double GetCurrentVerticalAntennaHeight() { return GetVerticalAntennaHeight(IsCurrentAntennaInternal()); }

double GetCurrentL1PhaseCenterHeight() { return GetL1PhaseCenterHeight(IsCurrentAntennaInternal()); }

}  // namespace AntennaHeights
