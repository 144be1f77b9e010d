#pragma once
// A GNSS board's boot loader and RAM loader on a manual clock, behind the firmware line: it
// answers the capture, reports its ids, checks the rolling sum of every RAM image and the
// chained CRC of every flash block, and keeps every image it received so that the tests compare
// them byte for byte.

#include "ReceiverServices/Firmware/FirmwareLine.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace FirmwareTest {

class FakeBootBoard final : public Firmware::IFirmwareLine, public Firmware::IFirmwareClock {
 public:
  int hardwareId = 0x8c;
  int loaderVersion = 1;
  bool silent = false;
  int nakBlocksOnce = 0;     // rejects the first N data blocks once each
  bool rejectChecksum = false;
  bool rebootsToFirmware = true;
  // The RAM loader's bytes: after it, flash blocks of this length follow (prefix when 2048).
  std::vector<std::uint8_t> ramLoader;
  int flashBlockLength = 512;
  // The sizes of the RAM images in the order the board will get them.
  std::deque<std::size_t> ramSizes;

  std::vector<std::vector<std::uint8_t>> ramReceived;
  std::vector<std::vector<std::uint8_t>> flashReceived;
  int badFrames = 0;
  int framesSeen = 0;

  int Write(const void* data, int count, int timeoutMs) override;
  int Read(void* buffer, int count, int timeoutMs) override;
  bool Purge(unsigned flags) override;
  bool IsOpen() const override { return open_; }
  void Close() override { open_ = false; }
  bool ReapplyBaudRate() override { return true; }
  bool IsFileSystemInitialized() override { return firmwareUp_; }

  std::int64_t NowMs() override { return now_; }
  void SleepMs(int ms) override { now_ += ms; }

 private:
  enum class Mode { BootIdle, Captured, AwaitAck, RamLoad, RamSum, FlashPrefix, FlashReady, FlashFrames };
  void Take(std::uint8_t byte);
  void FrameDone();
  void Reboot();

  Mode mode_ = Mode::BootIdle;
  bool open_ = true;
  bool firmwareUp_ = false;
  std::atomic<std::int64_t> now_{0};
  std::deque<std::uint8_t> out_;
  int handshakes_ = 0;
  std::size_t ramExpected_ = 0;
  std::vector<std::uint8_t> ram_;
  std::uint32_t sum_ = 0;
  std::vector<std::uint8_t> sumBytes_;
  std::vector<std::uint8_t> frame_;
  std::vector<std::uint8_t> flash_;
  std::uint16_t crc_ = 0;
  std::uint16_t expectedCounter_ = 0;
  int naksLeft_ = 0;
};

}  // namespace FirmwareTest
