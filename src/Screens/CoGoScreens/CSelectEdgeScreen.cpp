#include "Screens/CoGoScreens/CSelectEdgeScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CoGoScreens/CCoGoPolygonModel.h"

namespace {

const eC_String kContext(L"Select edge");

const bool registered = RegisterScreen(CSelectEdgeScreen::kScreenId, L"Select edge", &CreateScreen<CSelectEdgeScreen>, 8, 0);

}  // namespace

class CSelectEdgeScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(CSelectEdgeScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.SelectRow(value.ToInt()); }

 private:
  CSelectEdgeScreen& screen_;
};

CSelectEdgeScreen::CSelectEdgeScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {
  bottomLine = BottomLineRecords::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout layout = controlTemplates.GetLayout_List();
  grid.Init(layout, GetWidth(), GetHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  builder->AddCommandButton(Localization::Translate(eC_String(L"Select"), kContext),
                            CGUICommandPtr(new Commands::DelegatedCommand([this] { OnSelect(); })));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

CSelectEdgeScreen::~CSelectEdgeScreen() {
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void CSelectEdgeScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // The edges of the polygon read last, whoever read it.
  const SCREEN_MODEL::CCoGoPolygonModel& model = SCREEN_MODEL::CCoGoPolygonModel::Instance();
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(Localization::Translate(eC_String(L"Select edge"), kContext).Text);
  for (int i = 0; i < model.GetEdgeCount(); ++i) {
    const int row = rows->AddRow();
    rows->SetItem(row, 0, new CKP4ModelItemText(eC_String(model.EdgeAt(i).name)));
  }
  selectedRow_ = -1;
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
}

void CSelectEdgeScreen::OnSelect() {
  SCREEN_MODEL::CCoGoPolygonModel& model = SCREEN_MODEL::CCoGoPolygonModel::Instance();
  if (selectedRow_ >= 0 && selectedRow_ < model.GetEdgeCount()) {
    Settings::SetValue<std::wstring>("Stng/Cogo/Common/SelectedEdgeName", model.EdgeAt(selectedRow_).name, 0);
    Settings::SetValue<int>("Stng/Cogo/Common/SelectedEdge", selectedRow_, 0);
    model.SetSelectedEdge(selectedRow_);
  }
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
}
