// The start-up signal: a test plays the launcher that waits on the event.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ScreenFramework/Tasks/StartupSignal.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

// Gives each test a device root of its own under the temporary folder, named after the process id
// so that test programs running side by side do not share it.
class StartupSignalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("yq-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "run");
    ::setenv("YQ_DEVICE_ROOT", root_.c_str(), 1);
    // The roots are read again after each change of the variable, here and in TearDown, so later
    // tests do not keep the removed folder.
    Util::ReloadFolderRoots();
  }
  void TearDown() override {
    ::unsetenv("YQ_DEVICE_ROOT");
    Util::ReloadFolderRoots();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(StartupSignalTest, TheWaitingLauncherSeesTheEventSetAndTheSplashClosed) {
  ASSERT_EQ(::mkfifo(GetStartupEventPath().c_str(), 0600), 0);
  // Opened without blocking, as no writer exists yet: a blocking open would wait forever in this
  // single thread.
  const int launcher = ::open(GetStartupEventPath().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(launcher, 0);
  int closed = 0;
  SetSplashCloser([&] { ++closed; });
  SignalStartupComplete();
  char byte = 0;
  // Returns 1 only if a byte was really written; an empty pipe gives -1 or 0.
  EXPECT_EQ(::read(launcher, &byte, 1), 1);
  EXPECT_EQ(closed, 1);
  ::close(launcher);
  // The closer refers to the local counter, so it must go before the test returns.
  SetSplashCloser(nullptr);
}

TEST_F(StartupSignalTest, WithoutTheEventOnlyTheLogLineAppears) {
  TestSupport::LogCapture log;
  SignalStartupComplete();
  EXPECT_NE(log.Text().find(L"Can not Open Event [ErrorCode:2]"), std::wstring::npos);
  EXPECT_FALSE(std::filesystem::exists(GetStartupEventPath())) << "never created by the program";
}

}  // namespace
