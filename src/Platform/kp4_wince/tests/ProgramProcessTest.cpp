// YQ as a process: its exits, its single instance, a broken theme, its first start on a fresh
// device root, and the TCP server on the simulated board as scripts/run.sh starts them.

#include "ProgramTestSupport.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include <X11/keysym.h>

#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "Utils/FileSystem/File.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Sockets/LoopbackHelpers.h"
#include "XTestKeyboard.h"
#include "XvfbServer.h"

namespace {


// Reads until `wanted` was seen, the peer closed or the limit ran out.
bool ReadUntil(TCP::SocketHandle& socket, const std::string& wanted, std::string& seen,
               std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  char buffer[8192];
  while (seen.find(wanted) == std::string::npos && std::chrono::steady_clock::now() < end) {
    const int got = socket.Receive(buffer, sizeof buffer, nullptr, 100);
    if (got < 0) break;
    if (got > 0) seen.append(buffer, static_cast<std::size_t>(got));
  }
  return seen.find(wanted) != std::string::npos;
}

bool Send(TCP::SocketHandle& socket, const std::string& text) {
  return socket.SendAll(text.data(), static_cast<int>(text.size()), 1000);
}

// The screens the program switched to, in order, from its trace.
std::string SwitchLines(const std::string& trace) {
  std::string lines;
  for (std::size_t at = trace.find("PrepareScreenSwitching to "); at != std::string::npos;
       at = trace.find("PrepareScreenSwitching to ", at + 1))
    lines += trace.substr(at, trace.find('\n', at) - at) + "\n";
  return lines;
}

// Whether the mapped top-level window named `title` on `display` shows anything but black within
// the limit: the program's frames reached it.
bool WindowShowsAFrame(const std::string& display, const std::string& title,
                       std::chrono::seconds limit = std::chrono::seconds(60)) {
  XTestKeyboard server(display);
  for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(50)))
    if (server.ShowsMoreThanBlack(server.FindWindow(title))) return true;
  return false;
}

// A loopback port nobody listens on now, below the range the kernel hands out to clients: the
// program binds it only at its first upkeep, seconds later, and under a loaded run another test's
// client connection could take a port from that range in between and keep the server from listening.
int FreeLoopbackPort() {
  int ephemeralFloor = 32768;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> ephemeralFloor;
  const int first = ephemeralFloor - 1 - static_cast<int>(::getpid() % 4000);
  for (int port = first; port > 1024 && port > first - 4000; --port) {
    TCP::SocketHandle probe;
    if (probe.Create(L"127.0.0.1", std::to_wstring(port), AF_INET, SOCK_STREAM, 0)) return port;
  }
  return 0;
}

