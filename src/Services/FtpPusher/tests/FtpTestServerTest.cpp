// The test server itself: it must not outlive a test process that dies, or it keeps that
// process's standard error open and the test run waits on it.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FtpTestServer.h"

namespace {

TEST(FtpTestServerTest, EndsWhenTheTestProcessThatStartedItDies) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t test = ::fork();
  ASSERT_GE(test, 0);
  if (test == 0) {
    // A test process that starts the server, says the server's id and dies without a clean-up.
    ::close(report[0]);
    FtpTesting::FtpTestServer server;
    const pid_t id = server.Port() > 0 ? server.Pid() : -1;
    (void)!::write(report[1], &id, sizeof id);
    ::raise(SIGKILL);
  }
  ::close(report[1]);
  pid_t server = -1;
  ASSERT_EQ(::read(report[0], &server, sizeof server), static_cast<ssize_t>(sizeof server));
  ::close(report[0]);
  ASSERT_GT(server, 0) << "the server did not start";
  // The server is the dead process's child, not ours: its end is watched through a process handle.
  const int handle = static_cast<int>(::syscall(SYS_pidfd_open, server, 0));
  int status = 0;
  ASSERT_EQ(::waitpid(test, &status, 0), test);
  EXPECT_TRUE(WIFSIGNALED(status));
  if (handle < 0) {
    // Already gone (and reaped) before the handle was taken.
    EXPECT_NE(::kill(server, 0), 0);
    return;
  }
  pollfd ended{handle, POLLIN, 0};
  const int ready = ::poll(&ended, 1, 20000);
  ::close(handle);
  EXPECT_EQ(ready, 1) << "the server " << server << " outlived the test process";
  if (ready != 1) ::kill(server, SIGKILL);
}

}  // namespace
