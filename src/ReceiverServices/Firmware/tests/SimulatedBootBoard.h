#pragma once
// The board simulator's boot loader behind the firmware line, in this process and on a manual
// clock: what the loader writes goes straight to the simulator's boot-loader session, what the
// session sends is what the loader reads, and a read that finds nothing moves the clock on by its
// time-out. The session compares every image with the zip's entries and notes the result.

#include "ReceiverServices/Firmware/FirmwareLine.h"

#include "BootLoaderSession.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace FirmwareTest {

class SimulatedBootBoard final : public Firmware::IFirmwareLine, public Firmware::IFirmwareClock {
 public:
  // Ids, faults and the boot window of the simulated board.
  GnssSim::FirmwareScenario scenario;
  // When false the firmware never comes up after the loads.
  bool firmwareStarts = true;

  // The images the board compares with (entry name -> bytes).
  void SetImages(const std::map<std::string, std::vector<std::uint8_t>>& entries);
  // The power line; on starts the boot loader.
  void SetPower(bool on);

  int Write(const void* data, int count, int timeoutMs) override;
  int Read(void* buffer, int count, int timeoutMs) override;
  bool Purge(unsigned flags) override;
  bool IsOpen() const override { return true; }
  void Close() override {}
  bool ReapplyBaudRate() override { return true; }
  bool IsFileSystemInitialized() override;

  std::int64_t NowMs() override;
  void SleepMs(int ms) override;

  std::vector<std::string> Notes() const;
  // How many notes contain `text`.
  int CountNotes(const std::string& text) const;

 private:
  void AdvanceLocked(std::int64_t ms);

  mutable std::mutex lock_;
  // Set while the board is off after a power-off: the loader's thread may poll the dead line
  // before the phase thread switches it on, and must not move the shared clock past the boot
  // window meanwhile.
  bool awaitingPower_ = false;
  std::condition_variable powerChanged_;
  std::shared_ptr<GnssSim::FirmwareImages> images_ = std::make_shared<GnssSim::FirmwareImages>();
  std::unique_ptr<GnssSim::BootLoaderSession> session_;
  bool powered_ = false;
  std::int64_t now_ = 0;
  std::deque<char> out_;
  std::vector<std::string> notes_;
};

}  // namespace FirmwareTest
