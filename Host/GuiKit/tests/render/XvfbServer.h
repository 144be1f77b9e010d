#pragma once
// Starts a private Xvfb for a test on a display number Xvfb picks itself, and stops it again.
// Without Xvfb on the machine IsRunning is false and the test skips.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

extern char** environ;

class XvfbServer {
 public:
  XvfbServer() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    const char* argv[] = {"Xvfb",       "-displayfd", "3",   "-screen", "0",
                          "800x480x24", "-nolisten",  "tcp", nullptr};
    int spawned = posix_spawn(&pid_, "/usr/bin/Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
      pid_ = -1;
      close(fds[0]);
      return;
    }
    display_ = ReadDisplay(fds[0]);
    close(fds[0]);
    if (display_.empty()) Stop();
  }
  ~XvfbServer() { Stop(); }

  bool IsRunning() const { return pid_ > 0 && !display_.empty(); }
  const std::string& Display() const { return display_; }
  // Ends the server and returns once it is gone: every client connection is broken by then.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  static std::string ReadDisplay(int fd) {
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c;
      if (read(fd, &c, 1) != 1) break;
      if (c == '\n') return ":" + number;
      number += c;
    }
    return {};
  }
  pid_t pid_ = -1;
  std::string display_;
};
