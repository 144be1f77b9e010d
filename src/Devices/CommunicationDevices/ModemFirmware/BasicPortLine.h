#pragma once
// A BasicPort as the byte line of a firmware transfer. The caller holds the port for the whole
// transfer (the modem model during its installation), so the line talks to the port's
// connection directly.

#include "ReceiverServices/Firmware/FirmwareLine.h"

class BasicPort;

namespace ModemFirmware {

class BasicPortLine final : public Firmware::IFirmwareLine {
 public:
  static constexpr int kDefaultTimeoutMs = 1000;
  static constexpr int kGapMs = 50;

  explicit BasicPortLine(BasicPort& port) : port_(port) {}

  int Write(const void* data, int count, int timeoutMs) override;
  // Ends 50 ms after the last byte.
  int Read(void* buffer, int count, int timeoutMs) override;
  int ReadWithGap(void* buffer, int count, int totalMs, int gapMs) override;
  bool Purge(unsigned flags) override;
  bool IsOpen() const override;
  void Close() override;
  bool ReapplyBaudRate() override;
  bool IsFileSystemInitialized() override { return false; }

 private:
  BasicPort& port_;
};

}  // namespace ModemFirmware
