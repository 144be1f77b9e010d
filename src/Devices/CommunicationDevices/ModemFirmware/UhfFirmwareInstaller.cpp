#include "Devices/CommunicationDevices/ModemFirmware/UhfFirmwareInstaller.h"

#include "Devices/CommunicationDevices/ModemFirmware/BasicPortLine.h"
#include "Devices/CommunicationDevices/ModemFirmware/WelcomeFirmwareUpdater.h"
#include "Utils/Text/TextConversion.h"

namespace ModemFirmware {

bool UhfFirmwareInstaller::Install(BasicPort& port, const std::wstring& filePath) {
  BasicPortLine line(port);
  UHFModemFirmwareUpdater updater(clock_);
  return updater.InstallFirmware(line, Util::WideToUtf8(filePath));
}

}  // namespace ModemFirmware
