#pragma once
// `yq-tool devices bluetooth`: the Bluetooth device over BlueZ.
//
//   devices bluetooth [--bus session|system] [--bus-address ADDRESS] [--adapter NAME] [--inquiry-ms N]
//       (discover | pair ADDR PIN | record | status)
//
// discover lists the named devices an inquiry finds ("index name address class"); pair pairs with
// ADDR ("00:11:22:33:44:55") and binds the virtual port "COM0" to it (the tool then keeps the link
// until it gets a line on its input); record prints the serial service's SDP record in hex; status
// prints the adapter's state, address, name and manufacturer. Exit code 0 on success, 1 on
// failure, 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kBluetoothUsage;

int RunBluetoothCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
