#pragma once
// `yq-tool update info|download|probe`: the update-service client driven from outside, against the
// service of the endpoint setting or the one given (update-service-sim in the tests).
//
//   info [--uuid U]... [--endpoint URL] [--ca FILE]
//       asks what is offered for the given applications (else the repository's) and brings the
//       repository in line; prints "uuid<TAB>name<TAB>version" per stored offer
//   download [--uuid U]... [--endpoint URL] [--ca FILE] [--key PUB]
//       the same, then downloads every offered part; prints the hub events in order and the
//       stored parts; exit 1 when any part is not stored "Available"
//   probe HOST:PORT    whether a TCP connection is made within five seconds
//
// Exit 0 done, 1 refused or failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kUpdateServiceUsage;

// -1 when the arguments are no update-service command.
int RunUpdateServiceCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
