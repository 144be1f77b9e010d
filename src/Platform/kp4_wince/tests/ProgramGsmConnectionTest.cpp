// The status controller's GSM step as the start-up wires it, over the device manager with its
// communication board and GSM modem on simulated hardware: a data call the formats ask for is
// started with the profile of the board's current SIM slot, once, and again after a stop.

#include <gtest/gtest.h>

#include <memory>

#include "ComBoardSimulator.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/GsmDeviceSet.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "GsmModemSimulator.h"
#include "Platform/kp4_wince/ProgramCommDevices.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/tests/Paths/TempRoots.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

class ProgramGsmConnectionTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ComBoardSim::BoardScenario scenario;
    scenario.startHigh = true;
    board_ = std::make_unique<ComBoardSim::ComBoardSimulator>(scenario);
    modem_ = std::make_unique<GsmSim::GsmModemSimulator>(GsmSim::GsmModemScenario{});
    board_->SetPhoneListener([this](bool on) { modem_->SetPhonePower(on); });
    board_->Open(L"COM_GSMSTART_B");
    modem_->Open(L"COM_GSMSTART_M");
    ASSERT_TRUE(board_->Start());
    ASSERT_TRUE(modem_->Start());
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    host.gsmDevices = [this](WQKP4DeviceManager& manager) {
      GsmDevice::GsmDeviceOptions options;
      options.boardAddress = L"Serial:COM_GSMSTART_B:115200";
      options.modemAddress = L"Serial:COM_GSMSTART_M:115200";
      options.sleeper = &sleeper_;
      return GsmDevice::MakeGsmDevices(manager, options);
    };
    manager_->Init(host);
  }
  void TearDown() override {
    manager_->Close();
    manager_.reset();
    Settings::CloseSettingsModel();
    modem_.reset();
    board_.reset();
    TempRootsTest::TearDown();
  }

  Util::ScaledSleeper sleeper_{0.01};
  Util::CommandHandler quickTasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
  std::unique_ptr<ComBoardSim::ComBoardSimulator> board_;
  std::unique_ptr<GsmSim::GsmModemSimulator> modem_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(ProgramGsmConnectionTest, TheCallOfTheFormatsStartsOnTheBoardsSlotOnceAndAgainAfterAStop) {
  AppStartup::ProgramCommDevices devices(*manager_);
  WQGsmModem* modem = manager_->GetGsmModem();
  ASSERT_NE(modem, nullptr);
  EXPECT_FALSE(devices.GsmNeedsStart()) << "no corrections over GSM";

  ASSERT_TRUE(manager_->GetComBoard()->SelectSim(2));
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard1/Profile/GSM/Number", L"111", 0);
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/Number", L"555", 0);
  modem->SetDataFormats(WQGsmModem::kNoFormat, 7);
  EXPECT_FALSE(devices.GsmNeedsStart()) << "the modem is asked only while a GSM format is set";
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - CMR/CMR+", 0);
  EXPECT_TRUE(devices.GsmNeedsStart());
  devices.StartGsmConnection();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return modem_->CountLines("ATD555") > 0; }, 20000))
      << "the worker dials the current slot's number";
  EXPECT_EQ(modem_->CountLines("ATD111"), 0);
  EXPECT_EQ(modem->GetCallRole(), BaseGSMModel::Originate);
  EXPECT_FALSE(devices.GsmNeedsStart()) << "a running call is left alone";

  EXPECT_EQ(modem->Stop(), 0) << "controlling mode 1 always stops";
  EXPECT_TRUE(devices.GsmNeedsStart()) << "stopped: the next status turn restarts it";
  devices.Detach();
  EXPECT_FALSE(devices.GsmNeedsStart());
  devices.StartGsmConnection();
}

}  // namespace
