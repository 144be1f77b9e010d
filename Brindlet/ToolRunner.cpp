/*
 * Finds tools in fixed system folders and runs a program to its end with pipes on its standard
 * streams. Run starts the program, then a poll loop writes the input and gathers the output until
 * that ends, and only then is the exit status collected. A failure before the program starts
 * returns the untouched result, whose exit code is -1.
 */
#include "ToolRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace Brindlet {

std::string FindSystemTool(const std::string& name) {
  for (const char* folder : {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}) {
    const std::string path = std::string(folder) + "/" + name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

ToolResult ProcessToolRunner::Run(const std::vector<std::string>& argv, const std::string& input) {
  ToolResult result;
  if (argv.empty() || argv[0].empty() || argv[0][0] != '/') return result;
  int out[2], in[2];
  // Close-on-exec keeps the pipe ends out of the program; the duplicates made on 0, 1 and 2 do not
  // carry the flag.
  if (::pipe2(out, O_CLOEXEC) != 0) return result;
  if (::pipe2(in, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  // mtools refuses file systems whose geometry it does not know unless told to skip the check;
  // a fixed locale keeps tool output stable for the logs.
  std::vector<std::string> environment = {"MTOOLS_SKIP_CHECK=1", "LC_ALL=C", "PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
  std::vector<char*> envPointers;
  for (std::string& e : environment) envPointers.push_back(e.data());
  envPointers.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), envPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(in[0]);
  if (spawned != 0) {
    ::close(out[0]);
    ::close(in[1]);
    return result;
  }
  // Feed the input and read the output together, so that neither pipe can fill up and stall.
  std::size_t written = 0;
  int inFd = in[1];
  if (input.empty()) {
    ::close(inFd);
    // With no input the program sees end of file at once; -1 takes this pipe out of the poll.
    inFd = -1;
  }
  // A write to a program that has stopped reading must fail with EPIPE rather than end this
  // process by signal.
  const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
  char buffer[4096];
  for (;;) {
    pollfd fds[2] = {{out[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
    if (::poll(fds, inFd >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (inFd >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::write(inFd, input.data() + written, input.size() - written);
      if (n > 0) written += std::size_t(n);
      if (n <= 0 || written == input.size()) {
        ::close(inFd);
        inFd = -1;
      }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t n = ::read(out[0], buffer, sizeof buffer);
      // Zero means every write end is closed, which can happen only because the parent closed its
      // own out[1] after the spawn.
      if (n <= 0) break;
      result.output.append(buffer, std::size_t(n));
    }
  }
  std::signal(SIGPIPE, oldPipe);
  if (inFd >= 0) ::close(inFd);
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program killed by a signal has no exit code and counts as -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace Brindlet
