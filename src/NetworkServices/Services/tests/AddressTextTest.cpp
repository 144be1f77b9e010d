#include "NetworkServices/Services/AddressText.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <gtest/gtest.h>

namespace {

TEST(AddressText, ReadsHostAndPortOfEachFamily) {
  TCP::SocketAddress v4;
  v4.SetIPv4(0x7F000001u, 5017, AF_INET, true);
  EXPECT_EQ(TCPServer::AddressHost(v4), "127.0.0.1");
  EXPECT_EQ(TCPServer::AddressPort(v4), 5017);

  sockaddr_in6 raw6{};
  raw6.sin6_family = AF_INET6;
  raw6.sin6_port = htons(65535);
  ASSERT_EQ(inet_pton(AF_INET6, "fe80::1:2", &raw6.sin6_addr), 1);
  TCP::SocketAddress v6;
  v6.Assign(reinterpret_cast<const sockaddr*>(&raw6), sizeof raw6);
  EXPECT_EQ(TCPServer::AddressHost(v6), "fe80::1:2");
  EXPECT_EQ(TCPServer::AddressPort(v6), 65535);

  // Neither text nor port for an address that is not IP.
  sockaddr_un local{};
  local.sun_family = AF_UNIX;
  TCP::SocketAddress other;
  other.Assign(reinterpret_cast<const sockaddr*>(&local), sizeof local);
  EXPECT_EQ(TCPServer::AddressHost(other), "");
  EXPECT_EQ(TCPServer::AddressPort(other), 0);
}

}  // namespace
