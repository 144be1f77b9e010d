#pragma once
// The upload step of the board model: a ComBoardFirmwareUpdater over the board's port, built
// and destroyed for one installation.

#include <string>

class BasicPort;

namespace ModemFirmware {

bool InstallComBoardFirmware(BasicPort& port, const std::wstring& file);

}  // namespace ModemFirmware
