/*
 * Builds the selected-row display, the buttons and the list panel in the grid, then keeps the
 * panel and its rows in step. The panel works on a plain pointer to rows this object owns, so a
 * change of rows or the end of the screen has to detach the old ones before they are freed.
 * Reading behind a wait parks the saved state until the rows are there.
 */
#include "ScreenFramework/Manager/BaseListScreen.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

// Passes the panel's selection on as a row number. The using line keeps the base's other
// OnNotification overloads visible, which the override would otherwise hide.
class BaseListScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(BaseListScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.OnRowSelected(value.ToInt()); }

 private:
  BaseListScreen& screen_;
};

BaseListScreen::BaseListScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {}

BaseListScreen::~BaseListScreen() {
  if (list_) {
    // Removed first, so nothing the panel reports while it loses its model reaches a
    // half-destroyed screen.
    list_->RemoveRowObserver(selection_.get());
    // The rows go with this object, the panel later with the screen's children.
    list_->SetModel(nullptr);
  }
}

void BaseListScreen::BuildList(const ListFrame& frame, const std::function<void()>& addButtons) {
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout listLayout = ListLayout();
  if (frame.listLayout) grid.Init(listLayout, GetWidth(), GetHeight());
  // The button sizes come from the same layout as the grid: the list layout if it was set up
  // above, otherwise the screen's own.
  const StylesGen::ILayout& shape = frame.listLayout ? listLayout : layout;
  builder->PushColumnWidth(frame.selectedRowWidth);
  if (frame.buttonRowHeight) builder->PushRowHeight(shape.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(frame.buttonWidth);
  if (addButtons) addButtons();
  // Acts on the current row, so it must come before NextRow to lie between buttons and list.
  if (frame.smallGap) grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(shape.GetButtonWidthWhole());
  list_ = frame.headedPanel ? builder->AddPanel(10, true, nullptr)
                            : builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  if (frame.rowIndex) list_->AttachRowIndex(frame.rowIndex);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

void BaseListScreen::SetRows(std::unique_ptr<CGUITableModel> rows) {
  // Null becomes an empty model, because GetRows and RowText dereference rows_ without a check.
  if (!rows) rows = std::make_unique<CGUITableModel>();
  // The panel reports its first row while it takes the new rows; that report still reads the
  // rows shown before (none the first time), so showing a list chooses nothing by itself.
  if (list_) list_->SetModel(rows.get());
  // Frees the old rows, so it has to follow the panel's switch to the new ones.
  rows_ = std::move(rows);
}

std::unique_ptr<CGUITableModel> BaseListScreen::TextRows(const eC_String& header,
                                                         const std::vector<std::wstring>& texts) {
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(header);
  for (const std::wstring& text : texts) rows->SetItem(rows->AddRow(), 0, new CKP4ModelItemText(eC_String(text)));
  return rows;
}

std::wstring BaseListScreen::RowText(int row) const {
  if (row < 0 || row >= rows_->GetNumberOfRows()) return std::wstring();
  const auto* item = dynamic_cast<const CKP4ModelItemText*>(rows_->GetItem(row, 0));
  return item ? item->GetText().ToWide() : std::wstring();
}

// With no delay and no countdown, the first draw shows the message and starts the timer, whose
// next tick runs the read. The message text is made at that draw, not here.
void BaseListScreen::ReadBehindWait(CKP4BaseScreenDtoPtr dto, std::function<eC_String()> message,
                                    std::function<void()> read, bool focusList) {
  savedState_ = std::move(dto);
  StartWaitOperation([this, read = std::move(read), focusList] { ReadNow(read, focusList); },
                     [message = std::move(message)] { ShowWaitMessage(message()); }, 0, {});
}

void BaseListScreen::ReadNow(const std::function<void()>& read, bool focusList) {
  if (read) read();
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  // Named with its class to bypass a derived override, which may be the very function that started
  // this read.
  CKP4BaseScreen::DoInitialize(savedState_);
  savedState_.reset();
  if (focusList && list_) list_->RequestFocus();
}

bool BaseListScreen::DoDraw() {
  // The background is filled first; the wait step after it may show the message and moves the wait
  // on.
  const bool drawn = CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return drawn;
}
