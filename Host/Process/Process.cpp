#include "Process/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace Host {
namespace Process {

SpawnResult Spawn(const std::string& absolutePath, const std::vector<std::string>& arguments) {
  SpawnResult result;
  if (absolutePath.empty() || absolutePath.front() != '/') {
    result.error = EINVAL;
    return result;
  }
  std::vector<std::string> copies;
  copies.reserve(arguments.size() + 1);
  copies.push_back(absolutePath);
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : copies) argv.push_back(&text[0]);
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only stdin, stdout and stderr reach the child.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, absolutePath.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    result.error = error;
    return result;
  }
  result.started = true;
  result.pid = pid;
  return result;
}

ExitWait WaitForExit(pid_t pid, std::chrono::milliseconds timeout, int* code) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (code) *code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return ExitWait::Exited;
    }
    if (done < 0 && errno != EINTR) return ExitWait::Failed;
    if (std::chrono::steady_clock::now() >= deadline) return ExitWait::TimedOut;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace Process
}  // namespace Host
