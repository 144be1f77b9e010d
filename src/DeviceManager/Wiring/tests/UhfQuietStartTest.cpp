// The UHF wiring works without log lines of its own: the start-up learns the internal module's
// type quietly, and the settings applied while there is no modem are dropped quietly.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeviceManager/Wiring/CurrentUhfModem.h"
#include "Generic/LogCapture.h"
#include "SimulatedUhfManager.h"

namespace UhfDeviceTest {
namespace {

using UhfQuietStartTest = SimulatedUhfManagerTest;

TEST_F(UhfQuietStartTest, StartUpTakesTheModuleTypeWithoutALogLine) {
  DeviceManagerHost host = StartOn("dialect fq915\n", L"COM_UHF_QUIET");
  TestSupport::LogCapture log;
  manager_->Init(host);
  EXPECT_EQ(manager_->GetUhfModemType(), 2) << "the module answered as a frequency-hopping modem";
  const std::wstring text = log.TextNow();
  EXPECT_EQ(text.find(L"UhfDeviceSet"), std::wstring::npos) << std::string(text.begin(), text.end());
}

TEST_F(UhfQuietStartTest, SettingsAppliedWithoutAModemLeaveNoLogLine) {
  ASSERT_EQ(WQKP4DeviceManager::GetInstance(), nullptr);
  TestSupport::LogCapture log;
  UhfSettingsBridge::ApplyUhfLinkSettings();
  UhfSettingsBridge::ApplyUhfProtocolSettings();
  UhfSettingsBridge::ApplyUhfOutputPower();
  UhfSettingsBridge::ApplyUhfOutputPowerHigh();
  UhfSettingsBridge::ApplyUhfOutputPower404();
  UhfSettingsBridge::ApplyUhfAntennaType();
  UhfSettingsBridge::ApplyUhfRepeaterSetting();
  EXPECT_EQ(log.TextNow(), L"");
}

}  // namespace
}  // namespace UhfDeviceTest
