/*
 * Fills a one-column table with the values of one attribute and puts three command buttons above
 * it. Each table row carries its value as item data, and the observer added to the list is given
 * selected_ to hold the value of the chosen row. "Select" and "Delete" pass selected_ to the
 * model, while "New" edits the setting named by the model's valueKey without using the list. The
 * constructor reads valueKey and the values at once, so the model must be set up before the screen
 * is created.
 */
#include "Screens/SurveyScreens/AttrValueListScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Values/CGUIObserver.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace {

const Localization::ContextTexts Text(L"Attributes Values");

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

// The shown text and the carried value are separate because the first row shows a placeholder text
// but must yield an empty string when chosen.
void AddValueRow(CGUITableModel& rows, const std::wstring& shown, const std::wstring& value) {
  const int row = rows.AddRow();
  auto* item = new CKP4ModelItemText(eC_String(shown));
  item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(value)));
  rows.SetItem(row, 0, item);
}

class EnableOnRow : public CGUIObserver {
 public:
  explicit EnableOnRow(CKP4ButtonControl* button) : button_(button) {}
  using CGUIObserver::OnNotification;
  void OnNotification(const CGUIValue& value, CGUIObject*) override {
    if (button_) button_->SetGrayedOut(value.ToInt() == 0);
  }

 private:
  CKP4ButtonControl* button_;
};

// Registration happens while this constant is initialised, before any screen can be asked for by
// id.
const bool registered =
    RegisterScreen(AttrValueListScreen::kScreenId, L"Attributes Values", &CreateScreen<AttrValueListScreen>, 8, 0);

}  // namespace

AttrValueListScreen::AttrValueListScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::CodeAttrModel>(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddCommandButton(Text(L"Select"), Handler([this] { SelectValue(); }));
  auto* typed = new BindingCommand();
  typed->SetSettingId(GetModel().valueKey);
  // Once the typed value is confirmed, the list has done its work: back to the opener.
  typed->SetFollowUpCommand(CGUICommandPtr(new Commands::DoubleBackScreenCommand()));
  new_ = builder->AddCommandButton(Text(L"New"), CGUICommandPtr(typed));
  delete_ = builder->AddCommandButton(Text(L"Delete"), Handler([this] { DeleteValue(); }));
  grid.SetRowGapSmall();
  grid.NextRow();
  // The list spans the screen less the left bound on both sides: a width of 240 with a bound of 5
  // gives 230.
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  AddModelItemValueObserver<std::wstring>(*list_, &selected_);
  // Both observers are attached before the first SelectRow, so what that selection reports can
  // already reach selected_ and the "Delete" button.
  deleteEnabler_ = std::make_unique<EnableOnRow>(delete_);
  list_->AddRowObserver(deleteEnabler_.get());
  rows_ = std::make_unique<CGUITableModel>();
  rows_->AddColumn(Text(L"Column").Text);
  // The empty value must be added first: EnableOnRow and DeleteValue both take row 0 for it.
  AddValueRow(*rows_, GetModel().GetEmptyValueText(), std::wstring());
  for (const std::wstring& value : GetModel().GetValues()) AddValueRow(*rows_, value, value);
  list_->SetModel(rows_.get());
  list_->ShowRow(0);
  list_->SelectRow(0);
  grid.Arrange();
}

AttrValueListScreen::~AttrValueListScreen() {
  // The list was given a raw pointer, so the observer is taken off here, while the unique_ptr
  // still owns it; members are destroyed only after this body.
  if (list_ && deleteEnabler_) list_->RemoveRowObserver(deleteEnabler_.get());
}

void AttrValueListScreen::SelectValue() {
  GetModel().StoreValue(selected_);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
}

void AttrValueListScreen::DeleteValue() {
  // The model gets selected_ before the table changes, because selecting another row below can
  // replace it.
  GetModel().DeleteValue(selected_);
  const int row = list_->GetSelectedIndex();
  // Row 0 stays in the table whatever happens, and a negative index means there is no row to
  // remove. With four rows, removing row 3 selects row 2, and removing row 1 selects the empty row
  // 0.
  if (row <= 0 || row >= rows_->GetNumberOfRows()) return;
  rows_->RemoveRows(row);
  list_->SelectRow(row - 1);
  list_->SetModel(rows_.get());
}

bool AttrValueListScreenRegistered() { return registered; }
