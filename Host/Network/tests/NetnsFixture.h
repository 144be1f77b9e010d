#pragma once
// A network namespace of the test's own (unique name, removed afterwards) holding a veth pair
// "yqa" / "yqb" with the peer yqb at 192.0.2.1/24; the body of InNamespace runs on a thread
// inside it. Needs root and iproute2; skips otherwise.

#include "Process/Process.h"
#include "Process/ProgramSearch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace NetnsTesting {

inline bool RunIp(const std::vector<std::string>& arguments) {
  const std::string ip = Host::Process::FindProgram("ip");
  const auto started = Host::Process::Spawn(ip, arguments);
  int code = -1;
  return started.started &&
         Host::Process::WaitForExit(started.pid, std::chrono::milliseconds(10000), &code) ==
             Host::Process::ExitWait::Exited &&
         code == 0;
}

// The kernel reports carrier changes a moment later (its link watch runs up to a second late), so
// link states are awaited, at most a few seconds.
inline bool Eventually(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The output of `ip -n NS ARGS...`; the namespace name is ours and the arguments are constants.
inline std::string IpOutput(const std::string& space, const std::string& arguments) {
  const std::string command = Host::Process::FindProgram("ip") + " -n " + space + " " + arguments;
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

class NamespaceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) {
      GTEST_SKIP() << "needs root to create a network namespace";
    }
    if (Host::Process::FindProgram("ip").empty()) {
      GTEST_SKIP() << "iproute2 `ip` is not installed";
    }
    static std::atomic<int> counter{0};
    space_ = "yqnet" + std::to_string(::getpid()) + "x" + std::to_string(counter++);
    if (!RunIp({"netns", "add", space_})) {
      GTEST_SKIP() << "`ip netns add` failed (no namespace support here)";
    }
    created_ = true;
    ASSERT_TRUE(RunIp({"-n", space_, "link", "add", "yqa", "type", "veth", "peer", "name", "yqb"}));
    ASSERT_TRUE(RunIp({"-n", space_, "link", "set", "yqb", "up"}));
    ASSERT_TRUE(RunIp({"-n", space_, "addr", "add", "192.0.2.1/24", "dev", "yqb"}));
  }
  void TearDown() override {
    if (created_) {
      EXPECT_TRUE(RunIp({"netns", "del", space_}));
    }
  }

  // Runs the body on a thread that has entered the namespace (the test thread stays outside).
  void InNamespace(const std::function<void()>& body) {
    std::thread worker([&] {
      const int fd = ::open(("/run/netns/" + space_).c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::setns(fd, CLONE_NEWNET), 0);
      ::close(fd);
      body();
    });
    worker.join();
  }

  std::string space_;
  bool created_ = false;
};

}  // namespace NetnsTesting
