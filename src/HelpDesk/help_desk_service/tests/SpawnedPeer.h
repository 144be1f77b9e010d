#pragma once
// Tests' helper programs that listen on loopback run in their own process: started with standard
// output on a pipe, they tell their port with a first line "PORT <n>" and are killed at the end.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace HelpDeskTest {

// Starts the program args[0] with `args`; `pid` gets its id (-1 when it could not be started).
// Returns the port of its first line, or 0 when it does not say one within 10 s.
inline int SpawnAndReadPort(std::vector<std::string> args, pid_t& pid) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string line;
  char c;
  pollfd p{out[0], POLLIN, 0};
  while (::poll(&p, 1, 10000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(out[0]);
  return line.rfind("PORT ", 0) == 0 ? std::stoi(line.substr(5)) : 0;
}

// Kills (a stalled peer would finish its wait first) and reaps a program SpawnAndReadPort started.
inline void KillSpawned(pid_t pid) {
  if (pid > 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

}  // namespace HelpDeskTest
