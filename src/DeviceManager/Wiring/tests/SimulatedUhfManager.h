// A device manager whose internal UHF modem is the UHF modem simulator on a port of the test's
// own; the manager is closed before the simulator stops, so no exchange is left waiting on it.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "ModemBench.h"
#include "Paths/TempRoots.h"
#include "UhfModemSimulator.h"
#include "Utils/Time/Sleeper.h"

namespace UhfDeviceTest {

class SimulatedUhfManagerTest : public TestSupport::TempRootsTest {
 protected:
  void TearDown() override {
    if (manager_) manager_->Close();
    manager_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
    TempRootsTest::TearDown();
  }

  // The simulator answering in the scenario's dialect on the port, and a manager not yet
  // initialised; the host it returns makes the UHF devices on that port.
  DeviceManagerHost StartOn(const std::string& scenario, const std::wstring& port) {
    sim_ = std::make_unique<UhfSim::UhfModemSimulator>(UhfSimTest::Scenario(scenario));
    sim_->Open(port);
    EXPECT_TRUE(sim_->Start());
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    const std::wstring address = L"Serial:" + port + L":115200";
    host.uhfDevices = [this, address](WQKP4DeviceManager& owner) {
      UhfDevice::UhfDeviceOptions options;
      options.internalAddress = address;
      options.sleeper = &sleeper_;
      return UhfDevice::MakeUhfDevices(owner, options);
    };
    return host;
  }

  Util::ScaledSleeper sleeper_{0.01};
  std::unique_ptr<UhfSim::UhfModemSimulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

}  // namespace UhfDeviceTest
