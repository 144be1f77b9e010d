#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"

#include <array>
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

namespace {

using _MapAnticorruptionLayer_::CoordObject;
using _MapAnticorruptionLayer_::ShapeObject;

// A record without a system holds degrees as they were measured; any other goes through its own
// system to the earth-centred frame.
bool PlaceCorner(const CoordObject& c, ECEFTransformer& toEcef, std::array<double, 3>& latLonHeight) {
  if (c.CoordSysID.Value.is_nil()) {
    latLonHeight = {c.R1.GetValue(), c.R2.GetValue(), c.R3.GetValue()};
    return true;
  }
  Geo::Ecef ecef;
  if (!toEcef.ToEcef(c, ecef.x, ecef.y, ecef.z)) return false;
  const Geo::LatLonHeight geodetic = Geo::EcefToGeodetic(ecef);
  latLonHeight = {geodetic.latitude / Geo::kRadiansPerDegree, geodetic.longitude / Geo::kRadiansPerDegree,
                  geodetic.height};
  return true;
}

}  // namespace

void LoadBoundaryCommand::Do() {
  loaded_ = false;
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
  std::vector<std::array<double, 3>> corners;
  ECEFTransformer toEcef;
  for (const auto& child : shape.Components.GetValue()) {
    ShapeObject point;
    if (!Commands::ReadShape(_MapAnticorruptionLayer_::ToGuid(child.ID.Value), point)) return;
    const auto& records = point.Coords.GetValue();
    std::array<double, 3> corner{};
    if (records.empty() || !PlaceCorner(records.front(), toEcef, corner)) return;
    corners.push_back(corner);
  }
  // The polygon's first corner becomes the origin, replacing any earlier one; projected into a
  // frame of its own first, so a refused polygon leaves the field's frame (and with it the field
  // drawn in it) as it was.
  LocalFrame frame;
  const Guidance::PolygonBoundary boundary = Guidance::ProjectPolygon(corners, frame);
  if (boundary.points.size() < 3) return;
  if (!(stored >= 0) && !Guidance::PerimeterAccepted(boundary.perimeter)) {
    refuse();
    return;
  }
  auto& session = Guidance::GuidanceSession::Instance();
  LocalFrame::Instance() = frame;
  loaded_ = session.Engine().SetBoundaryFromPoints(boundary.points);
  // The guidance screen's caption names the field by its boundary's polygon.
  if (loaded_) Settings::SetValue<std::wstring>("Stng/Guidance/Field/FieldName", name, 0);
  // The panel's buttons follow the new boundary before the guidance screen shows them.
  UpdateControlPanelCommand().Do();
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(113, nullptr, 1)));
}

}  // namespace GuidanceCommands
