// The power synchronisation's module states from the device manager's communication board,
// against the simulated board: the modules switched on the board are written on, the others off;
// a board that does not answer leaves the module settings as they are.

#include <gtest/gtest.h>

#include "BoardScenario.h"
#include "ComBoardSimulator.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/GsmDeviceSet.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Receiver/PowerManagementModel.h"
#include "Utils/Time/Sleeper.h"

namespace ReceiverModelsTest {
namespace {

// Runs a device manager against a named serial port, so the power synchronisation reads its module
// states through the real board device instead of scripted sources.
class PowerSourcesBoardTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  // The port name is the only thing that varies between tests: one that a simulator has opened
  // gives a board that answers, an unopened one gives silence.
  void StartManager(const std::wstring& boardPort) {
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    // The lambda copies the port name but reaches sleeper_ through this, so the fixture must
    // outlive the manager's use of the devices.
    host.gsmDevices = [this, boardPort](WQKP4DeviceManager& manager) {
      GsmDevice::GsmDeviceOptions options;
      options.boardAddress = L"Serial:" + boardPort + L":115200";
      options.modemAddress = L"Serial:COM_PWRSYNC_NONE:115200";
      options.sleeper = &sleeper_;
      return GsmDevice::MakeGsmDevices(manager, options);
    };
    manager_->Init(host);
  }
  // Also runs after a failed assertion, possibly before StartManager, hence the null check. The
  // manager is closed and released before the base fixture takes the settings down.
  void TearDown() override {
    if (manager_) manager_->Close();
    manager_.reset();
    ModelSettingsTest::TearDown();
  }

  // Declared before manager_ because the GSM devices hold its address; members are destroyed in
  // reverse order.
  Util::ScaledSleeper sleeper_{0.01};
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

const char* const kModuleSettings[] = {"Stng/Common/Power/UHF", "Stng/Common/Power/GSM_GPRS", "Stng/Common/Power/BT_WF",
                                       "Stng/Common/Power/BT", "Stng/Common/Power/WiFi"};

TEST_F(PowerSourcesBoardTest, TheBoardsModulesReachTheirSettings) {
  ComBoardSim::BoardScenario scenario;
  scenario.startHigh = true;
  ComBoardSim::ComBoardSimulator board(scenario);
  board.Open(L"COM_PWRSYNC_B");
  ASSERT_TRUE(board.Start());
  StartManager(L"COM_PWRSYNC_B");
  WQComBoard* device = manager_->GetComBoard();
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(device->SwitchModule(0, true));  // the UHF modem
  ASSERT_TRUE(device->SwitchModule(1, true));  // the phone
  ASSERT_TRUE(device->SwitchModule(4, true));  // Wi-Fi
  // The marker is neither on nor off, so a later match proves that the synchronisation wrote the
  // setting.
  for (const char* id : kModuleSettings) Write(id, L"unset");

  const std::shared_ptr<SCREEN_MODEL::IPowerStateSources> sources = SCREEN_MODEL::DeviceManagerPowerSources();
  sources->ReadModuleStatus();
  SCREEN_MODEL::IPowerStateSources::ModuleStates modules{};
  sources->ReadModuleStates(modules);
  // Entries follow the module numbers: switching 0, 1 and 4 sets exactly those, and Wi-Fi alone
  // leaves the combined BT+WiFi entry 2 false.
  EXPECT_EQ(modules, (SCREEN_MODEL::IPowerStateSources::ModuleStates{true, true, false, false, true}));

  // Built without sources, the model has to reach the running manager by itself, so StartManager
  // must come first.
  SCREEN_MODEL::PowerManagementModel model;
  model.SynchronizeState(true);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/Power/UHF"), L"on");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/Power/GSM_GPRS"), L"on");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/Power/BT"), L"off");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/Power/WiFi"), L"on");
}

TEST_F(PowerSourcesBoardTest, ABoardThatDoesNotAnswerHasItsModulesWrittenOff) {
  StartManager(L"COM_PWRSYNC_ABSENT");  // nothing on that port
  // The board object exists even with nothing on its port, so this covers a silent board, not a
  // missing device.
  ASSERT_NE(manager_->GetComBoard(), nullptr);
  for (const char* id : kModuleSettings) Write(id, L"unset");
  SCREEN_MODEL::PowerManagementModel model;
  model.SynchronizeState(true);
  // A silent board reads as all modules false, which turns each marker into off.
  for (const char* id : kModuleSettings) EXPECT_EQ(Settings::GetValueTextById(id), L"off") << id;
}

}  // namespace
}  // namespace ReceiverModelsTest
