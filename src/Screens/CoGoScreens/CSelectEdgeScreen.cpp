#include "Screens/CoGoScreens/CSelectEdgeScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"

namespace {

const eC_String kContext(L"Select edge");

const bool registered = RegisterScreen(CSelectEdgeScreen::kScreenId, L"Select edge", &CreateScreen<CSelectEdgeScreen>, 8, 0);

}  // namespace

CSelectEdgeScreen::CSelectEdgeScreen(const ScreenCreateArgs& args)
    : BaseListScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  const StylesGen::ILayout listLayout = ListLayout();
  BuildList({true, listLayout.GetButtonWidthHalf(), listLayout.GetButtonWidthOneSixth()}, [this] {
    builder->AddCommandButton(Localization::Translate(eC_String(L"Select"), kContext),
                              CGUICommandPtr(new Commands::DelegatedCommand([this] { OnSelect(); })));
  });
}

void CSelectEdgeScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // The edges of the polygon read last, whoever read it.
  const SCREEN_MODEL::CCoGoPolygonModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
  std::vector<std::wstring> names;
  for (int i = 0; i < model.GetEdgeCount(); ++i) names.push_back(model.EdgeAt(i).name);
  selectedRow_ = -1;
  SetRows(TextRows(Localization::Translate(eC_String(L"Select edge"), kContext).Text, names));
}

void CSelectEdgeScreen::OnSelect() {
  SCREEN_MODEL::CCoGoPolygonModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
  if (selectedRow_ >= 0 && selectedRow_ < model.GetEdgeCount()) {
    Settings::SetValue<std::wstring>("Stng/Cogo/Common/SelectedEdgeName", model.EdgeAt(selectedRow_).name, 0);
    Settings::SetValue<int>("Stng/Cogo/Common/SelectedEdge", selectedRow_, 0);
    model.SetSelectedEdge(selectedRow_);
  }
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
}
