// The generated chat script run by the real chat program (Debian ppp) against the simulated
// phone module on a pseudo-terminal.

#include "DialUp/PppdFiles.h"
#include "Process/ProgramSearch.h"

#include "GsmModemScenario.h"
#include "GsmModemSimulator.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

extern char** environ;

namespace {

std::string FindChat() {
  for (const char* candidate : {"/usr/sbin/chat", "/sbin/chat"})
    if (::access(candidate, X_OK) == 0) return candidate;
  return Host::Process::FindProgram("chat");
}

// chat with its standard input and output on the terminal, as pppd runs it; its exit status.
int RunChat(const std::string& chat, const std::string& script, const std::string& terminal) {
  const int fd = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, 0);
  posix_spawn_file_actions_adddup2(&actions, fd, 1);
  std::vector<std::string> arguments = {chat, "-f", script};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, chat.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fd);
  if (spawned != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit status of the generated script run against a module of the scenario.
int ChatAgainst(const std::string& chat, const GsmSim::GsmModemScenario& scenario) {
  GsmSim::GsmModemSimulator modem(scenario);
  const std::string terminal = modem.Open();
  if (terminal.empty() || !modem.Start()) return -1;
  Host::DialUp::DialEntry entry;
  entry.pdpId = "1";
  entry.apn = "internet.example";
  char pattern[] = "/tmp/gprschatXXXXXX";
  if (::mkdtemp(pattern) == nullptr) return -1;
  const std::string folder = std::string(pattern) + "/ppp";
  int status = -1;
  if (Host::DialUp::WritePrivateFile(folder, "GPRS.chat", Host::DialUp::ChatScriptText(entry)))
    status = RunChat(chat, folder + "/GPRS.chat", terminal);
  EXPECT_TRUE(modem.WaitForLine("AT+CGDCONT=1,\"IP\",\"internet.example\"", 2000));
  if (!scenario.gprsError) {
    EXPECT_TRUE(modem.WaitForLine("ATD*99***1#", 2000));
  }
  modem.Stop();
  EXPECT_EQ(std::system(("rm -rf " + std::string(pattern)).c_str()), 0);
  return status;
}

}  // namespace

TEST(ChatScriptTest, BringsTheModuleToConnectAndFailsOnError) {
  const std::string chat = FindChat();
  if (chat.empty()) {
    GTEST_SKIP() << "the chat program (Debian package ppp) is not installed";
  }
  GsmSim::GsmModemScenario connects;
  EXPECT_EQ(ChatAgainst(chat, connects), 0);
  GsmSim::GsmModemScenario refuses;
  std::string error;
  ASSERT_TRUE(GsmSim::ParseGsmScenario("gprs error\n", refuses, error)) << error;
  ASSERT_TRUE(refuses.gprsError);
  EXPECT_NE(ChatAgainst(chat, refuses), 0);
}
