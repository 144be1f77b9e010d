/*
 * Shows a two-column table whose texts live in cells_, with the kit model only a copy made for the
 * panel. A tick calls the subclass's Refresh, which is expected to write cells_ through SetRows or
 * SetRowsFromModel, and then ShowModel rebuilds the model from them. The setters alone change
 * nothing on the screen, so ShowModel has to follow them.
 */
#include "Screens/StatusScreens/CKP4StatusTableScreen.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

CKP4StatusTableScreen::CKP4StatusTableScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                             float parameterWidth, float valueWidth, int visibleRows)
    : CKP4StatusBarScreen(args),
      model_(std::make_unique<CGUITableModel>()),
      context_(context),
      widths_{parameterWidth, valueWidth} {
  bottomLine.SetFirstOption(true);
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  panel_ = builder->AddPanel(visibleRows, true, &controlTemplates.GetPanel().Storage());
  builder->GetGrid().Arrange();
  if (panel_) {
    panel_->SetNavigator(GetPanelNavigator());
    // A page reads down the left table, then down the right one.
    panel_->ColumnMajor = true;
  }
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
}

CKP4StatusTableScreen::~CKP4StatusTableScreen() {
  // No tick may run on a half-destroyed screen, and the panel must not keep the model.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (panel_) panel_->SetModel(nullptr);
}

void CKP4StatusTableScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4StatusBarScreen::DoInitialize(dto);
  // The check keeps a repeated initialisation from adding the two columns a second time.
  if (model_->GetNumberOfColumns() == 0) {
    model_->AddColumn(eC_String(L"Parameter"));
    model_->AddColumn(eC_String(L"Value"));
  }
  if (panel_) {
    panel_->SetModel(model_.get());
    if (const ColumnModelPtr& widths = panel_->GetColumnModel())
      for (int i = 0; i < 2; ++i) widths->SetColumnWidth(i, widths_[i]);
    // Again, so that the tables take the widths.
    panel_->SetModel(model_.get());
    panel_->SetRowsValue(true);
  }
  if (!FillsAtInitialisation()) return;
  Refresh();
  ShowModel();
}

void CKP4StatusTableScreen::DoAnimate(const eC_Value&) {
  Refresh();
  ShowModel();
}

// A row outside the table gives an empty text, and a column other than 0 reads the value.
std::wstring CKP4StatusTableScreen::GetCell(int row, int column) const {
  if (row < 0 || row >= GetRowCount()) return std::wstring();
  const auto& cell = cells_[static_cast<std::size_t>(row)];
  return (column == 0 ? cell.first : cell.second).ToWide();
}

// The model is emptied first, so model row and cell index stay equal and rows that have left
// cells_ do not linger.
void CKP4StatusTableScreen::ShowModel() {
  model_->RemoveAllRows();
  for (std::size_t row = 0; row < cells_.size(); ++row) {
    model_->AddRow();
    model_->SetItem(static_cast<int>(row), 0, new CKP4ModelItemText(cells_[row].first));
    model_->SetItem(static_cast<int>(row), 1, new CKP4ModelItemText(cells_[row].second));
  }
  if (panel_) panel_->SetModel(model_.get());
}

// An item of another type, or none, gives an empty text. The table only grows here: a model of 3
// rows over 5 cells rewrites rows 0 to 2 and keeps 3 and 4, so call ClearRows first when the table
// may shrink.
void CKP4StatusTableScreen::SetRowsFromModel(const CGUITableModel& model) {
  const auto text = [&](int row, int column) {
    auto* item = dynamic_cast<CKP4ModelItemText*>(model.GetItem(row, column));
    return item ? item->GetText() : eC_String();
  };
  if (static_cast<int>(cells_.size()) < model.GetNumberOfRows())
    cells_.resize(static_cast<std::size_t>(model.GetNumberOfRows()));
  for (int row = 0; row < model.GetNumberOfRows(); ++row)
    cells_[static_cast<std::size_t>(row)] = {text(row, 0), text(row, 1)};
}

// `first` must not be negative, as it becomes an unsigned index. With `first` 4 and 3 rows, a
// table of 5 grows to 7 and rows 4 to 6 are written; a longer table keeps its tail, and a gap
// before `first` is left as empty cells.
void CKP4StatusTableScreen::SetRows(int first, const StatusTables::Rows& rows) {
  const eC_String context(context_);
  const auto text = [&](const std::wstring& value, bool translate) {
    return translate ? Localization::Translate(eC_String(value), context).Text : eC_String(value);
  };
  const std::size_t needed = static_cast<std::size_t>(first) + rows.size();
  if (cells_.size() < needed) cells_.resize(needed);
  for (std::size_t i = 0; i < rows.size(); ++i)
    cells_[static_cast<std::size_t>(first) + i] = {text(rows[i].caption, rows[i].translateCaption),
                                                   text(rows[i].value, rows[i].translateValue)};
}
