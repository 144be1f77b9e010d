// The GSM/GPRS mappers over the real settings model with the catalogue and the device manager
// with its communication board and GSM modem on simulated hardware: the SIM holder switch
// reaches the board, the GSM receive format starts the call worker dialling and "None" stops it.
#include <gtest/gtest.h>

#include "ComBoardSimulator.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "DeviceManager/Wiring/GsmDeviceSet.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "GsmModemSimulator.h"
#include "ModelTestKit.h"
#include "Paths/TempRoots.h"
#include "Quillet/Quillet.h"
#include "SettingMappers/MapperSupport.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/tests/Support/WaitFor.h"

namespace SettingMappers {
namespace {

class GsmMappersTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    ResetLogOnce();
    Settings::SetupSettingsModel(
        &queue_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, &RegisterSettingMappers);
    ComBoardSim::BoardScenario scenario;
    scenario.startHigh = true;
    board_ = std::make_unique<ComBoardSim::ComBoardSimulator>(scenario);
    modem_ = std::make_unique<GsmSim::GsmModemSimulator>(GsmSim::GsmModemScenario{});
    board_->SetPhoneListener([this](bool on) { modem_->SetPhonePower(on); });
    board_->Open(L"COM_GSMMAP_B");
    modem_->Open(L"COM_GSMMAP_M");
    ASSERT_TRUE(board_->Start());
    ASSERT_TRUE(modem_->Start());
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    host.gsmDevices = [this](WQKP4DeviceManager& manager) {
      GsmDevice::GsmDeviceOptions options;
      options.boardAddress = L"Serial:COM_GSMMAP_B:115200";
      options.modemAddress = L"Serial:COM_GSMMAP_M:115200";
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
  SettingsTest::ManualQueue queue_;
  std::unique_ptr<ComBoardSim::ComBoardSimulator> board_;
  std::unique_ptr<GsmSim::GsmModemSimulator> modem_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(GsmMappersTest, SimHolderAndCallRole) {
  ASSERT_NE(nullptr, manager_->GetComBoard());
  ASSERT_NE(nullptr, manager_->GetGsmModem());
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard", L"simcard2", 1);
  queue_.RunAll();
  EXPECT_EQ(2, board_->GetSim());
  EXPECT_EQ(2, manager_->GetComBoard()->GetSimSlot());

  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/Number", L"555", 0);
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - CMR/CMR+", 1);
  queue_.RunAll();
  WQGsmModem* modem = manager_->GetGsmModem();
  EXPECT_TRUE(modem->IsDataCallMode());
  EXPECT_TRUE(TestSupport::WaitFor([&] { return modem_->CountLines("ATD555") > 0; }, 20000))
      << "the worker dials the second holder's number";
  EXPECT_EQ(BaseGSMModel::Originate, modem->GetCallRole());

  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"None", 1);
  queue_.RunAll();
  EXPECT_FALSE(modem->IsDataCallMode());
  EXPECT_EQ(BaseGSMModel::Stopped, modem->GetCallRole());
}

}  // namespace
}  // namespace SettingMappers
