#pragma once
// The firmware updater of a device that restarts after the upload and greets with a welcome
// text: after the base's XMODEM upload it reads the line a number of times and succeeds as soon
// as everything received so far holds the welcome (which may arrive split over reads). The
// communication board and the UHF modem differ only in the values of WelcomeProfile.

#include "ReceiverServices/Firmware/FirmwareUpdater.h"

#include <string>

namespace ModemFirmware {

struct WelcomeProfile {
  std::string name;          // "UHFModemFirmwareUpdater", the prefix of every log line
  std::string welcome;       // the text the restarted device sends
  int reads = 20;            // at most this many reads after the upload
  int readMs = 500;          // sleep, then read with this as total and gap time-out
  int sourceLine = 44;       // of the location log line
  std::string successLine;   // logged when the welcome came
  std::string failureLines;  // logged (one line each, "\n" between) when it did not
};

class WelcomeFirmwareUpdater : public Firmware::FirmwareUpdater {
 public:
  WelcomeFirmwareUpdater(WelcomeProfile profile, Firmware::IFirmwareClock& clock);

  bool BeforeInstallFirmware(Firmware::IFirmwareLine& line) override;
  bool AfterInstallFirmware(Firmware::IFirmwareLine& line) override;

  // 2 when bytes arrived, 0 when none; 1 is added when the read failed with an exception.
  virtual int ReadStep(Firmware::IFirmwareLine& line, std::string& bytes);
  // Sleeps ms, then reads up to 10240 bytes with ms as total and gap; true when bytes came.
  bool ReadPort(Firmware::IFirmwareLine& line, std::string& bytes, int ms);

  const WelcomeProfile& GetProfile() const { return profile_; }

 private:
  void Log(const std::string& text) const;

  WelcomeProfile profile_;
};

// "xmod image\r\n", "ORVANTE Y.Q. COM FW Version", 20 reads of 500 ms.
class ComBoardFirmwareUpdater : public WelcomeFirmwareUpdater {
 public:
  explicit ComBoardFirmwareUpdater(Firmware::IFirmwareClock& clock = Firmware::SystemFirmwareClock());
};

// "XMOD IMAGE\r\n", "AWRocs Real Time Software", 80 reads of 1000 ms; the last block is padded
// with zero bytes, as every upload of the base.
class UHFModemFirmwareUpdater : public WelcomeFirmwareUpdater {
 public:
  explicit UHFModemFirmwareUpdater(Firmware::IFirmwareClock& clock = Firmware::SystemFirmwareClock());
};

}  // namespace ModemFirmware
