/*
 * Starts a helper program with posix_spawn, waits for it and reports how it ended. RunTool
 * prepares the child's signals, descriptors and process group, then WaitForEnd watches without
 * reaping, so that RunTool alone collects the status. On a cancelled wait the group is killed
 * first and the child reaped afterwards, which leaves no zombie behind.
 */
#include "Coordinates/Systems/ToolProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace CS {
namespace {

// Called by number, so no C library wrapper is needed. A result of -1 makes WaitForEnd fall back
// to timed looks.
int OpenProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  errno = ENOSYS;
  return -1;
#endif
}

// How often a wait that can be cancelled looks at its flag.
constexpr std::chrono::milliseconds kCancelLook{50};

bool Cancelled(const std::atomic<bool>* cancel) { return cancel != nullptr && cancel->load(); }

// Waits until the child can be reaped or the wait is cancelled; true when it ended.
bool WaitForEnd(pid_t pid, const std::atomic<bool>* cancel) {
  const int descriptor = OpenProcessDescriptor(pid);
  for (;;) {
    // Checked at the start of each round, so a flag set before the first wait is noticed at once,
    // and later within about 50 ms.
    if (Cancelled(cancel)) {
      if (descriptor >= 0) ::close(descriptor);
      return false;
    }
    if (descriptor >= 0) {
      pollfd entry{descriptor, POLLIN, 0};
      // Without a flag to look at there is nothing to wake up for but the end.
      const int ready = ::poll(&entry, 1, cancel != nullptr ? static_cast<int>(kCancelLook.count()) : -1);
      // The descriptor turns readable when the process ends; the exit status stays for RunTool to
      // collect.
      if (ready > 0) {
        ::close(descriptor);
        return true;
      }
      if (ready < 0 && errno != EINTR) {
        ::close(descriptor);
        return false;
      }
    } else {
      // Kernels without process descriptors: look every few milliseconds.
      int status = 0;
      // WNOWAIT leaves the child reapable; without it, the waitpid in RunTool would find nothing
      // and lose the exit code.
      const pid_t seen = ::waitpid(pid, &status, WNOHANG | WNOWAIT);
      if (seen == pid || (seen < 0 && errno != EINTR)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
}

}  // namespace

ToolOutcome RunTool(const std::string& program, const std::vector<std::string>& arguments,
                    const std::atomic<bool>* cancel) {
  ToolOutcome outcome;
  std::vector<char*> argv;
  // The array borrows the caller's strings, which must stay unchanged until posix_spawn returns.
  // The closing null marks its end.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  // An ignored SIGPIPE and blocked signals would otherwise be inherited; the child starts with an
  // empty mask and the default SIGPIPE action.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Zero makes the child's own pid the group id, which is why the negative pid in the kill reaches
  // the group.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  const int started = ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (started != 0) {
    outcome.kind = ToolOutcome::kNotStarted;
    outcome.error = started;
    return outcome;
  }

  const bool ended = WaitForEnd(child, cancel);
  if (!ended) {
    // The whole group: whatever the tool started goes with it.
    ::kill(-child, SIGKILL);
    ::kill(child, SIGKILL);
  }
  int status = 0;
  pid_t reaped;
  do {
    reaped = ::waitpid(child, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  // Tested before the status, so a child that happened to exit just before the kill still counts
  // as cancelled.
  if (!ended) {
    outcome.kind = ToolOutcome::kCancelled;
  } else if (reaped == child && WIFEXITED(status)) {
    outcome.kind = ToolOutcome::kExited;
    outcome.exitCode = WEXITSTATUS(status);
  } else {
    outcome.kind = ToolOutcome::kSignalled;
    // Holds the signal number here, such as 9, or -1 when no status could be collected.
    outcome.exitCode = reaped == child && WIFSIGNALED(status) ? WTERMSIG(status) : -1;
  }
  return outcome;
}

std::string DescribeOutcome(const ToolOutcome& outcome) {
  switch (outcome.kind) {
    case ToolOutcome::kExited: return "exit code " + std::to_string(outcome.exitCode);
    case ToolOutcome::kSignalled: return "killed by signal " + std::to_string(outcome.exitCode);
    case ToolOutcome::kCancelled: return "cancelled and killed";
    case ToolOutcome::kNotStarted: break;
  }
  return std::string("not started: ") + std::strerror(outcome.error);
}

}  // namespace CS
