// The status controller's GSM step as the start-up wires it, over the device manager with its
// communication board and GSM modem on simulated hardware: a data call the formats ask for is
// started with the profile of the board's current SIM slot, once, and again after a stop.

#include <gtest/gtest.h>

#include <memory>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/tests/SimulatedGsmDevices.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Platform/kp4_wince/ProgramCommDevices.h"
#include "Platform/kp4_wince/ProgramGprsModem.h"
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
    ASSERT_TRUE(sim_.Start(L"COM_GSMSTART", Host("no-backlight")));
  }
  void TearDown() override {
    sim_.Stop();
    Settings::CloseSettingsModel();
    TempRootsTest::TearDown();
  }

  Util::CommandHandler quickTasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
  DeviceTests::SimulatedGsmDevices sim_;
};

TEST_F(ProgramGsmConnectionTest, TheCallOfTheFormatsStartsOnTheBoardsSlotOnceAndAgainAfterAStop) {
  AppStartup::ProgramCommDevices devices(*sim_.manager);
  WQGsmModem* modem = sim_.manager->GetGsmModem();
  ASSERT_NE(modem, nullptr);
  EXPECT_FALSE(devices.GsmNeedsStart()) << "no corrections over GSM";

  ASSERT_TRUE(sim_.manager->GetComBoard()->SwitchSim(2));
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard1/Profile/GSM/Number", L"111", 0);
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/Number", L"555", 0);
  modem->SetDataFormats(WQGsmModem::kNoFormat, 7);
  EXPECT_FALSE(devices.GsmNeedsStart()) << "the modem is asked only while a GSM format is set";
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - CMR/CMR+", 0);
  EXPECT_TRUE(devices.GsmNeedsStart());
  devices.StartGsmConnection();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return sim_.modem->CountLines("ATD555") > 0; }, 20000))
      << "the worker dials the current slot's number";
  EXPECT_EQ(sim_.modem->CountLines("ATD111"), 0);
  EXPECT_EQ(modem->GetCallRole(), BaseGSMModel::Originate);
  EXPECT_FALSE(devices.GsmNeedsStart()) << "a running call is left alone";

  EXPECT_EQ(modem->Stop(), 0) << "controlling mode 1 always stops";
  EXPECT_TRUE(devices.GsmNeedsStart()) << "stopped: the next status turn restarts it";
  devices.Detach();
  EXPECT_FALSE(devices.GsmNeedsStart());
  devices.StartGsmConnection();
}

// The receiver's PPP profile comes from the SIM card in use, with the number in double quotes.
TEST_F(ProgramGsmConnectionTest, TheReceiversGprsProfileIsTheOneOfTheSimCardInUse) {
  const std::string card2 = "Stng/Communication/GSM_GPRS/SimCard2/Profile/GPRS/";
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/SimCard1/Profile/GPRS/APName", L"one.apn", 0);
  Settings::SetValueTextById(card2 + "APName", L"two.apn", 0);
  Settings::SetValueTextById(card2 + "Username", L"u2", 0);
  Settings::SetValueTextById(card2 + "Password", L"p2", 0);
  Settings::SetValueTextById(card2 + "PDP_ID", L"3", 0);
  Settings::SetValueTextById(card2 + "Number", L"*99#", 0);
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard", L"simcard2", 0);
  const Gprs::GprsProfile profile = AppStartup::ReadReceiverGprsProfile();
  EXPECT_EQ(profile.apn, "two.apn");
  EXPECT_EQ(profile.user, "u2");
  EXPECT_EQ(profile.password, "p2");
  EXPECT_EQ(profile.pdpId, "3");
  EXPECT_EQ(profile.dial, "\"*99#\"");
  EXPECT_EQ(profile.pap + profile.chap, "onon");
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard", L"simcard1", 0);
  EXPECT_EQ(AppStartup::ReadReceiverGprsProfile().apn, "one.apn");
  // Anything but a choice of the first card reads the second.
  Settings::SetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard", L"", 0);
  ASSERT_EQ(Settings::GetValueTextById("Stng/Communication/GSM_GPRS/UseSimCard"), L"");
  EXPECT_EQ(AppStartup::ReadReceiverGprsProfile().apn, "two.apn");
}

}  // namespace
