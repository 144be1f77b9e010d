// The gallery's refusing port: the same number for copies that run side by side, every connect
// refused, and never a port where something listens.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GalleryNetwork.h"

namespace YqTool {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

// A listening loopback socket on a port the host picks; its port. `shared`: it lets others of the
// same user bind the port too, so only the refusing port's own look finds it taken.
int Listen(int& socket, bool shared = false) {
  socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  if (shared) ::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket, 1) != 0 || ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return 0;
  return ntohs(address.sin_port);
}

bool ConnectRefused(int port) {
  const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  const bool refused = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
  ::close(probe);
  return refused;
}

TEST(GalleryNetworkTest, CopiesSideBySideHoldTheSamePortAndEveryConnectIsRefused) {
  // A port free a moment ago stands for the gallery's own.
  int listener = -1;
  const int free = Listen(listener);
  ::close(listener);
  ASSERT_GT(free, 0);
  const RefusingLoopbackPort first(free);
  const RefusingLoopbackPort second(first.Port());
  EXPECT_EQ(first.Port(), free);
  EXPECT_EQ(second.Port(), free) << "the second copy shares the port";
  EXPECT_TRUE(ConnectRefused(free));
  EXPECT_EQ(first.Url("/cgi"), "http://127.0.0.1:" + std::to_string(free) + "/cgi");
}

TEST(GalleryNetworkTest, APortWhereSomethingListensIsLeftForOneTheHostPicks) {
  for (const bool shared : {false, true}) {
    int listener = -1;
    const int busy = Listen(listener, shared);
    ASSERT_GT(busy, 0);
    const RefusingLoopbackPort nowhere(busy);
    EXPECT_GT(nowhere.Port(), 0);
    EXPECT_NE(nowhere.Port(), busy) << "shared " << shared;
    EXPECT_TRUE(ConnectRefused(nowhere.Port()));
    ::close(listener);
  }
}

}  // namespace
}  // namespace YqTool
