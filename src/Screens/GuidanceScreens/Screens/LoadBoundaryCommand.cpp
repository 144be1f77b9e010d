#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Guidance/LocalFrame.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidanceDrawing/FieldRules.h"
#include "Screens/Bases/GuidanceDrawing/PolygonBoundary.h"
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Utils/Text/TextConversion.h"

namespace GuidanceCommands {

void LoadBoundary::SetPolygon(std::wstring name, std::vector<std::array<double, 3>> corners) {
  name_ = std::move(name);
  corners_ = std::move(corners);
}

void LoadBoundary::Do() {
  loaded_ = false;
  // The polygon's first corner becomes the origin, replacing any earlier one; projected into a
  // frame of its own first, so a refused polygon leaves the field's frame as it was.
  LocalFrame frame;
  const Guidance::PolygonBoundary boundary = Guidance::ProjectPolygon(corners_, frame);
  if (boundary.points.size() < 3) return;
  if (!Guidance::PerimeterAccepted(boundary.perimeter)) {
    ShowMessageBox(eC_String(Guidance::PerimeterMessage(Util::WideToUtf8(name_))), 0, 1);
    return;
  }
  auto& session = Guidance::GuidanceSession::Instance();
  LocalFrame::Instance() = frame;
  loaded_ = session.Engine().SetBoundaryFromPoints(boundary.points);
  // The guidance screen's caption names the field by its boundary's polygon.
  if (loaded_) Settings::SetValue<std::wstring>("Stng/Guidance/Field/FieldName", name_, 0);
  auto& queue = CGUICommandHandler::Instance();
  queue.AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(113, nullptr, 1)));
  queue.AddCommand(CGUICommandPtr(new UpdateControlPanelCommand));
}

}  // namespace GuidanceCommands
