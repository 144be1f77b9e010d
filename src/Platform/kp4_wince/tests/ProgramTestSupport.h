#pragma once
// A device root per test for the real program: the program folder of the build tree (or a copy
// of it made of links, with one entry replaced), a settings file with the whole log switched on,
// a simulated communication board on the program's board port, and a way to start YQ as a
// process, wait for its trace and signal it.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BoardScenario.h"
#include "ComBoardSimulator.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

extern char** environ;

namespace ProgramTest {

inline std::filesystem::path ProgramFolder() { return std::filesystem::path(YQ_PROGRAM).parent_path(); }

class ProgramRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("yq-program-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(DataFolder());
    ::setenv("YQ_DEVICE_ROOT", (root / "device").c_str(), 1);
    ::setenv("YQ_HEADLESS", "1", 1);
    // Mesa's software rasteriser keeps a pool of idle threads to the end of the process, and
    // LeakSanitizer's exit check, which stops every thread, now and then crashes on them. One
    // thread draws the test frames just as well.
    ::setenv("LP_NUM_THREADS", "0", 1);
    // The settings these tests write leave the update service and the Internet probe empty, so the
    // program's first check would look up the built-in host, which the loopback guard of a test
    // run refuses by ending the program under test (a client's next send then fails). A port on
    // loopback where nothing listens, unless the run gives its own.
    ::setenv("YQ_UPDATE_ENDPOINT", "http://127.0.0.1:9/cgi-bin/wqgnss/cgi", 0);
    ::setenv("YQ_INTERNET_PROBE", "127.0.0.1:9", 0);
    // The help desk's client too, once the board's settings file is read.
    ::setenv("YQ_HELPDESK_ENDPOINT", "http://127.0.0.1:9/cgi-bin/wqgnss/cgi", 0);
    for (const char* name : {"YQ_PROGRAM_DIR", "YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_DATA_DIR", "YQ_GEODATA_DIR",
                             "YQ_REGISTRY_FILE", "DISPLAY"})
      ::unsetenv(name);
    // The whole run is logged to the trace file from the start, so the tear-down lines can be
    // read back.
    ::setenv("YQ_TRACE_FILE", "1", 1);
    std::ofstream(DataFolder() / "KP4Settings.ini") << "[Common]\nStng/Common/System/Debug=on\n";
    // The device's communication board on its port "COM2", for the program in this process and
    // the ones it starts: without one, the board model runs its whole rate detection (seconds,
    // under the board's lock) on each of its first connects, and every run waits through them.
    // Its clock runs high from the start, as the walks' board does: found at the detection's
    // second rate, once, and every later command costs milliseconds, not 600 baud's second and
    // a half.
    ComBoardSim::BoardScenario board;
    board.startHigh = true;
    commBoard = std::make_unique<ComBoardSim::ComBoardSimulator>(board);
    const std::string commBoardPath = commBoard->Open();
    ASSERT_FALSE(commBoardPath.empty()) << "no pseudo-terminal for the communication board";
    ASSERT_TRUE(commBoard->Start());
    ::setenv("YQ_PORT_MAP", ("COM2=" + commBoardPath).c_str(), 1);
  }
  void TearDown() override {
    // A check that failed before its run was ended leaves no process behind: the program runs
    // until something ends it. Only a child not yet reaped is still ours to kill.
    for (const pid_t pid : Started()) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
      }
    }
    Started().clear();
    if (commBoard) commBoard->Stop();
    commBoard.reset();
    ::unsetenv("YQ_PORT_MAP");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  std::filesystem::path DataFolder() const { return root / "device" / "Mounted Volume" / "YQ Data"; }
  std::filesystem::path LockFile() const { return root / "device" / "run" / "C869F23A-B643-4b89-9E3B-6F351CB3220B.lock"; }

  std::string Trace() const {
    std::ifstream in(DataFolder() / "YQ_TRACE.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t Count(const std::string& line) const {
    const std::string text = Trace();
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
  }
  // Real time: the program runs on its own clock.
  bool WaitForTrace(const std::string& line, std::chrono::seconds limit = std::chrono::seconds(60)) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Trace().find(line) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // A program folder of links to the built one, with the entry `replaced` left out.
  std::filesystem::path LinkedProgramFolder(const std::string& replaced) {
    const std::filesystem::path folder = root / "program";
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder()))
      if (entry.path().filename() != replaced) std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    return folder;
  }

  static pid_t Start(const std::vector<std::string>& arguments, const std::string& program = YQ_PROGRAM) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    Started().push_back(pid);
    return pid;
  }
  // The exit code; -1 for a process that was ended by a signal or did not end within the limit
  // (it is killed then).
  static int Wait(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      const pid_t done = ::waitpid(pid, &status, WNOHANG);
      if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
  }

  // Ends a started program as a timed run is ended from outside: SIGTERM once `line` is in its
  // trace (the signal handlers are in place long before). The exit code, as Wait gives it.
  int EndOnceTraced(pid_t pid, const std::string& line = "Starting application...") const {
    EXPECT_TRUE(WaitForTrace(line)) << "never traced: " << line;
    ::kill(pid, SIGTERM);
    return Wait(pid);
  }

  // Each line found after the one before it.
  static void ExpectInOrder(const std::string& text, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
      const std::size_t found = text.find(line, at);
      ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
      at = found + line.size();
    }
  }

  std::filesystem::path root;
  std::unique_ptr<ComBoardSim::ComBoardSimulator> commBoard;

 private:
  static std::vector<pid_t>& Started() {
    static std::vector<pid_t> pids;
    return pids;
  }
};

// The folder roots and program paths the process keeps, read again from the environment: after a
// test has pointed it at its own device root, and after the root is gone.
inline void ReloadProgramRoots() {
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

// A device root for the program's parts run inside the test process.
class InProcessRootTest : public ProgramRootTest {
 protected:
  void SetUp() override {
    ProgramRootTest::SetUp();
    ReloadProgramRoots();
  }
  void TearDown() override {
    ReloadProgramRoots();
    ProgramRootTest::TearDown();
  }
};

// The tear-down of a normal end, in its order.
inline const std::vector<std::string>& TearDownLines() {
  static const std::vector<std::string> lines = {
      "Starting application...", "GUI destructing", "GUI has been destructed", "Resources destructing",
      "CGUIInputMedia::DeleteInstance - done", "calling DestructGraphicsClasses", "calling OnExit",
      "KP4AppRegistry closing", "YQcoreRegistry::DeinitializeModules successful", "ShutdownProtobufLibrary success",
      "OnExit - done", "Resources have been destructed", "Application destructing", "Application has been destructed",
      "AppEntryPoint completed"};
  return lines;
}

}  // namespace ProgramTest
