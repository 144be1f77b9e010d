#include "MapControl/Controller/CMCSViewMap.h"

#include "Commands/SwitchToScreen.h"
#include "MapControl/Controller/DrawPolySetting.h"

namespace MapControl {

void CMCSViewMap::SetParcelNameSource(DrawPolySetting::ParcelNameSource source) { parcelName_ = std::move(source); }

bool CMCSViewMap::BeginDrawPoly(unsigned kind) {
  if (kind > 1) return false;
  auto setting = std::make_shared<DrawPolySetting>(parcelName_);
  Context().action = HoldSurveyAction(Services().createSurveyAction(kParcelAction, setting));
  // A shape counts as an open polyline until it is closed.
  Context().action->SetType(kPolylineAction);
  Context().action->Start(GUID{});
  RaiseEvent(TEvent(kDrawPolyEvent));
  return true;
}

eC_String CMCSViewMap::GetCaption() {
  std::wstring* kept = Services().keptMapName ? Services().keptMapName() : nullptr;
  if (kept == nullptr) kept = &mapName_;
  std::wstring name;
  if (Services().readCurrentMapName && Services().readCurrentMapName(name)) *kept = name;
  return eC_String(*kept);
}

CGUICommandPtr CMCSViewMap::GetMainCommand() {
  SmartPtr::SharedPtr<Commands::SwitchToScreenCommand> command(
      new Commands::SwitchToScreenCommand(Commands::HistoryEntry{kDrawMenuScreenId, nullptr}, Commands::kForward));
  command->SetImage(kMapDrawImageId);
  return CGUICommandPtr(command);
}

CGUICommandPtr CMCSViewMap::GetObjectTapCommand() {
  return CGUICommandPtr(new Commands::SwitchToScreen(kEditPointScreenId, nullptr, Commands::kForward));
}

GUID CMCSViewMap::AddPoint(const CoordPoint& coordinate) {
  std::shared_ptr<SURVEY::ISurveySetting> setting;
  if (Services().makeAddPointSetting) setting = Services().makeAddPointSetting();
  // Without the add-point screen's values the point still gets the survey layer and its system.
  if (!setting) setting = std::make_shared<DrawPolySetting>([] { return std::wstring(); });
  std::shared_ptr<SURVEY::ISurveyAction> action = Services().createSurveyAction(kPointAction, setting);
  const GUID id = Services().newObjectId();
  action->Start(id);
  action->AddCoordinate(coordinate, kMapPositionKind);
  action->Stop();
  // The point action logs a refused store and goes on; the caller must not select a point that
  // is not there.
  if (action->GetStoredCount() < 1) return GUID{};
  return id;
}

}  // namespace MapControl
