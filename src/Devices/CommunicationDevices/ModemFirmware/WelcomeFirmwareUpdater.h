#pragma once
// The firmware updaters of the two devices that restart after the upload and greet with a
// welcome text: the communication board and the UHF modem. The base does the XMODEM upload; these
// set the start command and add the hooks around it. After the upload they read the line a number
// of times and succeed as soon as everything received so far holds the welcome (which may arrive
// split over reads). The two differ only in the values of their WelcomeWait.

#include "ReceiverServices/Firmware/FirmwareUpdater.h"

#include <functional>
#include <string>

namespace ModemFirmware {

// The fixed values of one device's wait for its welcome.
struct WelcomeWait {
  const char* name;          // "UHFModemFirmwareUpdater", the prefix of every log line
  const char* welcome;       // the text the restarted device sends
  int reads;                 // at most this many reads after the upload
  int readMs;                // sleep, then read with this as total and gap time-out
  int sourceLine;            // of the location log line
  const char* successLine;   // logged when the welcome came
  const char* failureLines;  // logged (one line each, "\n" between) when it did not
};

// The two hooks both updaters share; every line goes to the trace in the category "Default".
// `readStep` reads once and gives the read result: 2 when bytes arrived, 0 when none, 1 added
// when the read failed with an exception.
bool LogBeforeInstall(const WelcomeWait& wait);
bool AwaitWelcome(const WelcomeWait& wait, const std::function<int(std::string& bytes)>& readStep);

// "xmod image\r\n", "ORVANTE Y.Q. COM FW Version", 20 reads of 500 ms.
class ComBoardFirmwareUpdater : public Firmware::FirmwareUpdater {
 public:
  static const WelcomeWait kWelcome;

  explicit ComBoardFirmwareUpdater(Firmware::IFirmwareClock& clock = Firmware::SystemFirmwareClock());
  ~ComBoardFirmwareUpdater() override = default;

  bool BeforeInstallFirmware(Firmware::IFirmwareLine& line) override;
  bool AfterInstallFirmware(Firmware::IFirmwareLine& line) override;
};

// "XMOD IMAGE\r\n", "AWRocs Real Time Software", 80 reads of 1000 ms; the last block is padded
// with zero bytes, as every upload of the base.
class UHFModemFirmwareUpdater : public Firmware::FirmwareUpdater {
 public:
  static const WelcomeWait kWelcome;

  explicit UHFModemFirmwareUpdater(Firmware::IFirmwareClock& clock = Firmware::SystemFirmwareClock());
  ~UHFModemFirmwareUpdater() override = default;

  bool BeforeInstallFirmware(Firmware::IFirmwareLine& line) override;
  bool AfterInstallFirmware(Firmware::IFirmwareLine& line) override;
  // One read of the wait: ReadOnce turned into the read result (2 bytes, 0 none, 1 added for an
  // exception).
  virtual int ReadStep(Firmware::IFirmwareLine& line, std::string& bytes);
  // The base's ReadPort with 1000 ms.
  virtual bool ReadOnce(Firmware::IFirmwareLine& line, std::string& bytes);
};

}  // namespace ModemFirmware
