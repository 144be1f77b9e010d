#pragma once
// `yq-tool devices comboard ADDRESS COMMAND`: one request to the communication board over its
// own port ("serial:/dev/ttyS2:115200") through the program's board model.
//
//   detect            the rate the board answers at, its reply time-out and whether it rejects
//   module N on|off   switches module N (0 UHF modem, 1 phone, 2 Bluetooth/Wi-Fi power, 3 Bluetooth, 4 Wi-Fi)
//   sim N             selects SIM holder 1 or 2
//   antenna int|ext   selects the UHF antenna
//   state NAME        TEST, TEMP, PLL or a measured value (BTWFADC, 3V6ADC, MDMADC, MDMCURRADC)
//   firmware FILE     installs board firmware (high clock, XMODEM, welcome)
//
// Exit code 0 on success, 1 when the board refused or did not answer, 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kComBoardUsage;

int RunComBoardCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
