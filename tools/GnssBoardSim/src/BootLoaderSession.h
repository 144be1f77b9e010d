#pragma once
// The GNSS board's boot loader and RAM loader on the command port, from power-on until the
// firmware starts: it answers the capture pattern, reports its hardware id and loader version,
// takes RAM images with their rolling checksum, and, once the RAM loader of the zip runs, flash
// images in framed blocks with a chained CRC-16. Every image it takes is compared byte for byte
// with the zip's entries and the result noted. After each load it restarts into the boot loader;
// when nobody captures it within its window, the firmware starts and the session ends.

#include "FirmwareScenario.h"
#include "FirmwareZip.h"
#include "IPortSession.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace GnssSim {

class BootLoaderSession : public IPortSession {
 public:
  static constexpr std::uint8_t kCapture = 0x55;
  static constexpr std::uint8_t kNak = 0x15;
  static constexpr std::uint8_t kAck = 0x06;
  static constexpr std::uint8_t kImageDone = 0x1E;
  static constexpr std::int64_t kRamIdleMs = 1000;
  static constexpr std::int64_t kReadyRepeatMs = 300;
  static constexpr std::int64_t kFrameIdleMs = 5000;
  static constexpr std::int64_t kFlashIdleMs = 60000;

  BootLoaderSession(const FirmwareScenario& scenario, std::shared_ptr<const FirmwareImages> images, std::int64_t nowMs,
                    std::function<void(const std::string&)> send, std::function<void(const std::string&)> note);

  void OnInput(const std::string& bytes, std::int64_t nowMs) override;
  void Tick(std::int64_t nowMs) override;
  bool IsActive() const override { return mode_ != Mode::FirmwareRunning; }
  std::string Outcome() const override { return "boot loader: firmware started"; }
  bool OutlivesClient() const override { return true; }

  int RamImagesTaken() const { return ramImages_; }
  int FlashImagesTaken() const { return flashImages_; }

 private:
  enum class Mode { BootIdle, Captured, AwaitAck, RamLoad, FlashPrefix, FlashReady, FlashFrames, FirmwareRunning };

  void Take(std::uint8_t byte, std::int64_t nowMs);
  void Restart(std::int64_t nowMs);
  bool RamImageComplete() const;
  void EndRamImage(std::int64_t nowMs);
  void EnterFlash(std::int64_t nowMs);
  void EndFrame(std::int64_t nowMs);
  void SendByte(std::uint8_t byte) { send_(std::string(1, static_cast<char>(byte))); }
  std::string Describe(const std::string& bytes, const char* extension) const;

  FirmwareScenario scenario_;
  std::shared_ptr<const FirmwareImages> images_;
  std::function<void(const std::string&)> send_;
  std::function<void(const std::string&)> note_;
  Mode mode_ = Mode::BootIdle;
  std::int64_t windowEndMs_ = 0;
  std::int64_t lastByteMs_ = 0;
  std::int64_t lastReadyMs_ = 0;
  int handshakes_ = 0;
  std::string ram_;
  std::string prefix_;
  std::string frame_;
  std::string flash_;
  std::size_t blockLength_ = 512;
  std::uint16_t crc_ = 0;
  std::uint16_t counter_ = 0;
  int naksLeft_ = 0;
  int ramImages_ = 0;
  int flashImages_ = 0;
};

}  // namespace GnssSim
