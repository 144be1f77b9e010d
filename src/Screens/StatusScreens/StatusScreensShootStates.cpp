// The gallery states of the status pop-ups and the bar beyond their first looks.

#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "DeviceManager/SystemState.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/StatusScreens/CKP4HardwareStatusScreen.h"
#include "Screens/StatusScreens/CKP4StatusBar.h"
#include "Screens/StatusScreens/CKP4StatusBarDisplayAudioScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarGPSScreen.h"
#include "Screens/StatusScreens/CStatusBarButton.h"
#include "Screens/StatusScreens/KP4PowerStatisticScreen.h"
#include "Screens/StatusScreens/SatelliteListEpoch.h"
#include "Screens/StatusScreens/StatusBarDevices.h"

namespace {

// More satellites than the table shows at once, every system and grade among them.
constexpr int kSampleSatellites = 60;
// The power statistics' entry of the GNSS board's temperature.
constexpr int kGnssBoardTemperature = 8;

const bool satellitesState =
    ShootStates::Register(CKP4StatusBarGPSScreen::kScreenId, "satellites", [](CKP4BaseScreen& screen) {
      dynamic_cast<CKP4StatusBarGPSScreen&>(screen).UpdateSatellites(SatelliteListEpoch::MakeSample(kSampleSatellites));
    });

const bool brightnessState = ShootStates::Register(
    CKP4StatusBarDisplayAudioScreen::kScreenId, "brightness-focused", [](CKP4BaseScreen& screen) {
      if (CKP4IconSliderControl* slider = dynamic_cast<CKP4StatusBarDisplayAudioScreen&>(screen).GetBrightnessSlider())
        slider->GetRightButton()->RequestFocus();
    });

// The bar after one tick (labels and blink of what the devices report) with the focus on the
// satellites button, away from the screen's own.
const bool barState =
    ShootStates::Register(CKP4StatusBarDisplayAudioScreen::kScreenId, "bar-ticked-gnss-focused", [](CKP4BaseScreen&) {
      auto* bar = dynamic_cast<CKP4StatusBar*>(GetStatusBar());
      if (!bar) return;
      bar->Tick();
      if (CStatusBarButton* gnss = bar->GetButton(CKP4StatusBarGPSScreen::kScreenId)) gnss->RequestFocus();
    });

// The fifth group as a revision 5 board gives it, with its longest caption.
const bool boardRevisionState =
    ShootStates::Register(CKP4HardwareStatusScreen::kScreenId, "board-rev5", [](CKP4BaseScreen& screen) {
      dynamic_cast<CKP4HardwareStatusScreen&>(screen).ShowRevision(StatusGrid::BoardRevision::Rev5);
    });

// The grid is drawn once the main controller's hardware refresh has brought the board's power
// report, as a surveyor sees it a second after opening it; a board that never reports leaves it
// empty (the gallery's bound).
const bool hardwareReady = ShootStates::RegisterReady(CKP4HardwareStatusScreen::kScreenId, [](CKP4BaseScreen& screen) {
  auto* grid = dynamic_cast<CKP4HardwareStatusScreen*>(&screen);
  if (grid == nullptr) return true;
  for (const CKP4StatusGridScreen::Row& row : grid->GetRows())
    if (row.hasShown && row.item.number != StatusGrid::kHardwareOverall) return true;
  return false;
});

// The battery figures are drawn once the working GNSS board's temperature has come through the
// power statistics to the screen's refresh, as a surveyor sees it a few seconds after the start;
// a board that does not work has none to wait for, one that never reports stays at the bound.
const bool batteryReady =
    ShootStates::RegisterReady(KP4PowerStatisticScreen::kScreenId, [](CKP4BaseScreen& screen) {
      auto* battery = dynamic_cast<KP4PowerStatisticScreen*>(&screen);
      const SystemState* state = GetStatusBarDevices().GetSystemState();
      if (battery == nullptr || state == nullptr || !state->IsGnssBoardReady()) return true;
      return battery->ShowsValue(kGnssBoardTemperature);
    });

}  // namespace

bool StatusShootStatesRegistered() {
  return satellitesState && brightnessState && barState && boardRevisionState && hardwareReady &&
         batteryReady;
}
