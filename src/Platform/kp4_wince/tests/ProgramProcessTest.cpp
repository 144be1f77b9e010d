// YQ as a process: its exits, its single instance and a broken theme.

#include "ProgramTestSupport.h"

#include <cstdio>

#include "XvfbServer.h"

namespace {

using ProgramTest::ProgramRootTest;

TEST_F(ProgramRootTest, ExitAfterEndsWithTheTearDownInOrderAndCodeZero) {
  const pid_t pid = Start({"--exit-after", "1"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait(pid), 0);
  ExpectInOrder(Trace(), ProgramTest::TearDownLines());
  ExpectInOrder(Trace(), {"Exit requested: time limit", "GUI destructing"});
  // The start-up's registry values.
  std::ifstream registry(root / "device" / "registry.txt");
  const std::string values((std::istreambuf_iterator<char>(registry)), {});
  EXPECT_NE(values.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\KELVO GNSS\\KP4]"), std::string::npos);
  EXPECT_NE(values.find("\"KP4 Path\"=sz:\"" + ProgramTest::ProgramFolder().string() + "\""), std::string::npos);
  EXPECT_NE(values.find("\"GNSS Board\"=sz:\"\""), std::string::npos);
}

TEST_F(ProgramRootTest, SigtermDuringTheLoopEndsInOrderWithCodeZero) {
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForTrace("Starting application..."));
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0);
  ExpectInOrder(Trace(), ProgramTest::TearDownLines());
  ExpectInOrder(Trace(), {"Exit requested: signal", "GUI destructing"});
}

TEST_F(ProgramRootTest, ASecondInstanceReturnsZeroAtOnceAndSilently) {
  const pid_t first = Start({"--exit-after", "60"});
  ASSERT_GT(first, 0);
  ASSERT_TRUE(WaitForTrace("Starting application..."));
  const pid_t second = Start({"--exit-after", "60"});
  EXPECT_EQ(Wait(second, std::chrono::seconds(30)), 0);
  EXPECT_EQ(Count("Init Sound Ids"), 1u);
  EXPECT_EQ(Count("AppEntryPoint completed"), 0u);
  ::kill(first, SIGTERM);
  EXPECT_EQ(Wait(first), 0);
}

TEST_F(ProgramRootTest, ALockHeldFromOutsideKeepsTheProgramFromStarting) {
  std::filesystem::create_directories(LockFile().parent_path());
  const std::string command = "flock '" + LockFile().string() + "' '" + std::string(YQ_PROGRAM) + "' --exit-after 60";
  FILE* run = ::popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  const int status = ::pclose(run);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Trace(), "");
}

TEST_F(ProgramRootTest, ABrokenThemeEndsTheStartWithCodeOne) {
  const std::filesystem::path program = LinkedProgramFolder("Styles");
  std::filesystem::create_directories(program / "Styles");
  std::ofstream(program / "Styles" / "si_HomeScreen_Grey.plain") << "<Style><not closed";
  ::setenv("YQ_PROGRAM_DIR", program.c_str(), 1);
  const pid_t pid = Start({"--exit-after", "60"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait(pid), 1);
  const std::string trace = Trace();
  ExpectInOrder(trace, {"ThemeLoader::LoadThemes", "Data Dictionary closing",
                        "YQcoreRegistry::DeinitializeModules successful", "AppEntryPoint completed"});
  EXPECT_EQ(trace.find("GUI destructing"), std::string::npos);
  EXPECT_EQ(trace.find("Starting application..."), std::string::npos);
  // No lock is left behind: the next start runs.
  ::unsetenv("YQ_PROGRAM_DIR");
  const pid_t next = Start({"--exit-after", "0"});
  EXPECT_EQ(Wait(next), 0);
}

TEST_F(ProgramRootTest, AMissingRendererTakesTheLoadFailureWithCodeOne) {
  ::setenv("YQ_PROGRAM_DIR", LinkedProgramFolder("libCartavel.so").c_str(), 1);
  const pid_t pid = Start({"--exit-after", "60"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait(pid), 1);
  EXPECT_NE(Trace().find("Can't load library "), std::string::npos);
}

TEST_F(ProgramRootTest, InAnX11WindowTheProgramRunsAndEndsTheSameWay) {
  XvfbServer server;
  if (!server.IsRunning()) GTEST_SKIP() << "no Xvfb";
  ::setenv("DISPLAY", server.Display().c_str(), 1);
  ::unsetenv("YQ_HEADLESS");
  const pid_t pid = Start({"--exit-after", "1"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait(pid), 0);
  ::unsetenv("DISPLAY");
  ExpectInOrder(Trace(), ProgramTest::TearDownLines());
}

TEST_F(ProgramRootTest, NoRunSetsTheHostClockOrReboots) {
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "no strace";
  const std::string calls = (root / "calls.txt").string();
  // The leak checker cannot run under a tracer.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=clock_settime,settimeofday,reboot -o '" + calls + "' '" +
                              std::string(YQ_PROGRAM) + "' --exit-after 1";
  const int status = std::system(command.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && !std::filesystem::exists(calls))
    GTEST_SKIP() << "strace cannot trace here";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(calls);
  std::string line, seen;
  while (std::getline(in, line))
    if (line.find("clock_settime(") != std::string::npos || line.find("settimeofday(") != std::string::npos ||
        line.find("reboot(") != std::string::npos)
      seen += line + "\n";
  EXPECT_EQ(seen, "");
  ExpectInOrder(Trace(), {"UpdateTimeFromPowerBoard()", "AppEntryPoint completed"});
}

TEST_F(ProgramRootTest, AWindowThatCannotBeMadeEndsWithTheTearDownAndCodeOne) {
  // A display that does not exist: the window fails inside the guarded region.
  ::setenv("DISPLAY", ":65000", 1);
  ::unsetenv("YQ_HEADLESS");
  const pid_t pid = Start({"--exit-after", "60"});
  ASSERT_GT(pid, 0);
  const int code = Wait(pid);
  ::unsetenv("DISPLAY");
  EXPECT_EQ(code, 1);
  ExpectInOrder(Trace(), {"Starting application...", "WinMain: GUILIANI exception occurred",
                          "AppStartup::Init: Could not create window.", "GUI destructing", "GUI has been destructed",
                          "Resources destructing", "calling OnExit", "Application has been destructed",
                          "AppEntryPoint completed"});
}

}  // namespace
