#include "Screens/AntennaScreens/CKP4ExternalAntennaScreen.h"

#include <cmath>
#include <utility>
#include <vector>

#include "AntennaData/ExternalAntennaList.h"
#include "AntennaData/UserAntennas.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Text/CKP4TextControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/Bases/ExceptionMessages.h"
#include "SqliteWrapper/Database.h"
#include "Utils/Paths/PathHelpers.h"

namespace {

using namespace AntennaScreens;
using ScreenBases::Text;

const wchar_t* const kContext = L"External Antenna";
const StyleColor kUserRowColour = StyleColor::FromStyle({192, 0, 0, 255});

Localization::TranslatedText Caption(const wchar_t* text) { return Text(text, kContext); }

void AddRow(CGUITableModel& rows, const std::wstring& device, const std::wstring& manufacturer, const std::wstring& id,
            const StyleColor& colour) {
  const int row = rows.AddRow();
  auto* deviceItem = new CKP4ModelItemText(eC_String(device), colour);
  deviceItem->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(id)));
  rows.SetItem(row, 0, deviceItem);
  rows.SetItem(row, 1, new CKP4ModelItemText(eC_String(manufacturer)));
  rows.SetItem(row, 2, new CKP4ModelItemText(eC_String(id)));
}

std::vector<std::pair<std::wstring, std::wstring>> DatabaseAntennas() {
  const std::wstring path = AntennaDb::AntennaDatabasePath();
  if (!Util::FileExists(path.c_str())) return {};
  Database database(path);
  return AntennaDb::CollectDatabaseAntennas(database);
}

// The exception message names the place as it stands; it adds its own suffix.
void ShowMessage(const wchar_t* text) { ShowExceptionMessage(text); }

}  // namespace

class CKP4ExternalAntennaScreen::CSelectAntennaCommand : public Commands::ApplySettingsCommand {
 public:
  explicit CSelectAntennaCommand(CKP4ExternalAntennaScreen* screen)
      : ApplySettingsCommand(CGUICommandPtr(new Commands::BackScreenCommand)), screen_(screen) {}

  void Execute() override {
    const std::wstring id = Settings::GetValueTextById(kIdSetting);
    if (UserAntennas::IsUserAntennaId(id)) {
      UserAntenna antenna{std::wstring()};
      if (!UserAntennas::Read(id, antenna)) {
        ShowMessage(L"Can't load antenna information!");
        return;
      }
      StageUserAntenna(antenna);
    } else if (!Util::FileExists(AntennaDb::AntennaDatabasePath().c_str())) {
      // Without the database there are no measures to stage: the choice is committed as it is.
    } else if (!StageDatabaseAntenna(id)) {
      // Zero offsets of an antenna the database does not hold would reach every measurement.
      Settings::SetValue<std::wstring>(kIdSetting, screen_->shownId_, Settings::kDeferChange);
      Settings::SetValue<std::wstring>(kNameSetting, screen_->shownName_, Settings::kDeferChange);
      ShowMessageBox(Caption(L"The antenna is not in the antenna database!").Text, 0, 1);
      return;
    }
    ApplySettingsCommand::Execute();
  }

 private:
  CKP4ExternalAntennaScreen* screen_;
};

class CKP4ExternalAntennaScreen::CEditUserAntennaCommand : public Commands::SwitchToScreen {
 public:
  CEditUserAntennaCommand() : SwitchToScreen(kEditScreenId, ScreenArgsPtr(), Commands::kForward) {}
  void Do() override {
    const std::wstring id = Settings::GetValueTextById(kIdSetting);
    if (!UserAntennas::IsUserAntennaId(id)) {
      ShowMessage(L"You can edit only user defined antennas!");
      return;
    }
    Settings::SetValue<std::wstring>(kNameOriginalSetting, Settings::GetValueTextById(kNameSetting),
                                     Settings::kDeferChange);
    UserAntenna antenna{std::wstring()};
    UserAntennas::Read(id, antenna);
    StageUserAntenna(antenna);
    SwitchToScreen::Do();
  }
};

class CKP4ExternalAntennaScreen::CAddUserAntennaCommand : public Commands::SwitchToScreen {
 public:
  CAddUserAntennaCommand() : SwitchToScreen(kAddScreenId, ScreenArgsPtr(), Commands::kForward) {}
  // An empty name asks the add screen for a proposal.
  void Do() override {
    Settings::SetValue<std::wstring>(kIdSetting, L"", Settings::kDeferChange);
    Settings::SetValue<std::wstring>(kNameSetting, L"", Settings::kDeferChange);
    SwitchToScreen::Do();
  }
};

