#pragma once
// `yq-tool devices uhf ADDRESS --type N COMMAND`: one exchange with a UHF radio modem through the
// program's own models. Type 1 reaches the board-driven radio through the GNSS board at ADDRESS
// (a receiver address such as "sharedmem:GTA1"); types 2 (frequency hopping), 3 (L-band module)
// and 4 (external radio) talk to the modem's own serial port at ADDRESS ("serial:COM7:115200").
//
//   get ID           prints the link parameter ID as the model reads it
//   set ID VALUE     writes it (or runs the action of that ID)
//   info ITEM        prints identification item ITEM (0 identifier, 1 serial, 2 hardware, 3 firmware, 4 boot)
//   status N         prints N status lines
//   firmware FILE    installs the firmware file (types 2 to 4)
//
// Exit code 0 on success, 1 when the operation failed, 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kUhfModemUsage;

int RunUhfModemCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
