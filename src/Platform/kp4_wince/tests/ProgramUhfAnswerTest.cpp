// The status controller's UHF answer task as the start-up wires it: the device manager's radio is
// asked whether its port answers, and the answer lands in the system state's UHF answer flag.

#include <gtest/gtest.h>

#include <memory>

#include "Core/Controllers/CommController.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Platform/kp4_wince/ProgramCommDevices.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Time/Sleeper.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace {

class ProgramUhfAnswerTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  void TearDown() override {
    Core::SetCommDevices(nullptr);
    Settings::CloseSettingsModel();
    TempRootsTest::TearDown();
  }

  Util::CommandHandler quickTasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
  Util::ScaledSleeper sleeper_{0.01};
};

TEST_F(ProgramUhfAnswerTest, TheRadiosAnswerReachesTheSystemStateFlag) {
  WQKP4DeviceManager manager;
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  host.backlightFolder = Host("no-backlight");
  host.uhfDevices = [this](WQKP4DeviceManager& owner) {
    UhfDevice::UhfDeviceOptions options;
    // No such line: the board-driven radio is reached through the receiver, never over it.
    options.internalAddress = L"Serial:COM_UHF_ANSWER:115200";
    options.sleeper = &sleeper_;
    return UhfDevice::MakeUhfDevices(owner, options);
  };
  manager.Init(host);
  {
    AppStartup::ProgramCommDevices devices(manager);
    Core::SetCommDevices(&devices);
    const std::shared_ptr<WQUhfModem> modem = manager.GetUhfModem();
    ASSERT_NE(modem, nullptr);
    CommController controller;

    manager.GetSystemState().uhfAnswered.store(0);
    controller.SetUHFAlarm();
    EXPECT_EQ(manager.GetSystemState().uhfAnswered.load(), 1) << "a radio that carries no data is not asked";

    // Receiving: the board-driven radio has no clear-to-send line of its own to report.
    modem->SetReceiveFormat(7);
    controller.SetUHFAlarm();
    EXPECT_EQ(manager.GetSystemState().uhfAnswered.load(), 0);

    // A radio held by the analyzer is not polled: the state list it gives is empty, and that
    // list replaces what the system state held.
    manager.GetSystemState().SetUhfSignalTexts({"-80 dBm", "BER 0"});
    modem->HoldForService();
    EXPECT_TRUE(devices.ReadUhfStates().empty());
    devices.SetUhfStates(devices.ReadUhfStates());
    modem->SetIdle();
    std::vector<std::string> signal{"left over"};
    manager.GetSystemState().GetUhfRssi(signal);
    EXPECT_TRUE(signal.empty());
    Core::SetCommDevices(nullptr);
    devices.Detach();
  }
  manager.Close();
}

}  // namespace
