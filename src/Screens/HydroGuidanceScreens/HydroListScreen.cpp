/*
 * Builds a screen with a selected-row view, a row of buttons and a list that is filled behind a
 * wait message. The constructor lays out the top row, AddRowButton adds to it, and FinishLayout
 * places the list below; this must be done before FillList runs, because ShowRows uses the list
 * without a check. DoInitialize starts the wait operation that calls FillList, which takes its
 * rows from ListRows. Rows and picked index live in a shared record that can outlast the screen.
 */
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace HydroGuidanceScreens {

namespace {

// A list screen is worked through the bottom line's panel navigator and by touch: neither the
// screen nor any control on it takes the focus.
void MakeUnfocussable(CGUIObject& object) {
  // The flag is set on the object itself and then on its children at every depth, since a
  // composite does not stop the walk.
  object.SetFocussable(false);
  if (auto* composite = dynamic_cast<CGUICompositeObject*>(&object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i)
      if (CGUIObject* child = composite->GetChild(i)) MakeUnfocussable(*child);
}

}  // namespace

HydroListScreen::HydroListScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                 const wchar_t* waitText, const wchar_t* header, int initialPick)
    : CKP4BaseScreen(args),
      life_(std::make_shared<ListLife>()),
      context_(context),
      waitText_(waitText),
      header_(header) {
  // Set before any list exists; FillList can put this value back after the panel has marked a row.
  life_->picked = initialPick;
  bottomLine = BottomLineButtons::MakeBackApply();
  // Sized by the screen style's layout metrics, as every screen of the vessel guidance.
  builder->GetGrid().Init(layout, GetWidth(), GetHeight());
  // The half width is for the selected-row view; the one-sixth width pushed after it is for the
  // buttons that AddRowButton places beside it.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  rowView_ = builder->AddSelectedRowTable();
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
}

// Commands may still hold the record after this, so it is flagged, not emptied; a Guarded command
// that shares it then does nothing.
HydroListScreen::~HydroListScreen() { life_->alive = false; }

CKP4ButtonControl* HydroListScreen::AddRowButton(const wchar_t* caption, const CGUICommandPtr& command) {
  CKP4ButtonControl* button =
      builder->AddCommandButton(Localization::Translate(eC_String(caption), eC_String(context_)), command);
  buttons_.push_back(button);
  return button;
}

// Closes the button row, so buttons belong before this call. With a null pickedIndex the list
// writes to the shared record; otherwise it is given the caller's pointer, which must stay valid
// while the list uses it.
void HydroListScreen::FinishLayout(int* pickedIndex) {
  GridLayout& grid = builder->GetGrid();
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(rowView_);
  list_->AttachRowIndex(pickedIndex ? pickedIndex : &life_->picked);
  grid.Arrange();
}

void HydroListScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  saved_ = dto;
  // Runs here and not in the constructor, so that controls added since then are reached too.
  MakeUnfocussable(*this);
  // Translated up front and captured by value, so showing the message needs nothing from the
  // screen.
  const eC_String message = Localization::Translate(eC_String(waitText_), eC_String(context_)).Text;
  StartWaitOperation([this] { FillList(); }, [message] { ShowWaitMessage(message); }, 0, {});
}

bool HydroListScreen::DoDraw() {
  const bool drawn = CKP4BaseScreen::DoDraw();
  // Drawn after the base screen so that the wait state lies on top; it does not affect the
  // returned result.
  DrawWaitState();
  return drawn;
}

void HydroListScreen::FillList() {
  // The panel marks its first row as it takes the rows; where the picked index keeps its
  // initial value, it stays so until the user moves to a row.
  const int picked = life_->picked;
  ShowRows(ListRows());
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  // With an initial pick of -1, for example, the panel may set the index to 0 while taking the
  // rows, and this restores -1.
  if (KeepsInitialPick()) life_->picked = picked;
  // Comes last, so an override sees the rows in place and the final picked index.
  OnRowsListed();
}

std::vector<ListRow> HydroListScreen::TextRows(const std::vector<std::wstring>& texts) {
  std::vector<ListRow> listed;
  listed.reserve(texts.size());
  for (const std::wstring& text : texts) listed.push_back({text, text});
  return listed;
}

void HydroListScreen::ShowRows(const std::vector<ListRow>& listed) {
  CGUITableModel& rows = life_->rows;
  rows.RemoveAllRows();
  // Removing the rows leaves the column, so the header is added on the first fill only.
  if (rows.GetNumberOfColumns() == 0)
    rows.AddColumn(Localization::Translate(eC_String(header_), eC_String(context_)).Text);
  for (const ListRow& row : listed) {
    auto* item = new CKP4ModelItemText(eC_String(row.text));
    // The value travels with the item as a std::wstring; GetRowValues casts to exactly this type,
    // so the two must change together.
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(row.value)));
    rows.SetItem(rows.AddRow(), 0, item);
  }
  // The selection is read before the model is set again and restored only if that row still
  // exists: index 4 is dropped when the new list has three rows.
  const int current = list_->GetSelectedIndex();
  list_->SetModel(&rows);
  if (current >= 0 && current < rows.GetNumberOfRows()) list_->SelectRow(current);
}

// The index is stored after the list's own selection, so it ends as the given row whatever the
// list wrote, and also when there is no list yet.
void HydroListScreen::PickRow(int row) {
  if (list_) list_->SelectRow(row);
  life_->picked = row;
}

std::vector<std::wstring> HydroListScreen::GetRowValues() const {
  std::vector<std::wstring> values;
  const CGUITableModel& rows = life_->rows;
  for (int row = 0; row < rows.GetNumberOfRows(); ++row) {
    const auto* item = dynamic_cast<const CKP4ModelItem*>(rows.GetItem(row, 0));
    const auto* value = item ? dynamic_cast<const CKP4ModelItemDataValue<std::wstring>*>(item->GetData().get()) : nullptr;
    // A row without a value still adds an empty string, which keeps positions in the result equal
    // to row numbers.
    values.push_back(value ? value->GetValue() : std::wstring());
  }
  return values;
}

std::vector<std::wstring> HydroListScreen::GetRowTexts() const {
  std::vector<std::wstring> texts;
  const CGUITableModel& rows = life_->rows;
  for (int row = 0; row < rows.GetNumberOfRows(); ++row) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(row, 0));
    // As with the values, an item of another type yields an empty text and not a missing entry.
    texts.push_back(item ? item->GetText().ToWide() : std::wstring());
  }
  return texts;
}

}  // namespace HydroGuidanceScreens
