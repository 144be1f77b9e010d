// The states of the antenna screens that the screen gallery draws besides their first look.

#include "Controls/Panels/CKP4PanelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/AntennaScreens/CKP4AntennaScreen.h"
#include "Screens/AntennaScreens/CKP4ExternalAntennaScreen.h"
#include "Screens/AntennaScreens/CalibrateCommand.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"

namespace {

// The add screen is opened by "Add", which empties the name so that a free one is proposed.
[[maybe_unused]] const bool addArranged = ShootStates::RegisterArrange(253, [] {
  Settings::SetValue<std::wstring>(AntennaScreens::kIdSetting, L"", Settings::kDeferChange);
  Settings::SetValue<std::wstring>(AntennaScreens::kNameSetting, L"", Settings::kDeferChange);
});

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
