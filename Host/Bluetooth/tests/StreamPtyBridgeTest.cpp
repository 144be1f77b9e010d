/*
 * Runs the bridge with one end of a socket pair as its link while the test plays both the remote
 * device and the program at the terminal. It sends bytes each way, closes the remote end to see
 * the link go down, and destroys the bridge to see its port name go.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Bluetooth/StreamPtyBridge.h"
#include "Utils/Ports/PortMap.h"

namespace {

// What arrives on the descriptor within the time-out, up to `count` bytes.
std::string ReadFor(int fd, std::size_t count, int timeoutMs = 10000) {
  std::string out;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Polling in 50 ms steps keeps the deadline in force when nothing arrives. A time-out returns
  // what has come so far, so the caller's comparison shows the gap.
  while (out.size() < count && std::chrono::steady_clock::now() < until) {
    pollfd in{fd, POLLIN, 0};
    if (::poll(&in, 1, 50) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // An end of file or an error ends the wait early.
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

TEST(StreamPtyBridge, CarriesBothDirectionsAndTracksTheLink) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
  const std::wstring name = L"BTBRIDGE" + std::to_wstring(::getpid());
  std::string path;
  {
    // The bridge owns pair[0] from here on; the test closes only pair[1].
    Bluetooth::StreamPtyBridge bridge(pair[0], std::string(name.begin(), name.end()));
    ASSERT_TRUE(bridge.IsOpen());
    ASSERT_TRUE(Communication::ResolvePortPath(name, path));
    EXPECT_EQ(path, bridge.GetDevicePath());

    const int terminal = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    // Raw: binary bytes, "\r" and "\n" included, pass unchanged.
    const std::string fromRemote("$GPGGA\r\n\x00\x7F\x03", 11);
    // The text was built with its length, 6 + 2 + 3 = 11, because it holds a zero byte that would
    // otherwise end it.
    ASSERT_EQ(::write(pair[1], fromRemote.data(), fromRemote.size()), static_cast<ssize_t>(fromRemote.size()));
    EXPECT_EQ(ReadFor(terminal, fromRemote.size()), fromRemote);
    const std::string fromProgram = "+++\r";
    ASSERT_EQ(::write(terminal, fromProgram.data(), fromProgram.size()), 4);
    // A terminal that is not raw would turn this "\r" into "\n".
    EXPECT_EQ(ReadFor(pair[1], 4), fromProgram);

    EXPECT_TRUE(bridge.IsLinkUp());
    ::close(pair[1]);
    // The bridge's thread notices the close on its own time, so the flag is awaited, not read
    // once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (bridge.IsLinkUp() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(bridge.IsLinkUp());
    ::close(terminal);
  }
  EXPECT_FALSE(Communication::ResolvePortPath(name, path));
}

}  // namespace
