#include "Process/NamedEvent.h"
#include "Process/Process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace Host::Process;

std::string UniqueName(const char* what) {
  return std::string("/yq-test-") + what + "-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device()());
}

TEST(ProcessTest, ArgumentsReachTheProgramAsGivenWithoutAShell) {
  const fs::path folder = fs::temp_directory_path() / UniqueName("spawn").substr(1);
  fs::create_directories(folder);
  const std::string tricky = (folder / "a b \"c\" $(x) ;d").string();
  const SpawnResult started = Spawn("/usr/bin/touch", {tricky});
  ASSERT_TRUE(started.started) << started.error;
  int code = -1;
  ASSERT_EQ(WaitForExit(started.pid, std::chrono::seconds(5), &code), ExitWait::Exited);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::exists(tricky));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

TEST(ProcessTest, NoDescriptorButTheStandardOnesIsInherited) {
  const int kept = open("/dev/null", O_RDONLY);  // without O_CLOEXEC on purpose
  ASSERT_GE(kept, 3);
  const SpawnResult started = Spawn("/usr/bin/test", {"-e", "/proc/self/fd/" + std::to_string(kept)});
  ASSERT_TRUE(started.started);
  int code = -1;
  ASSERT_EQ(WaitForExit(started.pid, std::chrono::seconds(5), &code), ExitWait::Exited);
  EXPECT_EQ(code, 1);
  close(kept);
}

TEST(ProcessTest, OnlyAbsolutePathsOfExistingProgramsStart) {
  EXPECT_EQ(Spawn("touch", {"x"}).error, EINVAL);
  EXPECT_FALSE(Spawn("", {}).started);
  EXPECT_FALSE(Spawn("/nonexistent/Installer.exe", {}).started);
}

TEST(ProcessTest, WaitingForAProgramEndsAtTheDeadline) {
  const SpawnResult started = Spawn("/bin/sleep", {"5"});
  ASSERT_TRUE(started.started);
  int code = -1;
  EXPECT_EQ(WaitForExit(started.pid, std::chrono::milliseconds(100), &code), ExitWait::TimedOut);
  kill(started.pid, SIGKILL);
  EXPECT_EQ(WaitForExit(started.pid, std::chrono::seconds(5), &code), ExitWait::Exited);
  EXPECT_EQ(code, 128 + SIGKILL);
}

TEST(NamedEventTest, SignalledTimedOutExclusiveAndUnlinked) {
  const std::string name = UniqueName("event");
  {
    NamedEvent event(name);
    ASSERT_TRUE(event.Created()) << event.Error();
    NamedEvent second(name);
    EXPECT_FALSE(second.Created());
    EXPECT_EQ(second.Error(), EEXIST);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(event.WaitFor(std::chrono::milliseconds(100)), NamedEvent::Wait::TimedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    std::thread other([&name] { EXPECT_TRUE(NamedEvent::Signal(name)); });
    EXPECT_EQ(event.WaitFor(std::chrono::seconds(5)), NamedEvent::Wait::Signalled);
    other.join();
  }
  // The owner is gone: so is the name.
  EXPECT_FALSE(NamedEvent::Signal(name));
  NamedEvent again(name);
  EXPECT_TRUE(again.Created());
}

TEST(NamedEventTest, NamesAreChecked) {
  for (const char* bad : {"", "/", "noslash", "/a/b"}) {
    NamedEvent event(bad);
    EXPECT_FALSE(event.Created()) << bad;
    EXPECT_FALSE(NamedEvent::Signal(bad)) << bad;
  }
}

}  // namespace
