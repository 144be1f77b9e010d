#pragma once
// The state of a pppd link kept in a file beside the entry ("<entry>.link": the pid and the state
// number), rewritten by the dialling process at each change, so that another process (the tool,
// a status screen in another program) can tell whether the link it did not start is up.

#include <string>
#include <sys/types.h>

namespace Host {
namespace DialUp {

struct LinkStatus {
  pid_t pid = -1;
  int state = -1;
  bool running = false;  // the pid still names a process
};

std::string LinkStatusFileName(const std::string& entryName);
bool WriteLinkStatus(const std::string& folder, const std::string& entryName, pid_t pid, int state);
// False when no status was written or it does not read. A link whose pppd is gone reads as
// disconnected whatever its last state was (pppd killed with its owner writes nothing more).
bool ReadLinkStatus(const std::string& folder, const std::string& entryName, LinkStatus& status);

}  // namespace DialUp
}  // namespace Host
