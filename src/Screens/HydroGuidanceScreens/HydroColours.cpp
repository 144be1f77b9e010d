/*
 * Fills the hydro colour table of a settings snapshot from the colour settings and passes the
 * boat's colour on to the boat symbol. The group loader and the overload without arguments both
 * end in the two-argument LoadColors on the hydro session's state; only the former supplies its
 * own reader.
 */
#include "Screens/HydroGuidanceScreens/HydroColours.h"

#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"
#include "Screens/Bases/GuidanceDrawing/BoatSymbol.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace Guidance {

AllColourLoaders::AllColourLoaders(const SettingReader& read)
    : SettingsColourLoaders(GuidanceSession::Instance().Colours(), GuidanceSession::Instance().View(), read),
      read_(read) {}

void AllColourLoaders::LoadHydroColors() {
  HydroGuidance::LoadColors(HydroGuidanceScreens::HydroSession::Instance().State().settings, read_);
}

}  // namespace Guidance

namespace HydroGuidance {

namespace {
// Entry i fills snapshot.colours[i], so the order here must match the colour indices such as
// kBoatTriangleColour.
const char* const kIds[kColourCount] = {
    "Stng/HydroGuidance/Colors/BoatTriangle",   "Stng/HydroGuidance/Colors/Pipes",
    "Stng/HydroGuidance/Colors/Tracks",         "Stng/HydroGuidance/Colors/CapturedTrack",
    "Stng/HydroGuidance/Colors/Borders",        "Stng/HydroGuidance/Colors/SnakeHelpers",
    "Stng/HydroGuidance/Colors/Points",         "Stng/HydroGuidance/Colors/RecordedPath",
    "Stng/HydroGuidance/Colors/GuidedPoint",    "Stng/HydroGuidance/Colors/GuidedEnding",
    "Stng/HydroGuidance/Colors/GuideLineToPoint", "Stng/HydroGuidance/Colors/MeasurementHelpers",
};
}  // namespace

// An index outside the table, such as -1 or kColourCount, gives an empty string instead of reading
// past the array.
const char* ColourSettingId(int index) { return index >= 0 && index < kColourCount ? kIds[index] : ""; }

void LoadColors() { LoadColors(HydroGuidanceScreens::HydroSession::Instance().State().settings); }

void LoadColors(SettingsSnapshot& snapshot, const Guidance::SettingReader& read) {
  for (int i = 0; i < kColourCount; ++i) {
    Colour& c = snapshot.colours[static_cast<std::size_t>(i)];
    Guidance::ColorToFloats(kIds[i], c.red, c.green, c.blue, c.opacity, read);
  }
  // The boat symbol holds its own copy, so it is refreshed after each load. Its opacity is fixed
  // at 1; the loaded opacity stays in the snapshot only.
  const Colour& boat = snapshot.colours[kBoatTriangleColour];
  Boat().colour = {boat.red, boat.green, boat.blue, 1};
}

}  // namespace HydroGuidance
