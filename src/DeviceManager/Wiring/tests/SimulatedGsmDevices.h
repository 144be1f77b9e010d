#pragma once
// The device manager with its communication board and GSM modem on simulated hardware, as the
// program's tests of the GSM settings and calls need it: the board powers the phone module, both
// are reached on pseudo ports of the given name, and the GSM devices wait on a fast sleeper.

#include <memory>
#include <string>

#include "ComBoardSimulator.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/GsmDeviceSet.h"
#include "GsmModemSimulator.h"
#include "Utils/Time/Sleeper.h"

namespace DeviceTests {

class SimulatedGsmDevices {
 public:
  // False when a simulator did not start; the manager is made only after both did.
  bool Start(const std::wstring& portPrefix, const std::string& backlightFolder) {
    ComBoardSim::BoardScenario scenario;
    scenario.startHigh = true;
    board = std::make_unique<ComBoardSim::ComBoardSimulator>(scenario);
    modem = std::make_unique<GsmSim::GsmModemSimulator>(GsmSim::GsmModemScenario{});
    board->SetPhoneListener([this](bool on) { modem->SetPhonePower(on); });
    board->Open(portPrefix + L"_B");
    modem->Open(portPrefix + L"_M");
    if (!board->Start() || !modem->Start()) return false;
    manager = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = backlightFolder;
    host.gsmDevices = [this, portPrefix](WQKP4DeviceManager& owner) {
      GsmDevice::GsmDeviceOptions options;
      options.boardAddress = L"Serial:" + portPrefix + L"_B:115200";
      options.modemAddress = L"Serial:" + portPrefix + L"_M:115200";
      options.sleeper = &sleeper;
      return GsmDevice::MakeGsmDevices(owner, options);
    };
    manager->Init(host);
    return true;
  }
  void Stop() {
    if (manager) manager->Close();
    manager.reset();
    modem.reset();
    board.reset();
  }

  Util::ScaledSleeper sleeper{0.01};
  std::unique_ptr<ComBoardSim::ComBoardSimulator> board;
  std::unique_ptr<GsmSim::GsmModemSimulator> modem;
  std::unique_ptr<WQKP4DeviceManager> manager;
};

}  // namespace DeviceTests
