/*
 * Keeps one line of text per entry, such as "1234 8192", and on reading checks its pid against the
 * running processes.
 */
#include "DialUp/LinkStatusFile.h"

#include "DialUp/IDialUp.h"
#include "DialUp/PppdFiles.h"

#include <signal.h>

#include <cerrno>
#include <fstream>

namespace Host {
namespace DialUp {

std::string LinkStatusFileName(const std::string& entryName) { return entryName + ".link"; }

bool WriteLinkStatus(const std::string& folder, const std::string& entryName, pid_t pid, int state) {
  return WritePrivateFile(folder, LinkStatusFileName(entryName), std::to_string(pid) + " " + std::to_string(state) + "\n");
}

bool ReadLinkStatus(const std::string& folder, const std::string& entryName, LinkStatus& status) {
  std::ifstream in(folder + "/" + LinkStatusFileName(entryName));
  long pid = -1;
  int state = -1;
  if (!(in >> pid >> state) || pid <= 0) return false;
  status.pid = static_cast<pid_t>(pid);
  // Signal 0 delivers nothing and only tests whether the pid exists. EPERM means the process is
  // there but belongs to another user, so it counts as running.
  status.running = ::kill(status.pid, 0) == 0 || errno == EPERM;
  status.state = status.running ? state : kDisconnected;
  return true;
}

}  // namespace DialUp
}  // namespace Host
