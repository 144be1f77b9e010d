#include "Process/InstallerEvent.h"
#include "Process/NamedEvent.h"
#include "Process/Process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace Host::Process;

class InstallerStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus a random number keep parallel or repeated runs from sharing an event or a
    // record file.
    const std::string unique = std::to_string(getpid()) + "-" + std::to_string(std::random_device()());
    eventName = "/yq-installer-" + unique;
    record = fs::temp_directory_path() / ("yq-installer-" + unique + ".txt");
    setenv(kInstallerEventVariable, eventName.c_str(), 1);
    setenv("YQ_INSTALLER_RECORD", record.c_str(), 1);
    // Clears a mode inherited from the shell or left by a test that set "never".
    unsetenv("YQ_INSTALLER_MODE");
  }
  void TearDown() override { fs::remove(record); }
  std::string Record() const {
    std::ifstream in(record);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string eventName;
  fs::path record;
};

TEST_F(InstallerStandInTest, RecordsItsArgumentsSignalsAndEndsAfterItsParent) {
  const SpawnResult parent = Spawn("/bin/sleep", {"30"});
  ASSERT_TRUE(parent.started);
  NamedEvent event(InstallerEventName());
  ASSERT_TRUE(event.Created());
  const SpawnResult installer = Spawn(INSTALLER_STAND_IN, {"/ProgramDir", "/opt/yq dir", "/PPID", std::to_string(parent.pid)});
  ASSERT_TRUE(installer.started);
  EXPECT_EQ(event.WaitFor(std::chrono::seconds(5)), NamedEvent::Wait::Signalled);
  int code = -1;
  // The timeout is the expected result: with the parent alive, the installer must still be
  // waiting.
  EXPECT_EQ(WaitForExit(installer.pid, std::chrono::milliseconds(200), &code), ExitWait::TimedOut);
  kill(parent.pid, SIGKILL);
  // Also reaps the killed parent. Until then it remains a zombie whose pid still exists, and the
  // installer would go on waiting.
  WaitForExit(parent.pid, std::chrono::seconds(5), &code);
  ASSERT_EQ(WaitForExit(installer.pid, std::chrono::seconds(5), &code), ExitWait::Exited);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Record(), std::string(INSTALLER_STAND_IN) + "\n/ProgramDir\n/opt/yq dir\n/PPID\n" +
                          std::to_string(parent.pid) + "\n--\n");
}

TEST_F(InstallerStandInTest, OnRequestItNeverSignals) {
  setenv("YQ_INSTALLER_MODE", "never", 1);
  NamedEvent event(InstallerEventName());
  ASSERT_TRUE(event.Created());
  const SpawnResult installer = Spawn(INSTALLER_STAND_IN, {});
  ASSERT_TRUE(installer.started);
  EXPECT_EQ(event.WaitFor(std::chrono::milliseconds(300)), NamedEvent::Wait::TimedOut);
  int code = -1;
  // No /PPID was passed, so the installer has nothing to wait for and ends by itself.
  EXPECT_EQ(WaitForExit(installer.pid, std::chrono::seconds(5), &code), ExitWait::Exited);
}

}  // namespace
