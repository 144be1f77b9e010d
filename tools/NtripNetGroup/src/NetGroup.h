#pragma once
// `yq-tool net <command>`: the NTRIP client, source-table request and NTRIP server from the
// command line, printing each state text as it changes.
//
//   ntrip-client <host:port> <mount> [--user U] [--password-file F] [--version 1|2] [--output F]
//                 corrections into the file (or nowhere) until SIGINT or SIGTERM
//   ntrip-table  <host:port> [--user U] [--password-file F] [--version 1|2]
//                 the mount points of the source table, one a line
//   ntrip-server <host:port> <mount> [--password-file F] --input F
//                 the file's bytes to the caster, then on until SIGINT or SIGTERM
//
// Passwords come from a file (its first line) so that they never stand in a process listing.
#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

extern const char* const kNetUsage;

int RunNetGroup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
