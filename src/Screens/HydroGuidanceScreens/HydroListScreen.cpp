#include "Screens/HydroGuidanceScreens/HydroListScreen.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

class HydroListScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(HydroListScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.SelectRow(value.ToInt()); }

 private:
  HydroListScreen& screen_;
};

HydroListScreen::HydroListScreen(const ScreenCreateArgs& args, const wchar_t* context, std::vector<Button> buttons)
    : CKP4BaseScreen(args), context_(context), rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {
  bottomLine = BottomLineRecords::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  grid.Init(listLayout, GetWidth(), GetHeight());
  builder->PushColumnWidth(listLayout.GetButtonWidthHalf());
  builder->PushRowHeight(listLayout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(listLayout.GetButtonWidthOneSixth());
  for (const Button& button : buttons)
    builder->AddCommandButton(Localization::Translate(eC_String(button.caption), eC_String(context_)), button.command);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(listLayout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

HydroListScreen::~HydroListScreen() {
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void HydroListScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  savedState_ = std::move(dto);
  StartWaitOperation(
      [this] {
        FillList();
        if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
        CKP4BaseScreen::DoInitialize(savedState_);
      },
      [this] { ShowWaitMessage(Localization::Translate(eC_String(L"Listing files..."), eC_String(context_)).Text); }, 0,
      {});
}

bool HydroListScreen::DoDraw() {
  CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return true;
}

void HydroListScreen::FillList() {
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(Localization::Translate(eC_String(ColumnTitle()), eC_String(context_)).Text);
  int preselected = -1;
  for (const std::wstring& entry : ListEntries(preselected)) {
    const int row = rows->AddRow();
    rows->SetItem(row, 0, new CKP4ModelItemText(eC_String(entry)));
  }
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
  if (preselected >= 0 && preselected < rows_->GetNumberOfRows()) {
    list_->SelectRow(preselected);
    OnRowSelected(preselected);
  } else {
    OnRowSelected(rows_->GetNumberOfRows() > 0 ? 0 : -1);
  }
}

void HydroListScreen::SelectRow(int row) {
  if (row < 0 || row >= rows_->GetNumberOfRows()) return;
  OnRowSelected(row);
}
