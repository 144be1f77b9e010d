// The command line of gnss-board-sim: every value is checked, refusals name their option, and the
// program itself answers --help with exit 0 and a bad value with exit 2.

#include "CliOptions.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using GnssSim::CliOptions;
using GnssSim::CliParse;
using GnssSim::ParseCliOptions;

// A bare --serial gives an empty port name, and a value follows it after "=" instead of as the
// next argument. For --tcp the text before "=" is the number and the text after it the port. The
// seed is the largest 64-bit value, to show that nothing is lost on the way.
TEST(CliOptions, TakesEveryChannelWithItsPort) {
  CliOptions options;
  const auto result = ParseCliOptions({"--serial", "--serial=/dev/ser/b", "--tcp", "0", "--tcp", "5017=/dev/tcp/a",
                                       "--sharedmem", "GTA1=/dev/ser/c", "--port", "/dev/ser/a", "--seed", "18446744073709551615"},
                                      options);
  ASSERT_EQ(result.outcome, CliParse::Run) << result.error;
  EXPECT_EQ(options.serial, (std::vector<std::string>{"", "/dev/ser/b"}));
  ASSERT_EQ(options.tcp.size(), 2u);
  EXPECT_EQ(options.tcp[0].number, 0);
  EXPECT_EQ(options.tcp[1].number, 5017);
  EXPECT_EQ(options.tcp[1].port, "/dev/tcp/a");
  ASSERT_EQ(options.sharedmem.size(), 1u);
  EXPECT_EQ(options.sharedmem[0].name, "GTA1");
  EXPECT_EQ(options.ports, std::vector<std::string>{"/dev/ser/a"});
  EXPECT_TRUE(options.seedGiven);
  EXPECT_EQ(options.seed, 18446744073709551615ULL);
}

TEST(CliOptions, RefusesValuesThatDoNotFitTheirOption) {
  // The cases about other options start with --serial, so the refusal cannot come from a missing
  // channel. The second field is a piece of the message that must appear. 65536 and
  // 18446744073709551616 lie one above the largest accepted values.
  const struct {
    std::vector<std::string> arguments;
    const char* named;
  } cases[] = {
      {{"--tcp", "abc"}, "--tcp \"abc\""},
      {{"--tcp", "65536"}, "--tcp \"65536\""},
      {{"--tcp", "-1"}, "--tcp \"-1\""},
      {{"--tcp", ""}, "--tcp \"\""},
      {{"--tcp", "5017=ser/a"}, "--tcp port"},
      {{"--tcp"}, "--tcp needs"},
      {{"--serial", "--seed", "-5"}, "--seed \"-5\""},
      {{"--serial", "--seed", "18446744073709551616"}, "--seed"},
      {{"--serial", "--seed", "7x"}, "--seed \"7x\""},
      {{"--serial="}, "--serial="},
      {{"--sharedmem", "../x"}, "--sharedmem \"../x\""},
      {{"--sharedmem", "a/b"}, "--sharedmem \"a/b\""},
      {{"--serial", "--port", "ser/a"}, "--port \"ser/a\""},
      {{"--port", "/dev/ser/a"}, "at least one channel"},
      {{"--serial", "--scenario"}, "--scenario needs"},
      {{"--serial", "--bogus"}, "unknown option \"--bogus\""},
      {{}, "at least one channel"},
  };
  for (const auto& c : cases) {
    // Fresh options for each case keep values taken before a refusal out of the next one.
    CliOptions options;
    const auto result = ParseCliOptions(c.arguments, options);
    EXPECT_EQ(result.outcome, CliParse::Error) << c.named;
    EXPECT_NE(result.error.find(c.named), std::string::npos) << result.error;
  }
  CliOptions options;
  // A bad value ahead of --help is still an error, while --help alone needs no channel.
  EXPECT_EQ(ParseCliOptions({"--tcp", "abc", "--help"}, options).outcome, CliParse::Error);
  EXPECT_EQ(ParseCliOptions({"--help"}, options).outcome, CliParse::Help);
}

// Runs the program; returns its exit code and what it printed on both outputs.
int RunProgram(const std::string& arguments, std::string& output) {
  // The shell splits the arguments at blanks, and 2>&1 brings the error output into the one pipe
  // that is read.
  const std::string command = std::string(GNSS_BOARD_SIM_PROGRAM) + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  std::array<char, 512> buffer{};
  output.clear();
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  // pclose waits for the program and returns a wait status, not the exit code. A program ended by
  // a signal gives -1, which matches neither 0 nor 2.
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CliOptions, TheProgramAnswersHelpAndRefusesBadValues) {
  std::string output;
  EXPECT_EQ(RunProgram("--help", output), 0);
  EXPECT_NE(output.find("usage: gnss-board-sim"), std::string::npos);
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--tcp abc", "gnss-board-sim: --tcp \"abc\" is not a port number"},
      {"--serial --seed -5", "gnss-board-sim: --seed \"-5\""},
      {"", "gnss-board-sim: at least one channel"},
      {"--serial --scenario /nonexistent/scenario.txt", "/nonexistent/scenario.txt"},
  };
  // A scenario file that cannot be found ends with the same exit code 2 as a bad argument, and its
  // path is in the output.
  for (const auto& c : cases) {
    EXPECT_EQ(RunProgram(c.arguments, output), 2) << c.arguments;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
}

}  // namespace
