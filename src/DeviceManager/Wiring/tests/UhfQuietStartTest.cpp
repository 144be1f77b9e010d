// The UHF wiring works without log lines of its own: the start-up learns the internal module's
// type quietly, and the settings applied while there is no modem are dropped quietly.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/CurrentUhfModem.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Generic/LogCapture.h"
#include "ModemBench.h"
#include "Paths/TempRoots.h"
#include "UhfModemSimulator.h"
#include "Utils/Time/Sleeper.h"

namespace UhfDeviceTest {
namespace {

class UhfQuietStartTest : public TestSupport::TempRootsTest {
 protected:
  void TearDown() override {
    if (manager_) manager_->Close();
    manager_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
    TempRootsTest::TearDown();
  }

  Util::ScaledSleeper sleeper_{0.01};
  std::unique_ptr<UhfSim::UhfModemSimulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(UhfQuietStartTest, StartUpTakesTheModuleTypeWithoutALogLine) {
  sim_ = std::make_unique<UhfSim::UhfModemSimulator>(UhfSimTest::Scenario("dialect fq915\n"));
  sim_->Open(L"COM_UHF_QUIET");
  ASSERT_TRUE(sim_->Start());
  manager_ = std::make_unique<WQKP4DeviceManager>();
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
  host.backlightFolder = Host("no-backlight");
  host.uhfDevices = [this](WQKP4DeviceManager& owner) {
    UhfDevice::UhfDeviceOptions options;
    options.internalAddress = L"Serial:COM_UHF_QUIET:115200";
    options.sleeper = &sleeper_;
    return UhfDevice::MakeUhfDevices(owner, options);
  };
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