// Every start here has the simulated board, laid out as scripts/run.sh lays it out (the board on
// "sharedmem:GTA1..3" of the device root, then YQ): without one, each start spends the device-kind
// query's 20 s looking for a board before it goes on.
class ProgramRootTest : public ProgramTest::ProgramRootTest {
 protected:
  void SetUp() override {
    ProgramTest::ProgramRootTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StartBoard()) << "the simulated board did not lay out its ports";
  }
  void TearDown() override {
    if (board_ > 0) {
      ::kill(board_, SIGTERM);
      Wait(board_, std::chrono::seconds(20));
    }
    ProgramTest::ProgramRootTest::TearDown();
  }

  pid_t board_ = -1;

 private:
  bool StartBoard() {
    const std::string scenario = std::string(YQ_SOURCE_DIR) + "/tools/GnssBoardSim/scenarios/stakeout-walk.txt";
    const std::string transcript = (root / "device" / "board-transcript.txt").string();
    std::filesystem::create_directories(root / "device" / "run");
    // Corrections on serial port A, the board's own TCP client port without a channel.
    board_ = Start({"--scenario", scenario, "--sharedmem", "GTA1=/dev/ser/b", "--sharedmem", "GTA2=/dev/ser/c",
                    "--sharedmem", "GTA3=/dev/ser/a", "--port", "/dev/tcpcl/a", "--transcript", transcript},
                   GNSS_BOARD_SIM);
    if (board_ <= 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const std::filesystem::path run = root / "device" / "run";
    while (std::chrono::steady_clock::now() < deadline) {
      if (std::filesystem::exists(run / "GTA1") && std::filesystem::exists(run / "GTA2") &&
          std::filesystem::exists(run / "GTA3"))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

// The program's ends and refusals: its exit codes, its single instance, a broken theme.
class ProgramExitTest : public ProgramRootTest {};
class ProgramInstanceTest : public ProgramRootTest {};

// The program at work on the board: its network services.
class ProgramOnBoardTest : public ProgramRootTest {
 protected:
  void TearDown() override {
    StopProgram();
    if (HasFailure()) std::cout << ServerLines() << "\nthe trace's last lines:\n" << TraceTail(80);
    ProgramRootTest::TearDown();
  }

  // The settings, with the whole log on, in the main file's common and group sections and in
  // the device settings file of the simulated board's serial number: the program takes that
  // file into use for the receiver's and the network services' values once the board works.
  void WriteSettings(const std::vector<std::pair<std::string, std::string>>& values) {
    std::string lines;
    for (const auto& value : values) lines += value.first + "=" + value.second + "\n";
    std::ofstream(DataFolder() / "KP4Settings.ini")
        << "[Common]\nStng/Common/System/Debug=on\n" << lines << "[GROUP]\nCUR_GROUP=F2\n[F2]\n" << lines;
    std::filesystem::create_directories(DataFolder() / "Settings" / "SubDB");
    std::ofstream(DataFolder() / "Settings" / "SubDB" / "SIM00000001.ini") << "[GROUP]\nCUR_GROUP=F2\n[F2]\n" << lines;
  }
  // What the trace says of the server and the receiver's settings file, for a failed exchange.
  std::string ServerLines() const {
    std::istringstream trace(Trace());
    std::string lines, line;
    while (std::getline(trace, line))
      if (line.find("TcpServer") != std::string::npos || line.find("OnReceiverWorkStarted") != std::string::npos ||
          line.find("network guard") != std::string::npos)
        lines += line + "\n";
    return "\nthe program's server lines:\n" + lines;
  }
  std::string TraceTail(std::size_t count) const {
    const std::string trace = Trace();
    std::size_t at = trace.size();
    for (std::size_t lines = 0; at > 0 && lines <= count; --at)
      if (trace[at - 1] == '\n') ++lines;
    return trace.substr(at);
  }
  // Ends the program still running when a check failed.
  void StopProgram() {
    if (program_ > 0) Wait(program_, std::chrono::seconds(0));
    program_ = -1;
  }

  pid_t program_ = -1;
};

// The command line is handed on unread: arguments the program knows nothing of start it as
// none do, and it runs until it is ended.
TEST_F(ProgramExitTest, AnyArgumentsStartTheProgramAsNoneDo) {
  const pid_t pid = Start({"--exit-after", "1", "--no-such-option", "-x"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForTrace("Starting application..."));
  EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "the program ended by itself";
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0);
  ExpectInOrder(Trace(), ProgramTest::TearDownLines());
  ExpectInOrder(Trace(), {"Exit requested: signal", "GUI destructing"});
  // The start-up's registry values.
  std::ifstream registry(root / "device" / "registry.txt");
  const std::string values((std::istreambuf_iterator<char>(registry)), {});
  EXPECT_NE(values.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\KELVO GNSS\\KP4]"), std::string::npos);
  EXPECT_NE(values.find("\"KP4 Path\"=sz:\"" + ProgramTest::ProgramFolder().string() + "\""), std::string::npos);
  // Written empty at the start; the board's name replaces it once the board has answered, which
  // may come before the end.
  EXPECT_NE(values.find("\"GNSS Board\"=sz:\""), std::string::npos);
}

// A user's run writes no trace file until its output is switched on at run time.
TEST_F(ProgramExitTest, WithoutBeingAskedTheStartUpLeavesTheTraceFileOff) {
  ::unsetenv("YQ_TRACE_FILE");
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  // Without a trace the lock tells that the program is past its signal handlers.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(LockFile()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(std::filesystem::exists(LockFile()));
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "YQ_TRACE.txt"));
}

TEST_F(ProgramExitTest, SigtermDuringTheLoopEndsInOrderWithCodeZero) {
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForTrace("Starting application..."));
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0);
  ExpectInOrder(Trace(), ProgramTest::TearDownLines());
  ExpectInOrder(Trace(), {"Exit requested: signal", "GUI destructing"});
}

