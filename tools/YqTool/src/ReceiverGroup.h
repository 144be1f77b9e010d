#pragma once
// `yq-tool receiver <address> [<raw-data address> <corrections address>] <command>`: opens the
// addresses at their rates (without the connect sequence) and drives the command port through
// the program's receiver connection.
//
//   exec <text>            the command with its tag and checksum; prints the reply code and the
//                          reply text; exit status 0 only on code 1
//   download <path> <out>  the board's file <path> ("/log/NAME") into the host file <out>
//   connect                the whole connect sequence (login, quieting, port test, rate search,
//                          flow control) on the first address; prints the rate found
//   poll <path> <ms> <n>   the parameter polled at the period until n values came, one a line
//   script <file>          a command script; prints "index code text" per line
//   files                  the board's files: name, size, date and time, tab-separated
//   fetch <name> <out>     one listed file through the file input stream into <out>
//   info                   the board's identity, versions, board type and flags
//   get <path>             the reply code and value of a live read
//   set <path> <value>     a checked write (a value that could end the command is refused)
//   messages               the "em" lines of the standard message set for the connected board
//   start-work [--epochs N] the GNSS board's device object connects every port, starts work and
//                          prints N epochs (ReceiverStartWork.h)
//   cycle-slips --seconds N, rtk-flags --seconds N
//                          the cycle-slip capture and the RTK engine flag statistics
//                          (ReceiverDiagnostics.h)

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kReceiverUsage;

int RunReceiverGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
