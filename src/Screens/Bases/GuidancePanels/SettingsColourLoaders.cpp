/*
 * Copies colour settings, looked up by id, into the tables the drawing reads. All three groups use
 * the same reader: the field and vehicle groups write their colours directly, while the hydro
 * group hands the reader to a hook on the session. ApplyColorSettings runs the three over the
 * session's own tables.
 */
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"

#include "Core/Settings/SettingAccessors.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidancePanels/ColourSettings.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace Guidance {

// An empty reader is replaced by one over the settings model, so read_ can be called without a
// check; calling an empty std::function would throw.
SettingsColourLoaders::SettingsColourLoaders(GuidanceColours& field, ViewColours& view, Reader read)
    : field_(field), view_(view), read_(read ? std::move(read) : Reader([](const std::string& id) {
                                         return Settings::GetValueTextById(id);
                                       })) {}

void SettingsColourLoaders::Load(const char* id, Rgba& colour) const {
  // The settings hold no opacity: a loaded colour is drawn opaque, and a text that does not parse
  // leaves the colour as it was.
  ColorToFloats(id, colour.r, colour.g, colour.b, colour.a, read_);
}

void SettingsColourLoaders::LoadFieldColors() {
  Load("Stng/Guidance/Colors/CurrentPath", field_.currentPath);
  Load("Stng/Guidance/Colors/Swaths", field_.swaths);
  Load("Stng/Guidance/Colors/Turn", field_.turn);
  Load("Stng/Guidance/Colors/Boundary", field_.boundary);
  Load("Stng/Guidance/Colors/TractorTraj", field_.tractorTraj);
  Load("Stng/Guidance/Colors/ABLine", field_.abLine);
  Load("Stng/Guidance/Colors/CoveredArea", field_.coveredArea);
  // The grid and ground colours go to the shared Grid() state, whichever tables the constructor
  // was given.
  Load("Stng/Guidance/Colors/Grid", Grid().lineColour);
  Load("Stng/Guidance/Colors/Field", Grid().groundColour);
  Load("Stng/Guidance/Colors/Sky", view_.sky);
}

void SettingsColourLoaders::LoadVehicleColors() {
  Load("Stng/Guidance/Colors/TractorWheels", view_.wheels);
  Load("Stng/Guidance/Colors/TractorImplement", view_.implement);
  Load("Stng/Guidance/Colors/TractorBody", view_.body);
  // The foresight and target point colours belong to the field table although they load with the
  // vehicle group, so LoadFieldColors alone does not refresh them.
  Load("Stng/Guidance/Colors/Foresight", field_.foresight);
  Load("Stng/Guidance/Colors/TargetPoint", field_.targetPoint);
  Load("Stng/Guidance/Colors/Info", view_.info);
  Load("Stng/Guidance/Colors/DebugInfo", view_.debugInfo);
}

// With no hook set this does nothing. Otherwise the hook gets this object's reader, so hydro
// colours come from the same source as the others.
void SettingsColourLoaders::LoadHydroColors() {
  GuidanceSession& session = GuidanceSession::Instance();
  if (session.loadHydroColours) session.loadHydroColours(read_);
}

void ApplyColorSettings(const SettingsColourLoaders::Reader& read) {
  GuidanceSession& session = GuidanceSession::Instance();
  SettingsColourLoaders loaders(session.Colours(), session.View(), read);
  loaders.LoadFieldColors();
  loaders.LoadVehicleColors();
  loaders.LoadHydroColors();
}

}  // namespace Guidance