TEST_F(ProgramInstanceTest, ASecondInstanceReturnsZeroAtOnceAndSilently) {
  const pid_t first = Start({});
  ASSERT_GT(first, 0);
  ASSERT_TRUE(WaitForTrace("Starting application..."));
  const pid_t second = Start({});
  EXPECT_EQ(Wait(second, std::chrono::seconds(30)), 0);
  EXPECT_EQ(Count("Init Sound Ids"), 1u);
  EXPECT_EQ(Count("AppEntryPoint completed"), 0u);
  ::kill(first, SIGTERM);
  EXPECT_EQ(Wait(first), 0);
}

TEST_F(ProgramInstanceTest, ALockHeldFromOutsideKeepsTheProgramFromStarting) {
  std::filesystem::create_directories(LockFile().parent_path());
  const std::string command = "flock '" + LockFile().string() + "' timeout -s TERM 120 '" + std::string(YQ_PROGRAM) + "'";
  FILE* run = ::popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  const int status = ::pclose(run);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Trace(), "");
}

TEST_F(ProgramInstanceTest, ABrokenThemeEndsTheStartWithCodeOne) {
  const std::filesystem::path program = LinkedProgramFolder("Styles");
  std::filesystem::create_directories(program / "Styles");
  std::ofstream(program / "Styles" / "si_HomeScreen_Grey.plain") << "<Style><not closed";
  ::setenv("YQ_PROGRAM_DIR", program.c_str(), 1);
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait(pid), 1);
  const std::string trace = Trace();
  ExpectInOrder(trace, {"ThemeLoader::LoadThemes", "Data Dictionary closing",
                        "YQcoreRegistry::DeinitializeModules successful", "AppEntryPoint completed"});
  EXPECT_EQ(trace.find("GUI destructing"), std::string::npos);
  EXPECT_EQ(trace.find("Starting application..."), std::string::npos);
  // No lock is left behind: the next start runs.
  ::unsetenv("YQ_PROGRAM_DIR");
  const pid_t next = Start({});
  ASSERT_GT(next, 0);
  EXPECT_EQ(EndOnceTraced(next), 0);
}

TEST_F(ProgramExitTest, AMissingRendererTakesTheLoadFailureWithCodeOne) {
  ::setenv("YQ_PROGRAM_DIR", LinkedProgramFolder("libCartavel.so").c_str(), 1);
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait(pid), 1);
  EXPECT_NE(Trace().find("Can't load library "), std::string::npos);
}

TEST_F(ProgramRootTest, InAnX11WindowTheProgramRunsAndEndsTheSameWay) {
  XvfbServer server;
  if (!server.IsRunning()) GTEST_SKIP() << "no Xvfb";
  ::setenv("DISPLAY", server.Display().c_str(), 1);
  ::unsetenv("YQ_HEADLESS");
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForTrace("Starting application..."));
  // The graphics open the default display on a connection of their own; the window made on the
  // program's connection still shows their frames.
  EXPECT_TRUE(WindowShowsAFrame(server.Display(), "YQ"));
  EXPECT_EQ(EndOnceTraced(pid), 0);
  ::unsetenv("DISPLAY");
  ExpectInOrder(Trace(), ProgramTest::TearDownLines());
}

