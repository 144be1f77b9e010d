#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"

#include <cmath>
#include <vector>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Guidance/Geo.h"
#include "Guidance/LocalFrame.h"
#include "MapAccess/IdentifierForms.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidanceDrawing/FieldRules.h"
#include "Screens/Bases/GuidanceDrawing/PolygonBoundary.h"
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Surface/Map/ECEFTransformer.h"
#include "Utils/Text/TextConversion.h"

namespace GuidanceCommands {

void LoadBoundaryCommand::Do() {
  loaded_ = false;
  using _MapAnticorruptionLayer_::ShapeObject;
  ShapeObject shape;
  if (!Commands::ReadShape(_MapAnticorruptionLayer_::ToGuid(id_), shape)) return;
  const std::wstring name = shape.Name.GetValue();
  const auto refuse = [&name] {
    ShowMessageBox(eC_String(Guidance::PerimeterMessage(Util::WideToUtf8(name))), 0, 1);
  };
  // The map stores a negative perimeter until it has measured the polygon after its corners
  // changed; such a one is measured round the corners below instead.
  const double stored = shape.Length.GetValue();
  if (stored >= 0 && !Guidance::PerimeterAccepted(stored)) {
    refuse();
    return;
  }
  std::vector<Geo::Ecef> corners;
  ECEFTransformer toEcef;
  for (const auto& child : shape.Components.GetValue()) {
    ShapeObject point;
    if (!Commands::ReadShape(_MapAnticorruptionLayer_::ToGuid(child.ID.Value), point)) return;
    const auto& records = point.Coords.GetValue();
    Geo::Ecef ecef;
    if (records.empty() || !toEcef.ToEcef(records.front(), ecef.x, ecef.y, ecef.z)) return;
    if (!std::isfinite(ecef.x) || !std::isfinite(ecef.y) || !std::isfinite(ecef.z)) return;
    corners.push_back(ecef);
  }
  if (corners.size() <= 2) return;
  // The polygon's first corner becomes the origin, replacing any earlier one. Projected into a
  // frame of its own first, so a refused polygon leaves the field's frame (and with it the field
  // drawn in it) as it was.
  LocalFrame frame;
  const Guidance::PolygonBoundary boundary = Guidance::ProjectPolygon(corners, frame);
  if (!(stored >= 0) && !Guidance::PerimeterAccepted(boundary.perimeter)) {
    refuse();
    return;
  }
  auto& session = Guidance::GuidanceSession::Instance();
  LocalFrame::Instance() = frame;
  loaded_ = session.Engine().SetBoundaryFromPoints(boundary.points);
  // The guidance screen's caption names the field by its boundary's polygon.
  Settings::SetValue<std::wstring>("Stng/Guidance/Field/FieldName", name, 0);
  // The panel's buttons follow the new boundary before the guidance screen shows them.
  UpdateControlPanelCommand().Do();
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(113, nullptr, 1)));
}

}  // namespace GuidanceCommands
