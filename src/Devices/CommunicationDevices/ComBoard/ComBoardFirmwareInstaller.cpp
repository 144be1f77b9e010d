/*
 * Wraps the board's port in a line for the updater and hands the file name on as UTF-8; both
 * helpers live only for this call.
 */
#include "Devices/CommunicationDevices/ComBoard/ComBoardFirmwareInstaller.h"

#include "Devices/CommunicationDevices/ModemFirmware/BasicPortLine.h"
#include "Devices/CommunicationDevices/ModemFirmware/WelcomeFirmwareUpdater.h"
#include "Utils/Text/TextConversion.h"

namespace ModemFirmware {

bool InstallComBoardFirmware(BasicPort& port, const std::wstring& file) {
  BasicPortLine line(port);
  ComBoardFirmwareUpdater updater;
  return updater.InstallFirmware(line, Util::WideToUtf8(file));
}

}  // namespace ModemFirmware