TEST_F(ProgramRootTest, OnTheDesktopTheKeypadKeysOpenTheScreensAndTheCloseButtonEnds) {
  XvfbServer server;
  if (!server.IsRunning()) GTEST_SKIP() << "no Xvfb";
  XTestKeyboard keyboard(server.Display());
  if (!keyboard.IsAvailable()) GTEST_SKIP() << "the X test extension is not available";
  ::setenv("DISPLAY", server.Display().c_str(), 1);
  ::unsetenv("YQ_HEADLESS");
  const pid_t pid = Start({});
  ::unsetenv("DISPLAY");
  ASSERT_GT(pid, 0);
  // A switch drops the input that queued up while it ran: each press waits until the switch
  // before it has ended.
  const auto switched = [this](std::size_t switchesBefore, const std::string& title) {
    const std::string line = "PrepareScreenSwitching to \"" + title + "\"";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
      const std::string trace = Trace();
      const std::size_t at = trace.rfind(line);
      if (Count("SwitchToScreen END") > switchesBefore && at != std::string::npos &&
          trace.find("SwitchToScreen END", at) != std::string::npos)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  };
  ASSERT_TRUE(switched(0, "Home"));
  unsigned long window = 0;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       !window && std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(50)))
    window = keyboard.FindWindow("YQ");
  ASSERT_NE(window, 0u);
  keyboard.Focus(window);
  const struct {
    unsigned long keySym;
    const char* title;
  } presses[] = {// Escape is the left bottom-line button, "Back" on the Actions screen.
                 {XK_F1, "Actions"}, {XK_Escape, "Home"}, {XK_F6, "Action Screen"}, {XK_F2, "Map Screen"},
                 {XK_Home, "Home"}};
  for (const auto& press : presses) {
    const std::size_t before = Count("SwitchToScreen END");
    ASSERT_TRUE(keyboard.Tap(press.keySym));
    EXPECT_TRUE(switched(before, press.title)) << press.title << "\n" << SwitchLines(Trace());
  }
  keyboard.RequestClose(window);
  EXPECT_EQ(Wait(pid), 0);
  ExpectInOrder(Trace(), ProgramTest::TearDownLines());
  EXPECT_EQ(Trace().find("Exit requested: "), std::string::npos) << "a signal, not the close button, ended it";
}

// The X server going away (Xvfb killed, the desktop session ended) ends the program as its
// close does, with no confirmation for anyone to give, where Xlib would have called exit()
// under the feet of the program's threads.
TEST_F(ProgramRootTest, WhenTheXServerGoesAwayTheProgramEndsInOrderWithCodeZero) {
  XvfbServer server;
  if (!server.IsRunning()) GTEST_SKIP() << "no Xvfb";
  ::setenv("DISPLAY", server.Display().c_str(), 1);
  ::unsetenv("YQ_HEADLESS");
  const pid_t pid = Start({});
  ::unsetenv("DISPLAY");
  ASSERT_GT(pid, 0);
  // The Home screen drawn into the window.
  ASSERT_TRUE(WaitForTrace("SwitchToScreen END"));
  server.Stop();
  EXPECT_EQ(Wait(pid), 0);
  const std::string trace = Trace();
  ExpectInOrder(trace, ProgramTest::TearDownLines());
  ExpectInOrder(trace, {"Starting application...", "Exit requested: display connection lost", "GUI destructing"});
}

TEST_F(ProgramRootTest, NoRunSetsTheHostClockOrReboots) {
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "no strace";
  const std::string calls = (root / "calls.txt").string();
  const std::filesystem::path pidFile = root / "program.pid";
  // The shell names its own process, which then becomes the program, so the program can be
  // ended by its id while strace follows it. The leak checker cannot run under a tracer.
  const pid_t tracer =
      Start({"-f", "-qq", "-e", "trace=clock_settime,settimeofday,reboot", "-o", calls, "/bin/sh", "-c",
             "echo $$ > '" + pidFile.string() + ".part' && mv '" + pidFile.string() + ".part' '" + pidFile.string() +
                 "' && ASAN_OPTIONS=detect_leaks=0 exec '" + std::string(YQ_PROGRAM) + "'"},
            "/usr/bin/strace");
  ASSERT_GT(tracer, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool tracerEnded = false;
  while (!std::filesystem::exists(pidFile) && !tracerEnded && std::chrono::steady_clock::now() < deadline) {
    tracerEnded = ::waitpid(tracer, nullptr, WNOHANG) == tracer;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (tracerEnded) GTEST_SKIP() << "strace cannot trace here";
  pid_t program = 0;
  std::ifstream(pidFile) >> program;
  ASSERT_GT(program, 0);
  ASSERT_TRUE(WaitForTrace("Starting application..."));
  ::kill(program, SIGTERM);
  EXPECT_EQ(Wait(tracer), 0);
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
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  const int code = Wait(pid);
  ::unsetenv("DISPLAY");
  EXPECT_EQ(code, 1);
  ExpectInOrder(Trace(), {"Starting application...", "WinMain: GUILIANI exception occurred",
                          "AppStartup::Init: Could not create window.", "GUI destructing", "GUI has been destructed",
                          "Resources destructing", "calling OnExit", "Application has been destructed",
                          "AppEntryPoint completed"});
}

TEST_F(ProgramRootTest, TheFirstStartMakesTheApplicationRepositoryFromTheProgramsTemplate) {
  ASSERT_TRUE(std::filesystem::is_regular_file(ProgramTest::ProgramFolder() / "Application.db3"));
  const pid_t pid = Start({});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(EndOnceTraced(pid), 0);
  std::filesystem::path made;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "device"))
    if (entry.path().filename() == "Application.db3") made = entry.path();
  ASSERT_FALSE(made.empty()) << "no repository under the device root";
  EXPECT_EQ(std::filesystem::file_size(made), std::filesystem::file_size(ProgramTest::ProgramFolder() / "Application.db3"));
  // The trace names the file as the device does ("\Mounted Volume/..."), not by its host path.
  const std::string devicePath = Util::WideToUtf8(
      Util::FileSystem::File(WQDom::DomainModelNS::ApplicationNS::GetInternalRepositoryDirectory(), L"Application.db3")
          .GetFullPath());
  ExpectInOrder(Trace(), {"Hello from ApplicationDataBase\n" + devicePath + "\n"});
  EXPECT_EQ(Trace().find("Hello from ApplicationDataBase", Trace().find("Hello from ApplicationDataBase") + 1),
            std::string::npos)
      << "one check in a run";
}

