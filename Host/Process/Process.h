#pragma once
// Starting another program the safe way: an absolute path and an argument vector handed to
// posix_spawn, so no shell ever reads the arguments, and no descriptor of this process but the
// three standard ones reaches the child.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace Host {
namespace Process {

struct SpawnResult {
  bool started = false;
  pid_t pid = -1;
  int error = 0;  // errno of the failed start (EINVAL for a path that is not absolute)
};

// argv[0] is the path itself; arguments follow as given. The child gets this environment.
SpawnResult Spawn(const std::string& absolutePath, const std::vector<std::string>& arguments);

enum class ExitWait { Exited, TimedOut, Failed };
// Waits for the child to end, at most the given time; its exit code (or 128 + signal) in code.
ExitWait WaitForExit(pid_t pid, std::chrono::milliseconds timeout, int* code);

}  // namespace Process
}  // namespace Host
