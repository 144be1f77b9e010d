// The GSM/GPRS mappers over the real settings model with the catalogue and the device manager
// with its communication board and GSM modem on simulated hardware: the SIM holder switch
// reaches the board, the GSM receive format starts the call worker dialling and "None" stops it.
#include <gtest/gtest.h>

#include "Core/Controllers/GsmModuleHold.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "DeviceManager/Wiring/tests/SimulatedGsmDevices.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "SettingMappers/GsmMappers.h"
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
    ASSERT_TRUE(sim_.Start(L"COM_GSMMAP", Host("no-backlight")));
  }
  void TearDown() override {
    sim_.Stop();
    Settings::CloseSettingsModel();
    TempRootsTest::TearDown();
  }

  SettingsTest::ManualQueue queue_;
  DeviceTests::SimulatedGsmDevices sim_;
};

TEST_F(GsmMappersTest, SimHolderAndCallRole) {
  ASSERT_NE(nullptr, sim_.manager->GetComBoard());
  ASSERT_NE(nullptr, sim_.manager->GetGsmModem());
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard", L"simcard2", 1);
  queue_.RunAll();
  EXPECT_EQ(2, sim_.board->GetSim());
  EXPECT_EQ(2, sim_.manager->GetComBoard()->GetSimSlot());

  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/Number", L"555", 0);
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - CMR/CMR+", 1);
  queue_.RunAll();
  WQGsmModem* modem = sim_.manager->GetGsmModem();
  EXPECT_TRUE(modem->IsDataCallMode());
  EXPECT_TRUE(TestSupport::WaitFor([&] { return sim_.modem->CountLines("ATD555") > 0; }, 20000))
      << "the worker dials the second holder's number";
  EXPECT_EQ(BaseGSMModel::Originate, modem->GetCallRole());

  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"None", 1);
  queue_.RunAll();
  EXPECT_FALSE(modem->IsDataCallMode());
  EXPECT_EQ(BaseGSMModel::Stopped, modem->GetCallRole());
}

// The call is set up first, the receiver's corrections port follows, and only then does the
// worker start: its route must find the port as the formats ask for it.
TEST_F(GsmMappersTest, TheReceiversPortIsSetBetweenTheCallsSetUpAndItsStart) {
  WQGsmModem* modem = sim_.manager->GetGsmModem();
  ASSERT_NE(nullptr, modem);
  auto* model = dynamic_cast<GsmModemModel*>(&modem->GetModel());
  ASSERT_NE(nullptr, model);
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard1/Profile/GSM/Number", L"777", 0);
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - CMR/CMR+", 0);
  int portSetAt = 0;
  bool workerRanThen = true;
  std::wstring numberThen;
  ASSERT_TRUE(ApplyGsmFormatsToModem("test", [&] {
    ++portSetAt;
    workerRanThen = model->IsRunning();
    numberThen = model->GetDialNumber();
  }));
  EXPECT_EQ(1, portSetAt);
  EXPECT_FALSE(workerRanThen) << "the worker started before the receiver's port was set";
  EXPECT_EQ(L"777", numberThen) << "the profile is in the model before the port is set";
  EXPECT_EQ(BaseGSMModel::Originate, modem->GetCallRole());
  EXPECT_TRUE(TestSupport::WaitFor([&] { return sim_.modem->CountLines("ATD777") > 0; }, 20000));

  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"None", 0);
  ApplyGsmFormatsToModem("test", [&] { ++portSetAt; });
  EXPECT_EQ(2, portSetAt) << "a stop sets the port too";
  EXPECT_FALSE(model->IsRunning());
}

// The start-up's power mapper can come seconds after the user pressed Start on the GSM self-test:
// switched meanwhile, the phone went off under the run (slot 1 "NOT REGISTERED"). Switches that
// come during a run are kept and run in their order once it ends.
TEST_F(GsmMappersTest, PhoneSwitchesThatComeDuringASelfTestRunWaitForItsEnd) {
  using Board = ComBoardSim::ComBoardSimulator;
  Settings::SetValueTextById("Stng/Common/Power/GSM_GPRS", L"on", 1);
  queue_.RunAll();
  ASSERT_TRUE(sim_.board->IsModuleOn(Board::Phone));
  ASSERT_EQ(1, sim_.board->GetSim());
  {
    Core::GsmModuleHold run;
    Settings::SetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard", L"simcard2", 1);
    queue_.RunAll();
    Settings::SetValueTextById("Stng/Common/Power/GSM_GPRS", L"off", 1);
    queue_.RunAll();
    EXPECT_TRUE(sim_.board->IsModuleOn(Board::Phone)) << "the run keeps its phone";
    EXPECT_EQ(1, sim_.board->GetSim()) << "and its card";
  }
  // The SIM switch powers the phone on again: only the order the settings came in ends it off.
  EXPECT_EQ(2, sim_.board->GetSim());
  EXPECT_FALSE(sim_.board->IsModuleOn(Board::Phone));
  EXPECT_FALSE(sim_.modem->IsPhoneOn());

  // Without a run the switch is made at once.
  Settings::SetValueTextById("Stng/Common/Power/GSM_GPRS", L"on", 1);
  queue_.RunAll();
  EXPECT_TRUE(sim_.board->IsModuleOn(Board::Phone));
}

}  // namespace
}  // namespace SettingMappers
