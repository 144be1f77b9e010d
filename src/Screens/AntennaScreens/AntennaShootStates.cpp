// The states of the antenna screens that the screen gallery draws besides their first look.

#include <string>

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/AntennaScreens/CKP4AntennaScreen.h"
#include "Screens/AntennaScreens/CKP4ExternalAntennaScreen.h"
#include "Screens/AntennaScreens/CalibrateCommand.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"

namespace {

// The external antenna the add screen found, given back after its last picture.
std::wstring& KeptName() {
  static std::wstring name;
  return name;
}
std::wstring& KeptId() {
  static std::wstring id;
  return id;
}

// The add screen is opened by "Add", which empties the name so that a free one is proposed.
[[maybe_unused]] const bool addArranged = ShootStates::RegisterArrange(253, [] {
  KeptName() = Settings::GetValueTextById(AntennaScreens::kNameSetting);
  KeptId() = Settings::GetValueTextById(AntennaScreens::kIdSetting);
  Settings::SetValue<std::wstring>(AntennaScreens::kIdSetting, L"", Settings::kDeferChange);
  Settings::SetValue<std::wstring>(AntennaScreens::kNameSetting, L"", Settings::kDeferChange);
});

// The proposed name and Id reach the store when the gallery switches on (the screen manager
// commits a settings screen's changes as it is left), so dropping the transaction is not enough:
// the antenna found before is written back, or 256 after it would name the proposal.
[[maybe_unused]] const bool addLeft = ShootStates::RegisterLeave(253, [] {
  Commands::CloseSettingsTransaction(false);
  Settings::SetValue<std::wstring>(AntennaScreens::kIdSetting, KeptId(), Settings::kStoreWithoutMapping);
  Settings::SetValue<std::wstring>(AntennaScreens::kNameSetting, KeptName(), Settings::kStoreWithoutMapping);
});

// The "list" state selects a row, which stages that antenna as the external one until Select
// applies it; the gallery leaves without it, so what was staged is dropped as the screen's Back
// drops it. Left staged, the next commit of anyone's settings would choose the antenna for the
// screens after it (252 would name it).
[[maybe_unused]] const bool externalLeft = ShootStates::RegisterLeave(
    CKP4ExternalAntennaScreen::kScreenId, [] { Commands::CloseSettingsTransaction(false); });

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(CKP4AntennaScreen::kScreenId, "calibrate-enabled",
                          [](CKP4BaseScreen& screen) {
                            // A board that is up on its external input.
                            AntennaScreens::SetCalibrationFacts({[] { return true; }, [] { return 2; }});
                            screen.Refresh();
                            AntennaScreens::SetCalibrationFacts({});
                          }),
    ShootStates::Register(CKP4ExternalAntennaScreen::kScreenId, "list",
                          [](CKP4BaseScreen& screen) {
                            auto& external = dynamic_cast<CKP4ExternalAntennaScreen&>(screen);
                            external.GetList()->SelectRow(external.GetPreselectedRow());
                          }),
    // 253's first look proposes a free name (its arrangement empties it); 257 is always
    // editable and 261 always read-only: none of them has a look of its own besides.
};

}  // namespace
