/*
 * Checks the scenario text reader inside the test process, then the simulator as a separate
 * program. The first cases parse scenario text and look at the fields it fills or at the error
 * text. The later ones start the built program: one through the shell for its exit code, the other
 * with posix_spawn, which gives the test a process id to signal. That last test reads the
 * terminal's path from the program's output, talks to it as a port user would, and follows the air
 * side through a file.
 */
#include "ModemScenario.h"

#include "ModemBench.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

TEST(ModemScenario, ExampleFileReads) {
  UhfSim::ModemScenario scenario;
  std::string error;
  ASSERT_TRUE(UhfSim::LoadModemScenarioFile(UHF_MODEM_SIM_SCENARIOS "/fq915-status.txt", scenario, error)) << error;
  EXPECT_EQ(UhfSim::Dialect::Fq915, scenario.dialect);
  EXPECT_EQ("4", scenario.values["LINK PWRB"]);
  EXPECT_TRUE(scenario.welcomeSplit);
  EXPECT_EQ(1000, scenario.rebootMs);
}

TEST(ModemScenario, RefusedLinesNameTheirLine) {
  for (const char* bad : {"dialect gsm", "value LINK PWRB 3", "fault late soon", "fault nothing", "welcome half",
                          "reboot -1", "receiver zmodem", "speed 9600"}) {
    UhfSim::ModemScenario scenario;
    std::string error;
    EXPECT_FALSE(UhfSim::ParseModemScenario(std::string("# first\n") + bad + "\n", scenario, error)) << bad;
    EXPECT_EQ(0u, error.find("line 2: ")) << bad << ": " << error;
  }
}

TEST(ModemScenario, ValuesTakeEscapes) {
  UhfSim::ModemScenario scenario;
  std::string error;
  // The literal holds a backslash and a letter for each escape, which the reader must turn into
  // real CR and LF; only the last \n ends the scenario line.
  ASSERT_TRUE(UhfSim::ParseModemScenario("value STATE = A=1\\r\\nB=2\n", scenario, error)) << error;
  EXPECT_EQ("A=1\r\nB=2", scenario.values["STATE"]);
}

TEST(ModemSimProgram, RefusesBadOptionsWithExitTwo) {
  for (const char* options : {"--dialect gsm", "--scenario /no/such/file", "--frobnicate", "--air /no/such/file --air-after /tmp/x",
                              "--air-after /tmp/x", "--air-received /no/such/folder/air.bin"}) {
    // The options stay outside the quotes so that the shell splits them into separate arguments.
    const std::string command = std::string("'" UHF_MODEM_SIM_PROGRAM "' ") + options + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << options;
    EXPECT_EQ(2, WEXITSTATUS(status)) << options;
  }
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bytes the program writes in data mode reach the file while the simulator runs, and only
// those: the escape and what is said in command mode stay out of it.
TEST(ModemSimProgram, AirReceivedFileTakesTheDataModeBytesAsTheyCome) {
  // mkdtemp writes the folder's name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/uhf-air-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  const std::string out = (folder / "out.txt").string();
  const std::string air = (folder / "air.bin").string();
  std::vector<char*> argv = {const_cast<char*>(UHF_MODEM_SIM_PROGRAM), const_cast<char*>("--air-received"),
                             const_cast<char*>(air.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int failed = ::posix_spawn(&pid, UHF_MODEM_SIM_PROGRAM, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_EQ(0, failed);
  std::string terminal;
  EXPECT_TRUE(UhfSimTest::Eventually([&] {
    // The file is read while the program may still be writing it, so a line without its end is not
    // accepted yet. "uhf: " is five characters long, hence the 5.
    const std::string text = FileText(out);
    const std::size_t end = text.find('\n');
    if (text.rfind("uhf: ", 0) != 0 || end == std::string::npos) return false;
    terminal = text.substr(5, end - 5);
    return true;
  }, 10000));
  const int line = terminal.empty() ? -1 : ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
  EXPECT_GE(line, 0) << terminal;
  if (line >= 0) {
    // Raw mode stops the terminal from translating CR and LF or echoing, which would change the
    // payload compared below.
    termios raw{};
    ::tcgetattr(line, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(line, TCSANOW, &raw);
    const auto say = [line](const std::string& bytes) {
      return ::write(line, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    };
    // The payload is the leave command itself: sent first in data mode it must reach the file,
    // sent again in command mode it must not.
    const std::string leave = "\r\nDATAMODE\r";
    EXPECT_TRUE(say(leave));
    EXPECT_TRUE(UhfSimTest::Eventually([&] { return FileText(air) == leave; })) << FileText(air);
    // Into command mode (answered), the leave line there, then payload again.
    EXPECT_TRUE(say("+++"));
    pollfd answered{line, POLLIN, 0};
    EXPECT_EQ(1, ::poll(&answered, 1, 3000)) << "the escape is answered";
    char answer[16];
    if (answered.revents & POLLIN) {
      EXPECT_GT(::read(line, answer, sizeof answer), 0);
    }
    EXPECT_TRUE(say(leave));
    EXPECT_TRUE(say("tail"));
    // Waits for the length only, so surplus bytes end the wait too and the exact comparison then
    // shows them.
    EXPECT_TRUE(UhfSimTest::Eventually([&] { return FileText(air).size() >= leave.size() + 4; })) << FileText(air);
    EXPECT_EQ(leave + "tail", FileText(air));
    ::close(line);
  }
  ::kill(pid, SIGTERM);
  // SIGTERM must lead to an orderly exit with code 0, not to death by the signal.
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
