// installer-stand-in: our own stand-in for the external installer, which is not part of the
// system. It appends its argument vector (one argument per line, then a line "--") to the file
// named by YQ_INSTALLER_RECORD, signals the installer event (YQ_INSTALLER_EVENT or the fixed
// name) unless YQ_INSTALLER_MODE is "never" (or first sleeps for YQ_INSTALLER_MODE=sleep:<ms>),
// waits at most 60 s for the process named by "/PPID <pid>" to end, and exits 0.

#include "Process/InstallerEvent.h"
#include "Process/NamedEvent.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (const char* record = std::getenv("YQ_INSTALLER_RECORD")) {
    std::ofstream out(record, std::ios::app);
    for (int i = 0; i < argc; ++i) out << argv[i] << "\n";
    out << "--\n";
  }
  const std::string mode = std::getenv("YQ_INSTALLER_MODE") ? std::getenv("YQ_INSTALLER_MODE") : "";
  if (mode.compare(0, 6, "sleep:") == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(mode.c_str() + 6)));
  if (mode != "never") Host::Process::NamedEvent::Signal(Host::Process::InstallerEventName());
  long parent = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "/PPID") parent = std::atol(argv[i + 1]);
  if (parent > 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && !(kill(static_cast<pid_t>(parent), 0) != 0 && errno == ESRCH))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}
