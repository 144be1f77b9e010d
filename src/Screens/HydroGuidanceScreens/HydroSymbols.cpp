/*
 * Looks up the hydro setting or session value that a symbol depends on and passes it to the
 * drawing function of the same name; the extra argument selects that other overload, so nothing
 * here recurses.
 */
#include "Screens/HydroGuidanceScreens/HydroSymbols.h"

#include "Core/Settings/SettingAccessors.h"
#include "Screens/Bases/GuidanceDrawing/BoatSymbol.h"
#include "Screens/Bases/GuidanceDrawing/CompassRose.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace HydroGuidance {

void BuildBoatSymbol() { BuildBoatSymbol(Settings::GetValueBoolById("Stng/HydroGuidance/Rendering/IsBoatDiamond")); }

void DrawBoatSymbol() { DrawBoatSymbol(!HydroGuidanceScreens::HydroSession::Instance().State().headingInvalid); }

void DrawCompass(const float* angle) {
  DrawCompass(angle, HydroGuidanceScreens::HydroSession::Instance().State().settings.compassRadius);
}

}  // namespace HydroGuidance
