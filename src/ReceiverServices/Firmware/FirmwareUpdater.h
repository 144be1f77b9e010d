#pragma once
// Uploads a firmware file to a board that takes "xmod image" and then receives the file by
// XMODEM. Board models derive from it and switch their board into its update mode in the hooks
// before and after the upload.

#include "ReceiverServices/Firmware/FirmwareArchive.h"
#include "ReceiverServices/Firmware/FirmwareLine.h"
#include "ReceiverServices/Firmware/XModemProtocol.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Firmware {

class FirmwareUpdater : public XModemProtocol {
 public:
  explicit FirmwareUpdater(IFirmwareClock& clock = SystemFirmwareClock());
  ~FirmwareUpdater() override = default;

  virtual bool BeforeInstallFirmware(IFirmwareLine& line);
  virtual bool AfterInstallFirmware(IFirmwareLine& line);

  // The whole upload; true only when every packet and the end were acknowledged and the after
  // hook agreed.
  bool InstallFirmware(IFirmwareLine& line, const std::string& filePath);
  bool SendCommandAndReadAnswer(IFirmwareLine& line, const std::string& command, const std::string& expected, int timeoutMs);

  int Progress() const { return progress_.load(); }
  // Asks a running upload to stop after its current packet; the end is still sent, and the upload
  // counts as good when the board acknowledges what it got.
  void RequestStop() { stop_ = true; }
  // The upload thread reports while the caller's thread reads the line: the sink is called one
  // report at a time, so it needs no lock of its own.
  void SetLog(LogSink log);
  // The wait for each answer of the receiver (the receiver's own time-out is about 10 s).
  void SetPacketTimeoutMs(int ms) { packetTimeoutMs_ = ms; }

 protected:
  // A device of its own names its start command, the answer it waits for, and the byte that
  // fills the last block of the file.
  void SetStartCommand(const std::string& command, const std::string& answer) {
    startCommand_ = command;
    startAnswer_ = answer;
  }
  void SetPadByte(std::uint8_t pad) { padByte_ = pad; }
  // Sleeps ms, then reads up to 10240 bytes with ms as total and inter-byte time-out and appends
  // them; true when bytes arrived.
  bool ReadPort(IFirmwareLine& line, std::string& bytes, int ms);
  IFirmwareClock& GetClock() { return clock_; }
  const LogSink& GetLog() const { return log_; }

 private:
  IFirmwareClock& clock_;
  LogSink log_;
  std::atomic<int> progress_{0};
  std::atomic<bool> stop_{false};
  int packetTimeoutMs_ = 2000;
  std::string startCommand_ = "xmod image\r\n";
  std::string startAnswer_ = "Starting to Download";
  std::uint8_t padByte_ = 0;
};

}  // namespace Firmware
