// The UHF modems the device set makes carry their firmware upload step: the frequency-hopping
// module as well as the plain-language modems hand a confirmed command mode on to the updater.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Generic/LogCapture.h"
#include "ModemBench.h"
#include "Paths/TempRoots.h"
#include "UhfModemSimulator.h"
#include "Utils/Time/Sleeper.h"

namespace UhfDeviceTest {
namespace {

class UhfModelFirmwareTest : public TestSupport::TempRootsTest {
 protected:
  void TearDown() override {
    manager_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
    TempRootsTest::TearDown();
  }

  Util::ScaledSleeper sleeper_{0.01};
  std::unique_ptr<UhfSim::UhfModemSimulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

TEST_F(UhfModelFirmwareTest, EveryCommandLanguageModemReachesTheUpdater) {
  const struct {
    int type;
    const char* dialect;
    const wchar_t* port;
  } cases[] = {{2, "dialect fq915\n", L"COM_UHF_FW2"}, {3, "dialect lband\n", L"COM_UHF_FW3"}};
  for (const auto& c : cases) {
    sim_ = std::make_unique<UhfSim::UhfModemSimulator>(UhfSimTest::Scenario(c.dialect));
    sim_->Open(c.port);
    ASSERT_TRUE(sim_->Start());
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    const std::wstring address = std::wstring(L"Serial:") + c.port + L":115200";
    host.uhfDevices = [this, address](WQKP4DeviceManager& owner) {
      UhfDevice::UhfDeviceOptions options;
      options.internalAddress = address;
      options.sleeper = &sleeper_;
      return UhfDevice::MakeUhfDevices(owner, options);
    };
    manager_->Init(host);
    manager_->SetUhfModemType(c.type);
    const std::shared_ptr<WQUhfModem> modem = manager_->GetUhfModem();
    ASSERT_NE(modem, nullptr) << c.type;

    TestSupport::LogCapture log;
    // The file is missing: the updater itself says so, after the modem confirmed command mode.
    EXPECT_EQ(modem->InstallFirmware(L"/tmp/no-such-uhf-firmware.xmd"), -1) << c.type;
    EXPECT_NE(log.Text().find(L"FirmwareUpdater::InstallFirmware - firmware file doesn't exist."), std::wstring::npos)
        << c.type;
    EXPECT_EQ(log.Text().find(L"no firmware updater is attached"), std::wstring::npos) << c.type;
    EXPECT_EQ(modem->FinishFirmwareInstall(), 0);
    manager_.reset();
    sim_->Stop();
    sim_.reset();
  }
}

}  // namespace
}  // namespace UhfDeviceTest
