/*
 * Builds the base position screen and fills its coordinate rows in a delayed step. Opening the
 * screen starts a wait operation, whose end reads the rows, closes the wait message, runs the base
 * initialisation and reports any error the model holds. The two radio commands prepare a target
 * screen's model, then queue the switch to it. Their picks come back through callbacks into the
 * program-wide position model, which the rows are read from.
 */
#include "Screens/SurveyScreens/RefStationPositionScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"

namespace {

// The trailing slash matters: the constructor appends the choice's name, so "FromList" gives the
// id ".../PositionFrom/FromList".
constexpr const char* kSource = "Stng/Survey/Actions/FixedBaseStation/PositionFrom/";

Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Base Position"));
}

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

// The callbacks of the static methods reach the model through this function instead of a captured
// screen, so they don't depend on this screen still existing when a pick arrives.
SCREEN_MODEL::RefStationPositionModel& PositionModel() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::RefStationPositionModel>();
}

const bool registered =
    RegisterScreen(RefStationPositionScreen::kScreenId, L"Base Position", &CreateScreen<RefStationPositionScreen>, 8, 0);

}  // namespace

RefStationPositionScreen::RefStationPositionScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::RefStationPositionModel>(args) {
  bottomLine = BottomLineButtons::MakeCancelApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  CAbstractRadioButtonGroup* group = builder->BeginRadioGroup();
  const std::string source = kSource;
  builder->AddAdvancedRadioCommandButton(Text(L"Select From List"), group, source + "FromList",
                                         Handler(&RefStationPositionScreen::SelectFromList));
  grid.NextRow();
  builder->AddAdvancedRadioCommandButton(Text(L"Enter Position"), group, source + "TypeIN",
                                         Handler(&RefStationPositionScreen::EnterPosition));
  grid.NextRow();
  builder->AddAdvancedRadioButton(Text(L"Calculate Position for"), group, source + "Calculate",
                                  "Stng/Survey/BasePosition/CalculatedPosition/AverageCount");
  builder->PopColumnWidth();
  // The rows get their texts from the same Text function as the buttons, so they are translated in
  // the "Base Position" context as well. They stay blank until OnReadDone fills them.
  SurveyScreens::AddPositionRows(*builder, layout, &Text, layout.GetButtonHeight(), rows_);
  grid.Arrange();
}

void RefStationPositionScreen::SelectFromList() {
  auto* points = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  // The request is in the list's model before the switch is queued, so the list finds its title,
  // button text and callback when it opens.
  points->SetSelectionRequest(Text(L"Select Base Position").Text.ToWide(), kScreenId, Text(L"Select").Text.ToWide(),
                              [](const GUID& id) { PositionModel().SetPositionFromList(id); }, true, false);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToPointsListCommand([] {})));
}

void RefStationPositionScreen::EnterPosition() {
  auto* entered = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  entered->SetApplyHandler(
      [](const SCREEN_MODEL::EnteredPosition& position) { PositionModel().OnPositionEntered(position); });
  // The raw pointer is kept so that the callback can be set before the command is wrapped and
  // queued. The callback reads the current position when it runs, not when the button is tapped.
  auto* command = new Commands::SwitchToScreen(kEnterPositionScreenId, nullptr, 1);
  // A position with a NaN coordinate presets no coordinate but still names its system.
  command->SetPreSwitchCallback([](ScreenArgs*) {
    SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>()->SetPosition(PositionModel().GetInfo().position);
  });
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
}

void RefStationPositionScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The base class is not initialised here: the DTO is kept until OnReadDone passes it on, after
  // the rows have been read.
  savedState_ = std::move(dto);
  StartWaitOperation([this] { OnReadDone(); }, [] { ShowWaitMessage(Text(L"Reading info...").Text); }, 0, {});
}

bool RefStationPositionScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

// The order matters. RefreshPositionRows looks at the model's error text to decide whether to show
// a position, so the text may be cleared only after it. The wait message is closed before the
// error box opens, and clearing the text afterwards keeps the same error from being shown at the
// next opening.
void RefStationPositionScreen::OnReadDone() {
  RefreshPositionRows();
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  CKP4BaseScreen::DoInitialize(savedState_);
  SCREEN_MODEL::RefStationPositionModel& model = GetModel();
  if (!model.GetErrorText().empty()) {
    ShowMessageBox(eC_String(model.GetErrorText(), eC_String::Utf8), 0, 1);
    model.ClearErrorText();
  }
}

// Clearing first removes the former position. For a source other than 1 or 2, or while the model
// holds an error text, nothing is filled in, and the refresh then shows the rows empty.
void RefStationPositionScreen::RefreshPositionRows() {
  rows_.Clear();
  const SCREEN_MODEL::RefStationPositionModel& model = GetModel();
  const int source = SCREEN_MODEL::RefStationPositionModel::ReadPositionSource();
  if ((source == 1 || source == 2) && model.GetErrorText().empty())
    SurveyScreens::ShowBaseStationPosition(model.GetInfo().position, rows_);
  rows_.Refresh();
}

bool RefStationPositionScreenRegistered() { return registered; }
