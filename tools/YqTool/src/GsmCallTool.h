#pragma once
// `yq-tool devices gsm-call`: one side of a circuit-switched GSM data call through the program's
// call worker. The base answers and sends the corrections of a file into the call; the rover
// dials the base and writes what arrives into a file. The phone is powered through the
// communication board at --board.
//
//   devices gsm-call --role answer --modem ADDRESS --board ADDRESS --corrections-in FILE --seconds S
//   devices gsm-call --role originate --modem ADDRESS --board ADDRESS --number N --corrections-out FILE --seconds S
//   options: --receive-timeout S (rover: seconds without data before the call counts as lost, default 5),
//            --wait-scale F (the fixed waits shrink by F)
//
// Prints the side's final states and the bytes moved. Exit code 0 when the call connected, 1
// when it did not, 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kGsmCallUsage;

int RunGsmCallCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