TEST_F(ProgramOnBoardTest, TheTcpServerLetsALoggedInClientDriveTheBoardAndRefusesAWrongPassword) {
  const int port = FreeLoopbackPort();
  ASSERT_GT(port, 0);
  const std::string password = "Kw7-board-secret";
  WriteSettings({{"Stng/Communication/NetworkServices/tcp_server/isEnabled", "on"},
                 {"Stng/Communication/NetworkServices/tcp_server/settings/TCPport", std::to_string(port)},
                 // An address of an earlier lease: the server listens on the adapter's one.
                 {"Stng/Communication/NetworkServices/tcp_server/settings/IPAddress", "192.168.001.017"},
                 {"Stng/Communication/NetworkServices/tcp_server/settings/Password", password},
                 {"Stng/Gnss/ReceiveData/TCPServerFormat", "Command Mode"}});
  // The cable adapter on the loopback interface, as the end-to-end walks have it.
  ::setenv("YQ_NET_ADAPTER_MAP", "SMSC91181=lo", 1);
  const pid_t pid = program_ = Start({});
  ::unsetenv("YQ_NET_ADAPTER_MAP");
  ASSERT_GT(pid, 0);
  // The status controller's upkeep of the servers runs every 10 s.
  ASSERT_TRUE(WaitForTrace("TcpServer: listening on 127.0.0.1:" + std::to_string(port)));

  // The console exchange on a new connection; true when the expected answer came.
  const auto login = [port](TCP::SocketHandle& socket, const std::string& typed, const char* answer,
                            std::string& seen) {
    return TestSupport::ConnectLoopback(socket, port) && ReadUntil(socket, "login: ", seen) &&
           Send(socket, "surveyor\r\n") && ReadUntil(socket, "password: ", seen) && Send(socket, typed + "\r\n") &&
           ReadUntil(socket, answer, seen);
  };
  TCP::SocketHandle wrong;
  std::string refused;
  EXPECT_TRUE(login(wrong, "not-" + password, "login incorrect", refused)) << refused;
  TCP::SocketHandle client;
  std::string seen;
  ASSERT_TRUE(login(client, password, "logged in", seen)) << seen;
  // The board port is in command mode once the board works and its settings file is read: on a
  // loaded machine that may come well after the login.
  ASSERT_TRUE(WaitForTrace("OnReceiverWorkStarted"));
  // The simulator answers a command with its own echo id.
  seen.clear();
  bool answered = false;
  for (int attempt = 0; attempt < 10 && !answered; ++attempt) {
    ASSERT_TRUE(Send(client, "%7%print,/cur/term\r\n")) << ServerLines();
    answered = ReadUntil(client, "%7%", seen, std::chrono::seconds(2));
  }
  EXPECT_TRUE(answered) << seen << ServerLines();

  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0);
  program_ = -1;
  const std::string trace = Trace();
  EXPECT_NE(trace.find("TcpServer: login failed for "), std::string::npos);
  EXPECT_NE(trace.find(" logged in"), std::string::npos);
  EXPECT_EQ(trace.find(password), std::string::npos) << "a password in the log";
}

}  // namespace
