#include "Utils/Sockets/NetworkGuard.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "Utils/Sockets/SocketHandle.h"

namespace {

namespace Guard = Util::NetworkGuard;

std::vector<std::string> refusals;
void Record(const std::string& what) { refusals.push_back(what); }

class NetworkGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    refusals.clear();
    Guard::SetRefusalHandler(&Record);
    ::setenv(Guard::kVariable, "1", 1);
  }
  void TearDown() override {
    ::unsetenv(Guard::kVariable);
    Guard::SetRefusalHandler(nullptr);
  }
};

sockaddr_in V4(const char* text, unsigned short port = 9) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  ::inet_pton(AF_INET, text, &address.sin_addr);
  return address;
}

sockaddr_in6 V6(const char* text) {
  sockaddr_in6 address{};
  address.sin6_family = AF_INET6;
  ::inet_pton(AF_INET6, text, &address.sin6_addr);
  return address;
}

TEST_F(NetworkGuardTest, OnlyLoopbackAddressesAreLocal) {
  const struct {
    const char* text;
    bool local;
  } v4[] = {{"127.0.0.1", true}, {"127.255.0.9", true}, {"128.0.0.1", false}, {"10.0.0.1", false}, {"0.0.0.0", false}};
  for (const auto& row : v4) {
    const sockaddr_in address = V4(row.text);
    EXPECT_EQ(Guard::IsLocal(reinterpret_cast<const sockaddr*>(&address), sizeof address), row.local) << row.text;
  }
  const struct {
    const char* text;
    bool local;
  } v6[] = {{"::1", true}, {"::ffff:127.0.0.2", true}, {"::ffff:10.0.0.1", false}, {"fe80::1", false}, {"::", false}};
  for (const auto& row : v6) {
    const sockaddr_in6 address = V6(row.text);
    EXPECT_EQ(Guard::IsLocal(reinterpret_cast<const sockaddr*>(&address), sizeof address), row.local) << row.text;
  }
  sockaddr_un unix{};
  unix.sun_family = AF_UNIX;
  EXPECT_TRUE(Guard::IsLocal(reinterpret_cast<const sockaddr*>(&unix), sizeof unix));
  // A length too short for the family is no address at all.
  const sockaddr_in loopback = V4("127.0.0.1");
  EXPECT_FALSE(Guard::IsLocal(reinterpret_cast<const sockaddr*>(&loopback), 4));
}

TEST_F(NetworkGuardTest, RefusesLookupsOfOutsideNamesBeforeTheResolverIsAsked) {
  addrinfo* found = nullptr;
  EXPECT_EQ(Guard::GetAddrInfo("update.example", "443", nullptr, &found), EAI_NONAME);
  EXPECT_EQ(found, nullptr);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_NE(refusals[0].find("update.example"), std::string::npos);
  // Loopback names and numeric addresses ask no resolver, so they pass.
  for (const char* name : {"localhost", "LOCALHOST", "127.0.0.1", "::1", "10.1.2.3"}) {
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    ASSERT_EQ(Guard::GetAddrInfo(name, "80", &hints, &found), 0) << name;
    ::freeaddrinfo(found);
  }
  EXPECT_EQ(refusals.size(), 1u);
}

TEST_F(NetworkGuardTest, RefusesConnectionsAndDatagramsOutsideLoopback) {
  const int stream = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(stream, 0);
  const sockaddr_in outside = V4("192.0.2.7", 443);
  errno = 0;
  EXPECT_EQ(Guard::Connect(stream, reinterpret_cast<const sockaddr*>(&outside), sizeof outside), -1);
  EXPECT_EQ(errno, ENETUNREACH);
  ::close(stream);
  const int datagram = ::socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(datagram, 0);
  EXPECT_EQ(Guard::SendTo(datagram, "x", 1, 0, reinterpret_cast<const sockaddr*>(&outside), sizeof outside), -1);
  const sockaddr_in local = V4("127.0.0.1", 9);
  EXPECT_EQ(Guard::SendTo(datagram, "x", 1, 0, reinterpret_cast<const sockaddr*>(&local), sizeof local), 1);
  ::close(datagram);
  ASSERT_EQ(refusals.size(), 2u);
  EXPECT_NE(refusals[0].find("192.0.2.7 port 443"), std::string::npos) << refusals[0];

  // The socket layer goes through the guard.
  TCP::SocketHandle handle;
  EXPECT_FALSE(handle.Connect(L"", L"192.0.2.7", L"80", AF_INET, SOCK_STREAM));
  EXPECT_EQ(refusals.size(), 3u);
}

TEST_F(NetworkGuardTest, ChecksTheHostOfAUrl) {
  const struct {
    const char* url;
    bool allowed;
  } rows[] = {{"http://127.0.0.1:8080/cgi-bin/x", true},
              {"https://localhost/x", true},
              {"ftp://user:secret@127.0.0.2/dir/", true},
              {"http://[::1]:99/", true},
              {"http://update.example/cgi-bin/x", false},
              {"http://10.0.0.1/", false},
              {"http://[fe80::1]/", false},
              {"http:///cgi-bin/x", false}};
  for (const auto& row : rows) EXPECT_EQ(Guard::AllowsUrl(row.url), row.allowed) << row.url;
  EXPECT_EQ(refusals.size(), 4u);
}

TEST_F(NetworkGuardTest, OffUnlessTheVariableSaysOn) {
  for (const char* value : {"", "0"}) {
    ::setenv(Guard::kVariable, value, 1);
    EXPECT_FALSE(Guard::IsOn()) << '"' << value << '"';
    EXPECT_TRUE(Guard::AllowsUrl("http://update.example/"));
  }
  ::unsetenv(Guard::kVariable);
  EXPECT_FALSE(Guard::IsOn());
  EXPECT_TRUE(refusals.empty());
}

TEST(NetworkGuardDeathTest, ARefusalEndsTheProcessWithItsReason) {
  ::setenv(Guard::kVariable, "1", 1);
  EXPECT_DEATH(Guard::AllowsUrl("http://update.example/"), "YQ network guard: refused the address \"http://update.example/\"");
  ::unsetenv(Guard::kVariable);
}

}  // namespace
