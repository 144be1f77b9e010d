#include "Screens/HydroGuidanceScreens/TaskEditing/PointCoordinateRows.h"

#include <utility>

#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace HydroTaskEditing {

void AddPointCoordinateRows(ScreenBuilder& builder, const wchar_t* context) {
  namespace pf = HydroGuidanceCommands::PointFields;
  const std::pair<const wchar_t*, const char*> rows[][2] = {
      {{L"WGS84 Lat:", pf::kGeoLat}, {L"UTM X, m:", pf::kUtmX}},
      {{L"WGS84 Lon:", pf::kGeoLon}, {L"UTM Y, m:", pf::kUtmY}},
      {{L"WGS84 Alt, m:", pf::kGeoAlt}, {L"UTM Alt, m:", pf::kUtmH}}};
  for (const auto& pair : rows) {
    for (const auto& [caption, setting] : pair) builder.AddValueButton(Text(caption, context), setting, 0);
    builder.GetGrid().NextRow();
  }
}

}  // namespace HydroTaskEditing
