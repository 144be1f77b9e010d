#pragma once
// The upload half of a modem firmware installation: start the modem's upload, send the file
// block by block and wait for its welcome text. The model switches the modem to command mode and
// then hands the port over; the program supplies the updater (it builds on the program's XMODEM
// sender, which lives above this library).

#include <memory>
#include <string>

class BasicPort;

class IUhfFirmwareInstaller {
 public:
  virtual ~IUhfFirmwareInstaller() = default;
  virtual bool Install(BasicPort& port, const std::wstring& filePath) = 0;
};

using UhfFirmwareInstallerPtr = std::shared_ptr<IUhfFirmwareInstaller>;
