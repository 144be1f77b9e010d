#pragma once
// The set the start-up would hand the device manager, holding only a communication board on a
// given port (or none), for tests that drive the board without a GSM modem.

#include <memory>
#include <string>
#include <utility>

#include "DeviceManager/IGsmDevices.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Paths/TempRoots.h"
#include "Utils/Time/Sleeper.h"

namespace DeviceTest {

class BoardOnly : public IGsmDevices {
 public:
  explicit BoardOnly(std::unique_ptr<WQComBoard> board) : board_(std::move(board)) {}
  WQComBoard* GetComBoard() override { return board_.get(); }
  WQGsmModem* GetGsmModem() override { return nullptr; }
  void Close() override { board_.reset(); }

 private:
  std::unique_ptr<WQComBoard> board_;
};

// The host's factory of that set: a board on `address` ("Serial:COM86:115200") waiting through
// `sleeper`, or no board where the address is empty.
inline auto BoardOnlyDevices(std::wstring address, Util::ISleeper* sleeper) {
  return [address = std::move(address), sleeper](WQKP4DeviceManager&) -> std::unique_ptr<IGsmDevices> {
    std::unique_ptr<WQComBoard> board;
    if (!address.empty()) {
      WQComBoard::Setup setup;
      setup.address = address;
      setup.sleeper = sleeper;
      board = std::make_unique<WQComBoard>(std::move(setup));
    }
    return std::make_unique<BoardOnly>(std::move(board));
  };
}

// A device manager in temporary roots whose only communication device is that board (or none),
// with silent audio and no backlight; its board's waits run at a hundredth.
class BoardOnlyManagerTest : public TestSupport::TempRootsTest {
 protected:
  void Start(const std::wstring& boardAddress) {
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    host.gsmDevices = BoardOnlyDevices(boardAddress, &sleeper_);
    manager_->Init(host);
  }
  void TearDown() override {
    manager_.reset();
    TempRootsTest::TearDown();
  }

  Util::ScaledSleeper sleeper_{0.01};
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

}  // namespace DeviceTest
