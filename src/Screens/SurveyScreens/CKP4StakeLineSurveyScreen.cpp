#include "Screens/SurveyScreens/CKP4StakeLineSurveyScreen.h"

#include <cstring>

#include "Commands/BasicCommand.h"
#include "Commands/CommandWithHandler.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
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

// "Next": greyed while the screen has no line; the line goes to its receiver before the
// settings are applied, so the apply step finds it there.
class NextCommand : public Commands::BasicCommand {
 public:
  explicit NextCommand(CKP4StakeLineSurveyScreen* screen) : screen_(screen) {}
  bool CanExecute() override { return screen_->WhyNoLine().empty(); }
  void Execute() override {
    screen_->OnNext();
    Commands::SurveyCommands::SurveyApplySettings(
        CGUICommandPtr(new Commands::SwitchToScreen(2, nullptr, 1)))
        .Execute();
  }

 private:
  CKP4StakeLineSurveyScreen* screen_;
};

CGUICommandPtr ChooseCommand(bool start) {
  return CGUICommandPtr(new Commands::CommandWithHandler([start] { CKP4StakeLineSurveyScreen::ChoosePoint(start); }));
}

const bool registered =
    RegisterScreen(CKP4StakeLineSurveyScreen::kScreenId, L"Stake Line Survey", &CreateScreen<CKP4StakeLineSurveyScreen>, 8, 0);

}  // namespace

CKP4StakeLineSurveyScreen::CKP4StakeLineSurveyScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::KP4StakeLineSurveyScreenModel>(args) {
  bottomLine = BottomLineRecords::MakeBackWith(Text(L"Next").Text, CGUICommandPtr(new NextCommand(this)));
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  std::wstring startName = GetStartPointName();
  const std::wstring endName = GetEndPointName();
  // A vanished end point forgets the start as well.
  if (IsZero(GetModel().startPointId)) startName.clear();
  start_ = builder->AddValueTextButton(Text(L"Start Point"), eC_String(startName), ChooseCommand(true), nullptr);
  end_ = builder->AddValueTextButton(Text(L"End Point"), eC_String(endName), ChooseCommand(false), nullptr);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  reason_ = builder->AddLabel(Localization::TranslatedText(eC_String(WhyNoLine())));
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  grid.Arrange();
}

void CKP4StakeLineSurveyScreen::ChoosePoint(bool start) {
  auto* points = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  points->SetSelectionRequest(
      Text(L"Map Points").Text.ToWide(), kScreenId, Text(L"Select").Text.ToWide(),
      [start](const GUID& id) {
        if (start)
          LineModel().SetStartPointId(id);
        else
          LineModel().SetEndPointId(id);
      },
      false, false);
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kPointsListScreenId, nullptr, 1)));
}

std::wstring CKP4StakeLineSurveyScreen::PointName(const GUID& id) {
  if (IsZero(id)) return std::wstring();
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory ||
      !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShape_CurMap(
          _MapAnticorruptionLayer_::ToUuid(id), &shape, true, true, true)) ||
      !shape) {
    // The point was deleted or the map changed: the line is gone.
    GetModel().SetStartPointId(GUID{});
    GetModel().SetEndPointId(GUID{});
    return std::wstring();
  }
  return shape->Name.Value;
}

std::wstring CKP4StakeLineSurveyScreen::GetStartPointName() { return PointName(GetModel().startPointId); }

std::wstring CKP4StakeLineSurveyScreen::GetEndPointName() { return PointName(GetModel().endPointId); }

std::wstring CKP4StakeLineSurveyScreen::WhyNoLine() const {
  const SCREEN_MODEL::KP4StakeLineSurveyScreenModel& model = GetModel();
  if (IsZero(model.startPointId) || IsZero(model.endPointId))
    return Text(L"Choose the start point and the end point of the line").Text.ToWide();
  if (std::memcmp(&model.startPointId, &model.endPointId, sizeof(GUID)) == 0)
    return Text(L"The start point and the end point must differ").Text.ToWide();
  return std::wstring();
}

void CKP4StakeLineSurveyScreen::OnNext() { GetModel().RunLineHandler(); }

bool StakeLineScreenRegistered() { return registered; }
