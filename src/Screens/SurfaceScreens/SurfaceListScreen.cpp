#include "Screens/SurfaceScreens/SurfaceListScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

SurfaceListScreen::SurfaceListScreen(const ScreenCreateArgs& args, const Localization::TranslatedText& caption,
                                     ButtonWidth width, std::function<void(int)> onPress)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()) {
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout list = controlTemplates.GetLayout_List();
  grid.Init(list, GetWidth(), GetHeight());
  builder->PushColumnWidth(list.GetButtonWidthHalf());
  builder->PushRowHeight(list.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(width == kQuarter ? list.GetButtonWidthQuarter() : list.GetButtonWidthOneEighth());
  button_ = builder->AddCommandButton(caption, CGUICommandPtr(new Commands::CommandWithHandler([this, onPress] {
                                        const int row = GetSelectedRow();
                                        if (row >= 0) onPress(row);
                                      })));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(list.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  grid.Arrange();
}

int SurfaceListScreen::GetSelectedRow() const {
  const int row = list_ ? list_->GetSelectedIndex() : -1;
  return row >= 0 && row < rows_->GetNumberOfRows() ? row : -1;
}

void SurfaceListScreen::BeginRows(const eC_String& header) {
  pending_ = std::make_unique<CGUITableModel>();
  pending_->AddColumn(header);
}

void SurfaceListScreen::AddRow(const eC_String& text) {
  const int row = pending_->AddRow();
  pending_->SetItem(row, 0, new CKP4ModelItemText(text));
}

void SurfaceListScreen::EndRows() {
  if (!pending_) return;
  list_->SetModel(pending_.get());
  rows_ = std::move(pending_);
}
