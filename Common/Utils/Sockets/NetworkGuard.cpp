/*
 * Checks name lookups, connections and datagrams before they reach the system, and while the guard
 * is on lets through those that stay on this machine. A refused call goes through Refuse to one
 * handler shared by the whole process. If that handler returns, the wrapper fails the way its
 * system call would, so callers need no extra error path. AllowsUrl makes the same decision from a
 * URL's text and opens no connection itself.
 */
#include "Utils/Sockets/NetworkGuard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Utils/Logging/Log.h"

namespace Util {
namespace NetworkGuard {

namespace {

// Standard error is written and flushed before the log, so the message is out before logging is
// tried and before abort ends the process.
void ReportAndAbort(const std::string& what) {
  const std::string line = "YQ network guard: refused " + what + " (" + kVariable + " is set)";
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  Util::Log(line);
  std::abort();
}

// Atomic because a refusal on one thread may meet a replacement on another. It is never null, as
// SetRefusalHandler turns null into the default, so Refuse calls it untested.
std::atomic<RefusalHandler> handler{&ReportAndAbort};

void Refuse(const std::string& what) { handler.load()(what); }

// A family other than the two IP ones keeps the start values and reads "? port 0".
std::string AddressText(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = "?";
  unsigned port = 0;
  if (address->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(address);
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    port = ntohs(in->sin_port);
  } else if (address->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
    ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
    port = ntohs(in6->sin6_port);
  }
  return std::string(text) + " port " + std::to_string(port);
}

}  // namespace

bool IsOn() {
  const char* value = std::getenv(kVariable);
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

bool IsLocal(const sockaddr* address, socklen_t length) {
  if (address == nullptr) return false;
  switch (address->sa_family) {
    case AF_UNIX:
      return true;
    case AF_INET: {
      // The length is tested before the cast, so a truncated address counts as outside and is not
      // read past its end.
      if (length < static_cast<socklen_t>(sizeof(sockaddr_in))) return false;
      const auto* in = reinterpret_cast<const sockaddr_in*>(address);
      return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    }
    case AF_INET6: {
      if (length < static_cast<socklen_t>(sizeof(sockaddr_in6))) return false;
      const in6_addr& in6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
      if (IN6_IS_ADDR_LOOPBACK(&in6)) return true;
      return IN6_IS_ADDR_V4MAPPED(&in6) && in6.s6_addr[12] == 127;
    }
    default:
      return false;
  }
}

bool IsLocalName(const char* host) {
  if (host == nullptr || *host == '\0') return true;
  for (const char* name : {"localhost", "localhost.localdomain", "ip6-localhost", "ip6-loopback"})
    if (::strcasecmp(host, name) == 0) return true;
  // The machine's own name: the resolver answers it from the machine's own tables.
  char own[256] = {};
  if (::gethostname(own, sizeof own - 1) == 0 && ::strcasecmp(host, own) == 0) return true;
  in6_addr numeric6{};
  in_addr numeric4{};
  return ::inet_pton(AF_INET, host, &numeric4) == 1 || ::inet_pton(AF_INET6, host, &numeric6) == 1;
}

int GetAddrInfo(const char* host, const char* service, const addrinfo* hints, addrinfo** results) {
  if (IsOn() && !IsLocalName(host)) {
    Refuse(std::string("the name lookup of \"") + host + "\"");
    // Reached only when a replaced handler returns; the default one ends the process.
    return EAI_NONAME;
  }
  return ::getaddrinfo(host, service, hints, results);
}

int Connect(int socket, const sockaddr* address, socklen_t length) {
  if (IsOn() && !IsLocal(address, length)) {
    Refuse("a connection to " + AddressText(address));
    errno = ENETUNREACH;
    return -1;
  }
  return ::connect(socket, address, length);
}

ssize_t SendTo(int socket, const void* data, size_t length, int flags, const sockaddr* target, socklen_t targetLength) {
  // Without a target the datagram goes to the socket's connected peer, so there is no address to
  // check here.
  if (target != nullptr && IsOn() && !IsLocal(target, targetLength)) {
    Refuse("a datagram to " + AddressText(target));
    errno = ENETUNREACH;
    return -1;
  }
  return ::sendto(socket, data, length, flags, target, targetLength);
}

bool AllowsUrl(const std::string& url) {
  if (!IsOn()) return true;
  std::size_t begin = url.find("://");
  begin = begin == std::string::npos ? 0 : begin + 3;
  const std::size_t end = url.find_first_of("/?#", begin);
  std::string authority = url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  const std::size_t user = authority.rfind('@');
  if (user != std::string::npos) authority.erase(0, user + 1);
  std::string host;
  if (!authority.empty() && authority.front() == '[') {
    // For "[::1]:80" the bracket is found at 4, so three characters, "::1", are taken.
    host = authority.substr(1, authority.find(']') - 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  in_addr numeric4{};
  in6_addr numeric6{};
  bool local = false;
  // Numeric hosts are judged here because IsLocalName accepts every numeric address and leaves the
  // range check to Connect.
  if (::inet_pton(AF_INET, host.c_str(), &numeric4) == 1) {
    local = (ntohl(numeric4.s_addr) >> 24) == 127;
  } else if (::inet_pton(AF_INET6, host.c_str(), &numeric6) == 1) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = numeric6;
    local = IsLocal(reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } else {
    // IsLocalName takes an empty name as the wildcard, but a URL without a host is refused.
    local = !host.empty() && IsLocalName(host.c_str());
  }
  if (!local) Refuse("the address \"" + url + "\"");
  return local;
}

void SetRefusalHandler(RefusalHandler replacement) { handler.store(replacement ? replacement : &ReportAndAbort); }

}  // namespace NetworkGuard
}  // namespace Util
