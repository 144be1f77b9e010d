#include "Screens/SettingsScreens/SettingsFilesScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Keyboard/Validations/CKP4Validations.h"
#include "Screens/SettingsScreens/SettingsScreenRegistration.h"

class SettingsFilesScreen::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(SettingsFilesScreen& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override {
    const int row = value.ToInt();
    const CGUITableModel& rows = *screen_.rows_;
    if (row < 0 || row >= rows.GetNumberOfRows()) return;
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(row, 0));
    if (item) Settings::SetValue<std::wstring>(SettingsScreens::kSelectedNameSetting, item->GetText().ToWide(), 1);
  }

 private:
  SettingsFilesScreen& screen_;
};

SettingsFilesScreen::SettingsFilesScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                         std::vector<ButtonEntry> buttons)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {
  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout layout = controlTemplates.GetLayout_List();
  grid.Init(layout, GetWidth(), GetHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  // The list layout's button width, as on the other list screens: a third of ButtonWidthHalf
  // clips "Rename" with the program's theme.
  builder->PushColumnWidth(layout.GetButtonWidthOneEighth());
  for (const ButtonEntry& entry : buttons)
    buttons_.push_back(builder->AddCommandButton(SettingsScreens::Text(entry.caption, context), entry.command));
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

SettingsFilesScreen::~SettingsFilesScreen() {
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void SettingsFilesScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // A cached screen is shown again: the list starts empty every time.
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(eC_String(L"Settings"));
  for (const std::wstring& name : SettingsScreens::SettingsFiles().List()) {
    const int row = rows->AddRow();
    rows->SetItem(row, 0, new CKP4ModelItemText(eC_String(name)));
  }
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
}

namespace SettingsScreens {

eC_String QuestionWithName(const wchar_t* question, const wchar_t* context, const std::wstring& name) {
  return eC_String(Text(question, context).Text.ToWide() + L"\n(\"" + name + L"\")");
}

void ShowFailure(const wchar_t* text, const wchar_t* context, const std::wstring& name) {
  ShowMessageBox(eC_String(Text(text, context).Text.ToWide() + L" " + name), 0, 1);
}

void PostSwitch(int screenId) {
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), Commands::kForward)));
}

CGUICommandPtr MakeNameEditorCommand(const char* settingId, const CGUICommandPtr& followUp) {
  auto* editor = new BindingCommand(settingId, 2);
  editor->SetFollowUpCommand(followUp);
  auto validation = std::make_shared<KP4Keyboard::CKP4FileExistenceValidation>();
  validation->SetFolderAndExtension(SettingsFiles().GetFolder() + L"/", L".ini");
  editor->SetKeyboardExtra(std::static_pointer_cast<KP4Keyboard::CKP4ITextValidation>(validation));
  return CGUICommandPtr(editor);
}

}  // namespace SettingsScreens
