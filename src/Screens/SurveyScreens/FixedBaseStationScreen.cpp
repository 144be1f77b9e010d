/*
 * Shows the fixed base station's point data and position, and leads on to the action screen.
 * Initialization is split: DoInitialize keeps the saved state and starts a wait operation, and
 * OnFillDone fills the coordinate rows, removes the message and only then runs the base
 * initialization. Two models are in play, the fixed base's own and the code rows' one from
 * BaseShapeParamsScreen, so calls to GetModel() are qualified where the second is meant. The
 * coordinates button seeds another model and receives the chosen position through a handler.
 */
#include "Screens/SurveyScreens/FixedBaseStationScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Window/CKP4Window.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/RefStationPositionModel.h"

namespace {

Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Fixed Base Station"));
}

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

const bool registered = RegisterScreen(FixedBaseStationScreen::kScreenId, L"Fixed Base Station", &CreateScreen<FixedBaseStationScreen>, 8, 0);

}  // namespace

FixedBaseStationScreen::FixedBaseStationScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::FixedBaseStationModel, BaseShapeParamsScreen>(args) {
  // The code model is loaded before the controls are built, because the code button below takes
  // its setting from the record of survey code keys.
  LoadCodeModel();
  // "Next" goes on without looking at the position: the survey's start on the action screen
  // refuses a base without a valid one and says why.
  bottomLine = BottomLineButtons::MakeBackWith(
      Text(L"Next").Text, CGUICommandPtr(new Commands::SwitchToScreen(kActionScreenId, nullptr, 1)));
  GridLayout& grid = builder->GetGrid();
  grid.SetRowGapSmall();
  AddNameLayerCommentControls(&Text);
  grid.SetRowGapSmall();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // The qualified call is needed: a plain GetModel() here gives the fixed-base model, which hides
  // the one of the code rows.
  const CodeRecord& code = BaseShapeParamsScreen::GetModel().surveyCodeKeys;
  code_ = builder->AddValueButton(Text(L"Code"), code.CodeName, kCodeScreenId);
  coordinates_ =
      builder->AddDefaultCommandButton(Text(L"Base Station Coordinates"), Handler([this] { OnBaseStationCoordinatesClicked(); }));
  grid.SetRowGapLarge();
  // This call fills rows_ with the controls that FillCoordinates later writes to, so it has to
  // come before the wait operation ends.
  SurveyScreens::AddPositionRows(*builder, layout, &Text, layout.GetButtonHeightHalf(), rows_);
  grid.Arrange();
}

// The base initialization is put off, not skipped: the saved state waits in savedState_ until
// OnFillDone passes it on. An override that called the base here would initialize the screen
// before its rows were filled.
void FixedBaseStationScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  savedState_ = std::move(dto);
  StartWaitOperation([this] { OnFillDone(); }, [] { ShowWaitMessage(Text(L"Filling...").Text); }, 0, {});
}

// The wait state is drawn after the screen's own content, so that it is not painted over.
bool FixedBaseStationScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

void FixedBaseStationScreen::OnActivate() {
  BaseScreenWithModel<SCREEN_MODEL::FixedBaseStationModel, BaseShapeParamsScreen>::OnActivate();
  // The code rows' base names its own model to the manager as it activates; the model this
  // screen stands for is the fixed base's, as on construction.
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SetCurrentModel(&GetModel());
}

void FixedBaseStationScreen::OnFillDone() {
  FillCoordinates();
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  CKP4BaseScreen::DoInitialize(savedState_);
}

void FixedBaseStationScreen::FillCoordinates() {
  // The cases below set different rows, so the old contents go first; otherwise a change from a
  // typed position to a calculated one would leave the earlier local coordinates standing.
  rows_.Clear();
  const SCREEN_MODEL::FixedBaseStationModel& model = GetModel();
  switch (model.positionSource) {
    case SCREEN_MODEL::FixedBaseStationModel::kFromList:
    case SCREEN_MODEL::FixedBaseStationModel::kTypedIn:
    case SCREEN_MODEL::FixedBaseStationModel::kReceiver:
      SurveyScreens::ShowBaseStationPosition(model.position, rows_);
      break;
    case SCREEN_MODEL::FixedBaseStationModel::kCalculated:
      // Averaged after the start: nothing is known yet.
      rows_.wgs.texts = {L"??\u00BA??\u2032??.?????\u2033", L"???\u00BA??\u2032??.?????\u2033", L"????.???"};
      rows_.wgs.valid = true;
      break;
    default:
      // Without a known source just the system's name is shown. The id is held in storage order
      // and must be turned back before the lookup.
      rows_.system.text = GetCoordinateSystemName(SCREEN_MODEL::Ids::FromStorageOrder(model.position.system));
      rows_.system.valid = true;
      break;
  }
  rows_.Refresh();
}

void FixedBaseStationScreen::OnBaseStationCoordinatesClicked() {
  SCREEN_MODEL::FixedBaseStationModel& base = GetModel();
  auto* position = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::RefStationPositionModel>();
  position->OnPositionEntered(base.position);
  position->SetAverageCount(base.averageCount);
  // The handler holds a reference to the fixed-base model and not to this screen, so it can run
  // after the screen is gone, but the model has to outlive it. The current position and average
  // count are copied in first, so the next screen starts from the base's present values.
  position->SetApplyHandler([&base](SCREEN_MODEL::RefStationPositionModel::BaseStationPosition& info) {
    base.SetBasePosition(info);
  });
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kBasePositionScreenId, nullptr, 1)));
}

bool FixedBaseStationScreenRegistered() { return registered; }
