/*
 * Shows a paged list and reports the value of the chosen row through a callback. A derived screen
 * first calls BuildList, which creates the panel, and then SetRows, which needs that panel.
 * Choices from the panel arrive through the Chooser and end in ChooseRow, as does the initial
 * choice. The screen owns both the table model and the observer that the panel is given as plain
 * pointers.
 */
#include "Screens/CoordinateSystemScreens/IconListScreen.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace {
constexpr int kVisibleRows = 10;
constexpr float kPictureWidth = 30;
}  // namespace

// Passes the panel's row notifications on to the screen. The screen owns it, so the reference
// stays valid for its whole life.
class IconListScreen::Chooser : public RowSelectionObserver {
 public:
  explicit Chooser(IconListScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.ChooseRow(value.ToInt()); }

 private:
  IconListScreen& screen_;
};

IconListScreen::IconListScreen(const ScreenCreateArgs& args, std::function<void(int)> chosen)
    : CKP4BaseScreen(args), chosen_(std::move(chosen)), chooser_(std::make_unique<Chooser>(*this)) {}

float IconListScreen::ContentWidth() const { return GetWidth() - 2 * layout.GetLeftBound(); }

void IconListScreen::BuildList(const std::function<void()>& beside, float viewWidth) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(beside ? viewWidth : ContentWidth());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  // Called before NextRow, so that the added controls land on the same grid row as the row view.
  if (beside) beside();
  grid.NextRow();
  builder->PushColumnWidth(ContentWidth());
  builder->PushRowHeight(layout.GetButtonHeight());
  panel_ = builder->AddPanel(kVisibleRows, true, &controlTemplates.GetPanel().Storage());
  panel_->SetNavigator(GetPanelNavigator());
  panel_->AttachSelectedRowView(selectedRow);
  panel_->AddRowObserver(chooser_.get());
  grid.Arrange();
}

IconListScreen::~IconListScreen() {
  // The destructor body runs before the members are destroyed, so the observer still exists while
  // it is detached. The panel is null if BuildList never ran.
  if (panel_) panel_->RemoveRowObserver(chooser_.get());
}

void IconListScreen::SetRows(std::vector<Row> rows, int first) {
  auto model = std::make_unique<CGUITableModel>();
  // The headers are not translated.
  model->AddColumn(eC_String("Picture"));
  model->AddColumn(eC_String("Name"));
  for (const Row& row : rows) {
    const int index = model->AddRow();
    auto* picture = new CKP4ModelItemImage(row.normal, row.selected, row.selected);
    picture->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<int>(row.value)));
    model->SetItem(index, 0, picture);
    model->SetItem(index, 1, new CKP4ModelItemText(eC_String(row.text)));
  }
  panel_->GetColumnModel()->SetColumnCount(2);
  panel_->GetColumnModel()->SetColumnWidth(0, kPictureWidth);
  // The panel gets the new model before the assignment below frees the old one; in the reverse
  // order it could be left pointing at a deleted model.
  panel_->SetModel(model.get());
  model_ = std::move(model);
  // Must be set before the choice below, since ChooseRow looks the value up here.
  shown_ = std::move(rows);
  if (first < 0 || first >= static_cast<int>(shown_.size())) first = 0;
  // Shows the page that holds the row: 23 gives 23 - 3 = 20 with ten rows a page.
  panel_->ShowRow(first - first % kVisibleRows);
  if (!shown_.empty()) {
    panel_->SelectRow(first);
    ChooseRow(first);
  }
}

void IconListScreen::ChooseRow(int row) {
  // Reports the row's value, not its index; a row outside the list is ignored.
  if (row >= 0 && row < static_cast<int>(shown_.size())) chosen_(shown_[static_cast<std::size_t>(row)].value);
}
