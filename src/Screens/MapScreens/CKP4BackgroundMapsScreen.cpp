/*
 * Offers the background maps found on the device in a table and stores the one picked. The
 * constructor fills the table from ListChoices(), and an observer on the panel copies the picked
 * row's value into selected_. The apply command, shared by the "Select" button and the right
 * button of the bottom line, hands that value to ApplyChoice() and then applies the settings and
 * goes back. Nothing is written until that command runs.
 */
#include "Screens/MapScreens/CKP4BackgroundMapsScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "MapControl/MapData/BackgroundMaps.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace {

const Localization::ContextTexts Text(L"Background Maps");

const bool registered = RegisterScreen(CKP4BackgroundMapsScreen::kScreenId, L"Background Maps", &CreateScreen<CKP4BackgroundMapsScreen>, 8, 0);

}  // namespace

CKP4BackgroundMapsScreen::CKP4BackgroundMapsScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()) {
  // The handler captures the screen and reads selected_ when it runs, not when it is made, so it
  // uses the latest pick. The settings are written first, because the command that follows applies
  // them and leaves the screen.
  apply_ = CGUICommandPtr(new Commands::CommandWithHandler([this] {
    ApplyChoice(selected_);
    // At once: the screen is let go only after the switch has ended.
    const CGUICommandPtr apply(new Commands::ApplySettingsCommand(CGUICommandPtr(new Commands::BackScreenCommand())));
    apply->Do();
  }));
  bottomLine = BottomLineButtons::MakeCancelApply();
  bottomLine.right.command = apply_;

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddCommandButton(Text(L"Select"), apply_, nullptr);
  builder->PopColumnWidth();
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  builder->AddMenuButton(Text(L"Delete"), 0);
  builder->PopColumnWidth();
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  CKP4PanelControl* panel = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  panel->SetNavigator(GetPanelNavigator());
  panel->AttachSelectedRowView(selectedRow);
  // The observer is given the address of the member, so selected_ has to stay in place for as long
  // as the panel can report a selection.
  AddModelItemValueObserver<std::wstring>(*panel, &selected_);
  builder->PopColumnWidth();

  choices_ = ListChoices();
  rows_->AddColumn(eC_String());
  for (const std::wstring& choice : choices_) {
    const int row = rows_->AddRow();
    auto* item = new CKP4ModelItemText(eC_String(choice));
    // The row carries its choice as data besides showing it, which gives the observer the very
    // string that ApplyChoice() compares and stores.
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(choice)));
    rows_->SetItem(row, 0, item);
  }
  // The panel receives a plain pointer and rows_ keeps the ownership, so the model must not be
  // replaced while the panel uses it.
  panel->SetModel(rows_.get());
  grid.Arrange();
}

// Defined here because the header only declares CGUITableModel, and the unique_ptr needs the
// complete type to delete it.
CKP4BackgroundMapsScreen::~CKP4BackgroundMapsScreen() = default;

// A file "a.sqlitedb" present in both places is listed twice, once bare and once with the card's
// folder, so the two stay distinct choices.
std::vector<std::wstring> CKP4BackgroundMapsScreen::ListChoices() {
  std::vector<std::wstring> choices{MapControl::NoBackgroundMapText()};
  for (const std::wstring& file : MapControl::ListBackgroundMapsIn({MapControl::GetBackgroundMapsFolder()}))
    choices.push_back(file);
  // The card's files with their folder: the map screen opens a bare name from the program's side.
  if (Util::IsStorageDevicePresent()) {
    const std::wstring card = GetStorageResourceFolder(kMediaBackgroundMaps);
    for (const std::wstring& file : MapControl::ListBackgroundMapsIn({card}))
      choices.push_back(Util::CombinePath(card, file));
  }
  return choices;
}

void CKP4BackgroundMapsScreen::ApplyChoice(const std::wstring& chosen) {
  // Nothing chosen writes an empty name marked visible: the map opens no background for it.
  const bool none = chosen == MapControl::NoBackgroundMapText();
  // The text is stored as it stands, even for "None"; there the visibility flag, written as false,
  // is what turns the background off. A file name is stored with the flag set to true.
  Settings::SetValue<std::wstring>(kFileSetting, chosen, Settings::kStoreAndMap);
  Settings::SetValue<bool>(kVisibleSetting, !none, Settings::kStoreAndMap);
}
