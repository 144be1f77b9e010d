/*
 * Lets the user pick the two end points of a stake line and passes the finished line on. The
 * button commands lead to ChoosePoint, which leaves a request with the points-list model and
 * switches to that list; the answer goes into the line model, not into the screen. The constructor
 * turns the stored ids back into names through PointName, which clears the model's points when one
 * cannot be read.
 */
#include "Screens/SurveyScreens/CKP4StakeLineSurveyScreen.h"

#include <cstring>

#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"

namespace {

const Localization::ContextTexts Text(L"Stake Line Survey");

bool IsZero(const GUID& id) {
  static const GUID zero{};
  return std::memcmp(&id, &zero, sizeof(GUID)) == 0;
}

SCREEN_MODEL::KP4StakeLineSurveyScreenModel& LineModel() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>();
}

const bool registered =
    RegisterScreen(CKP4StakeLineSurveyScreen::kScreenId, L"Stake Line Survey", &CreateScreen<CKP4StakeLineSurveyScreen>, 8, 0);

}  // namespace

CKP4StakeLineSurveyScreen::CKP4StakeLineSurveyScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>(args) {
  // "Next" hands the line to its receiver first, so the survey's apply step finds it there.
  bottomLine = BottomLineButtons::MakeBackWith(
      Text(L"Next").Text, CGUICommandPtr(new Commands::CommandWithHandler([] { CKP4StakeLineSurveyScreen::OnNext(); })));
  // This appends to the button made above, so it has to follow the assignment of bottomLine, which
  // would otherwise replace it.
  bottomLine.right.AddCommand(CGUICommandPtr(new Commands::SurveyCommands::SurveyApplySettings()));
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // Either lookup can clear the model, so the start is checked again once the end has been read.
  // With a readable start "A" and a deleted end, startName is "A" at first; reading the end clears
  // the points and the check below empties startName.
  std::wstring startName = GetStartPointName();
  const std::wstring endName = GetEndPointName();
  // A vanished end point forgets the start as well.
  if (IsZero(GetModel().startPointId)) startName.clear();
  start_ = builder->AddValueTextButton(Text(L"Start Point"), eC_String(startName), CGUICommandPtr(new Commands::ShowPointListCommand4StartPoint()), nullptr);
  end_ = builder->AddValueTextButton(Text(L"End Point"), eC_String(endName), CGUICommandPtr(new Commands::ShowPointListCommand4EndPoint()), nullptr);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  grid.Arrange();
}

// The callback captures just the flag and looks the line model up when the id arrives, so it does
// not depend on the screen that asked. The request is set before the switch so that it is in place
// when the list opens.
void CKP4StakeLineSurveyScreen::ChoosePoint(bool start) {
  auto* points = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  points->SetSelectionRequest(
      Text(L"Map Points").Text.ToWide(), kScreenId, Text(L"Select").Text.ToWide(),
      [start](const GUID& id) {
        if (start)
          LineModel().SetStartPoint(id);
        else
          LineModel().SetEndPoint(id);
      },
      false, false);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToPointsListCommand([] {})));
}

void Commands::ShowPointListCommand4StartPoint::Execute() { CKP4StakeLineSurveyScreen::ChoosePoint(true); }

void Commands::ShowPointListCommand4EndPoint::Execute() { CKP4StakeLineSurveyScreen::ChoosePoint(false); }

std::wstring CKP4StakeLineSurveyScreen::PointName(const GUID& id) {
  // An id that was not chosen returns here without touching the model, so a line with one point
  // picked keeps that point.
  if (IsZero(id)) return std::wstring();
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
  auto factory = MapAccess::GetMapCommandFactory();
  // The order matters: the factory is tested before it is used, and the shape is tested last
  // because a read can succeed and still leave it empty.
  if (!factory ||
      !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShape(
          _MapAnticorruptionLayer_::ToUuid(id), &shape, true, true, true)) ||
      !shape) {
    // The point was deleted or the map changed: the line is gone.
    GetModel().ClearPoints();
    return std::wstring();
  }
  return shape->Name.Value;
}

std::wstring CKP4StakeLineSurveyScreen::GetStartPointName() { return PointName(GetModel().startPointId); }

std::wstring CKP4StakeLineSurveyScreen::GetEndPointName() { return PointName(GetModel().endPointId); }

void CKP4StakeLineSurveyScreen::OnNext() { LineModel().NotifyLineChosen(); }

bool StakeLineScreenRegistered() { return registered; }
