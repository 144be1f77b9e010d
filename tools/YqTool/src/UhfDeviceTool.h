#pragma once
// `yq-tool devices uhf-device --data DIR --type N ADDRESS COMMAND`: the program's UHF modem
// device over the settings of the data folder DIR. ADDRESS is the radio's serial line for types
// 2 to 4 ("serial:COM0:115200") and the GNSS board's command port for type 1.
//
//   apply-link         frequency, output power and protocol from the settings (receiver start)
//   receive FORMAT     "Stng/Gnss/ReceiveData/UHFModemFormat" := FORMAT through its mapper
//   transmit FORMAT    "Stng/Gnss/TransmitData/UHFModemFormat" := FORMAT through its mapper
//   poll               the radio's values read back into the settings, then the status lines
//   test U1|U2|U3      toggles that test transmission
//   versions           firmware text, the versions screen's text, hardware text
//
// Prints the results, then every UHF setting the command changed ("ID: OLD -> NEW").
// Exit code 0 on success, 1 when the operation failed, 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

int RunUhfDeviceCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
