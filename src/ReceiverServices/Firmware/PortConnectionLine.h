#pragma once
// The firmware line over the receiver's command-port connection.

#include "ReceiverServices/Firmware/FirmwareLine.h"

#include <memory>

namespace Communication {
class PortConnection;
}

namespace Firmware {

class PortConnectionLine final : public IFirmwareLine {
 public:
  explicit PortConnectionLine(std::shared_ptr<Communication::PortConnection> port);

  int Write(const void* data, int count, int timeoutMs) override;
  int Read(void* buffer, int count, int timeoutMs) override;
  // totalMs -1: the port's default total time-out.
  int ReadWithGap(void* buffer, int count, int totalMs, int gapMs) override;
  bool Purge(unsigned flags) override;
  bool IsOpen() const override;
  void Close() override;
  bool ReapplyBaudRate() override;
  bool IsFileSystemInitialized() override;

 private:
  std::shared_ptr<Communication::PortConnection> port_;
};

}  // namespace Firmware
