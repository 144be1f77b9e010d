#pragma once
// `yq-tool devices gprs-entry` and `devices gprs-dial`: the GPRS dial-up entry as pppd gets it,
// and one dial through pppd.
//
//   devices gprs-entry --out DIR --device TTY [--apn A] [--pdp-id N] [--user U] [--no-pap] [--no-chap]
//       writes DIR/GPRS.peer and DIR/GPRS.chat (0600, DIR 0700) and prints their paths
//   devices gprs-dial (the gprs-entry options) [--password-env VAR] [--pppd PATH] [--chat PATH] [--seconds S]
//       dials, prints the state texts, holds the link S seconds (default 0) and hangs up
//   devices gprs-status --out DIR
//       the state of the link a dial of this or another process keeps in DIR/GPRS.link; a link
//       whose pppd has ended reads as disconnected (exit code 0 only while connected)
//
// The password is read from the environment variable VAR, never from the command line. Exit
// code 0 on success, 1 when refused or not connected, 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kGprsUsage;

int RunGprsEntryCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunGprsDialCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunGprsStatusCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
