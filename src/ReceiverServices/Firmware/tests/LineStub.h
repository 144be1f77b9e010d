#pragma once
// A firmware line whose housekeeping always succeeds; the test lines add their own traffic.

#include "ReceiverServices/Firmware/FirmwareLine.h"

namespace FirmwareTest {

class LineStub : public Firmware::IFirmwareLine {
 public:
  bool Purge(unsigned) override { return true; }
  bool IsOpen() const override { return true; }
  void Close() override {}
  bool ReapplyBaudRate() override { return true; }
  bool IsFileSystemInitialized() override { return fileSystemReady; }
  bool fileSystemReady = false;
};

}  // namespace FirmwareTest