// Runs behind the question; the switch to this screen cuts the history back to it, so the
// question is left behind and the list is read again without the deleted antenna.
class CKP4ExternalAntennaScreen::CDeleteUserAntennaCommand : public Commands::SwitchToScreen {
 public:
  CDeleteUserAntennaCommand() : SwitchToScreen(kScreenId, ScreenArgsPtr(), Commands::kForward) {}
  // Only files of user antennas: a database Id names no file and deletes nothing.
  void Do() override {
    UserAntennas::Delete(Settings::GetValueTextById(kIdSetting));
    SwitchToScreen::Do();
  }
};

CKP4ExternalAntennaScreen::CKP4ExternalAntennaScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()) {
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // The translated sample name shows only until the binding fills the chosen antenna's name.
  builder->AddBoundTextControl(Caption(L"Velmar-Q7T"), kNameSetting);
  // The four buttons share the right half with their gaps: half a quarter each (95 of 800 pixels)
  // would put "Delete" 8 pixels past the screen's right edge.
  builder->PushColumnWidth((layout.GetButtonWidthHalf() - 3.0f * layout.GetHorizontalGap()) / 4.0f);
  builder->AddCommandButton(Caption(L"Select"), CGUICommandPtr(new CSelectAntennaCommand(this)));
  builder->AddCommandButton(Caption(L"Edit"), CGUICommandPtr(new CEditUserAntennaCommand));
  builder->AddCommandButton(Caption(L"Add"), CGUICommandPtr(new CAddUserAntennaCommand));
  const CGUICommandPtr question = Commands::MakeQuestionCommand(
      CGUICommandPtr(new CDeleteUserAntennaCommand), Caption(L"Delete Confirmation").Text,
      Caption(L"Do you really want to delete?").Text, Caption(L"Do Not Delete").Text, Caption(L"Delete").Text,
      true);
  builder->AddCommandButton(Caption(L"Delete"), question);
  builder->PopColumnWidth();
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  list_ = builder->AddPanel(9, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  grid.Arrange();
}

CKP4ExternalAntennaScreen::~CKP4ExternalAntennaScreen() {
  // The panel refers to the model until it dies with the screen's children.
  if (list_) list_->SetModel(nullptr);
}

void CKP4ExternalAntennaScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(eC_String(L"Device"));
  rows->AddColumn(eC_String(L"Manufacturer"));
  rows->AddColumn(eC_String(L"ID"));
  shownName_ = Settings::GetValueTextById(kNameSetting);
  shownId_ = Settings::GetValueTextById(kIdSetting);
  int selected = 0;
  std::vector<UserAntenna> users;
  UserAntennas::LoadAll(users);
  const std::wstring user = Caption(L"User").Text.ToWide();
  for (const UserAntenna& antenna : users) {
    if (antenna.Id == shownName_) selected = rows->GetNumberOfRows();
    AddRow(*rows, antenna.Name, user, antenna.Id, kUserRowColour);
  }
  for (const auto& [id, manufacturer] : DatabaseAntennas()) {
    if (id == shownName_) selected = rows->GetNumberOfRows();
    AddRow(*rows, id, manufacturer, id, StyleColor::FromStyle({0, 0, 0, 0}));
  }
  if (const ColumnModelPtr& columns = list_->GetColumnModel()) {
    // Set before the model reaches the tables, which lay out their cells then. The Id column is
    // left under two pixels: the list shows it only to the bindings.
    columns->SetColumnCount(rows->GetNumberOfColumns());
    const float width = columns->totalWidth;
    const float device = std::floor(width * 0.8f);
    const float manufacturer = std::floor(width * 0.2f);
    columns->SetColumnWidth(0, device);
    columns->SetColumnWidth(1, manufacturer);
    columns->SetColumnWidth(2, width - device - manufacturer);
  }
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
  preselected_ = selected;
  // Selected before the bindings exist: showing the screen stages nothing.
  list_->SelectRow(selected);
  list_->AttachItemToSetting(0, kNameSetting);
  list_->AttachItemToSetting(2, kIdSetting);
}

namespace {

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4ExternalAntennaScreen::kScreenId, L"External Antenna",
                   &CreateScreen<CKP4ExternalAntennaScreen>, ScreenStyles::kSettings, 0);

}  // namespace
