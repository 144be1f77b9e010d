/*
 * Fills a list with the polygon model's edge names and lets one row be chosen. DoInitialize loads
 * the rows, a click on a row only notes its index in the command that select_ points to, and
 * storing is left to that command's Do. The list order is the model's order, so a row number
 * serves directly as an edge index.
 */
#include "Screens/CoGoScreens/CSelectEdgeScreen.h"

#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"

namespace {

const eC_String kContext(L"Select edge");

const bool registered = RegisterScreen(CSelectEdgeScreen::kScreenId, L"Select edge", &CreateScreen<CSelectEdgeScreen>, 8, 0);

}  // namespace

CSelectEdgeCommand::CSelectEdgeCommand()
    : Commands::SwitchToScreen(CSelectEdgeScreen::kScreenId, ScreenArgsPtr(), Commands::kForward) {}

void CSelEdgeCmd::Do() {
  SCREEN_MODEL::CCoGoPolygonModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
  // Checked against the model as it is now: with four edges, rows 0 to 3 pass, while -1 or 4
  // leaves the two settings and the model's choice as they were.
  if (selectedRow >= 0 && selectedRow < model.GetEdgeCount()) {
    Settings::SetValue<std::wstring>("Stng/Cogo/Common/SelectedEdgeName", model.EdgeAt(selectedRow).name, 0);
    Settings::SetValue<int>("Stng/Cogo/Common/SelectedEdge", selectedRow, 0);
    model.SetSelectedEdge(selectedRow);
  }
  Commands::BackScreenCommand::Do();
}

CSelectEdgeScreen::CSelectEdgeScreen(const ScreenCreateArgs& args)
    : BaseListScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // The screen's own grid and metrics; the list below the "Select" button.
  BuildList({false, layout.GetButtonWidthHalf(), layout.GetButtonWidthOneSixth()}, [this] {
    builder->AddCommandButton(Localization::Translate(eC_String(L"Select"), kContext), selectCommand_);
  });
}

void CSelectEdgeScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // The edges of the polygon read last, whoever read it.
  const SCREEN_MODEL::CCoGoPolygonModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
  std::vector<std::wstring> names;
  for (int i = 0; i < model.GetEdgeCount(); ++i) names.push_back(model.EdgeAt(i).name);
  // A row noted for an earlier list could stand for a different edge in this one.
  select_->selectedRow = -1;
  SetRows(TextRows(Localization::Translate(eC_String(L"Select edge"), kContext).Text, names));
}
