/*
 * Turns host names, services and raw addresses into each other and wraps the system calls that
 * accept, shut down and close sockets. Lookups run through NetworkGuard, take the first result,
 * copy it into a SocketAddress and free the list. Text results are built in UTF-8 and pass through
 * CopyWide, which checks the caller's buffer. Errors from errno or the resolver are translated
 * into the thread's last error, so callers read one set of numbers.
 */
#include "Utils/Sockets/SocketFunctions.h"

#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Sockets/NetworkGuard.h"
#include "Utils/Text/TextConversion.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>

namespace TCP {
namespace {

using Util::SetLastError;

bool CopyWide(const std::string& text, wchar_t* buffer, unsigned size) {
  const std::wstring wide = Util::Utf8ToWide(text);
  if (wide.size() + 1 > size) {
    SetLastError(Util::WinError::InsufficientBuffer);
    return false;
  }
  std::wmemcpy(buffer, wide.c_str(), wide.size() + 1);
  return true;
}

// Prefers the canonical name the resolver gives and falls back to the plain host name when the
// lookup fails. The result is empty when the host name itself cannot be read. One byte less than
// the array is offered, so the text stays terminated even when it is cut.
std::string LocalHostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return std::string();
  addrinfo hints{};
  hints.ai_flags = AI_CANONNAME;
  addrinfo* results = nullptr;
  std::string official(name);
  if (Util::NetworkGuard::GetAddrInfo(name, nullptr, &hints, &results) == 0 && results) {
    if (results->ai_canonname) official = results->ai_canonname;
    ::freeaddrinfo(results);
  }
  return official;
}

}  // namespace

// The shutdown comes first because close alone need not wake a thread blocked on the socket. Its
// result is ignored, since it also fails on a socket that was never connected, and that must not
// stop the close.
bool CloseSocket(int handle) {
  if (handle == -1) return false;
  ::shutdown(handle, SHUT_RDWR);
  if (::close(handle) == 0) return true;
  Util::SetLastSocketErrorFromErrno();
  return false;
}

bool ShutdownSocket(int handle) {
  if (handle == -1) return false;
  if (::shutdown(handle, SHUT_RDWR) == 0) return true;
  Util::SetLastSocketErrorFromErrno();
  return false;
}

int Accept(int listeningHandle) {
  for (;;) {
    // The close-on-exec flag is set in the same call, so a child started by another thread at that
    // moment cannot inherit the client.
    const int client = ::accept4(listeningHandle, nullptr, nullptr, SOCK_CLOEXEC);
    if (client != -1) return client;
    // A signal merely interrupted the wait, so accepting starts again instead of reporting an
    // error.
    if (errno == EINTR) continue;
    Util::SetLastSocketErrorFromErrno();
    return -1;
  }
}

bool Startup(unsigned) { return true; }
bool Cleanup() { return true; }

bool IsConnectionLost(std::uint32_t error) {
  using namespace Util::WsaError;
  return error == NotSocket || (error >= NetworkDown && error <= ConnectionReset) || error == Shutdown ||
         error == HostDown || error == HostUnreachable;
}

bool IsUnicastFirstOctet(std::uint32_t value) {
  const std::uint32_t octet = value & 0xFFu;
  return octet >= 1 && octet <= 223;
}

bool IsMulticastFirstOctet(std::uint32_t value) {
  const std::uint32_t octet = value & 0xFFu;
  return octet >= 224 && octet <= 239;
}

bool FormatIPv4(wchar_t* buffer, unsigned size, std::uint32_t address, bool hostOrder) {
  if (!buffer || size <= 8) {
    SetLastError(Util::WinError::InsufficientBuffer);
    return false;
  }
  // After this the bytes in memory run from the first octet to the last: 0x7F000001 in host order
  // prints as 127.0.0.1.
  if (hostOrder) address = htonl(address);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&address);
  std::swprintf(buffer, size, L"%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

char* NumericHostText(int family, const void* addressBytes, char* buffer, unsigned size) {
  if (!buffer) {
    SetLastError(Util::WinError::InvalidParameter);
    return nullptr;
  }
  if (size > 0) buffer[0] = '\0';
  SocketAddress address;
  if (family == AF_INET) {
    sockaddr_in ipv4{};
    ipv4.sin_family = AF_INET;
    // addressBytes must point to at least 4 bytes here and 16 in the IPv6 branch; nothing tells
    // the function how many there are.
    std::memcpy(&ipv4.sin_addr, addressBytes, 4);
    address.Assign(reinterpret_cast<sockaddr*>(&ipv4), sizeof ipv4);
  } else if (family == AF_INET6) {
    sockaddr_in6 ipv6{};
    ipv6.sin6_family = AF_INET6;
    std::memcpy(&ipv6.sin6_addr, addressBytes, 16);
    address.Assign(reinterpret_cast<sockaddr*>(&ipv6), sizeof ipv6);
  } else {
    SetLastError(Util::WinError::InvalidParameter);
    // An unknown family gives the emptied buffer, not null, so the caller has to look at the last
    // error or the empty text.
    return buffer;
  }
  // The exact structure size is used because SocketAddress::GetLength gives 128 for IPv6.
  // NI_NUMERICHOST keeps this a pure conversion with no name lookup.
  const socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  ::getnameinfo(address.Data(), length, buffer, size, nullptr, 0, NI_NUMERICHOST);
  return buffer;
}

namespace {

// Empty for a family other than IPv4 and IPv6; AddressToText then copies an empty text and still
// returns true.
std::string NumericAddressText(const SocketAddress& address) {
  char text[NI_MAXHOST] = {};
  const sockaddr* raw = address.Data();
  if (address.GetFamily() == AF_INET)
    NumericHostText(AF_INET, &reinterpret_cast<const sockaddr_in*>(raw)->sin_addr, text, sizeof text);
  else if (address.GetFamily() == AF_INET6)
    NumericHostText(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(raw)->sin6_addr, text, sizeof text);
  return text;
}

}  // namespace

bool AddressToText(wchar_t* buffer, unsigned size, const SocketAddress& address) {
  if (!buffer || size <= 8) {
    SetLastError(Util::WinError::InsufficientBuffer);
    return false;
  }
  return CopyWide(NumericAddressText(address), buffer, size);
}

std::uint16_t GetServicePort(const std::wstring& service) {
  if (!service.empty() && std::iswdigit(service[0]))
    return static_cast<std::uint16_t>(std::wcstol(service.c_str(), nullptr, 10));
  const std::string name = Util::WideToUtf8(service);
  servent entry{};
  servent* found = nullptr;
  char scratch[1024];
  // The reentrant form keeps its strings in scratch, so threads looking up services at once do not
  // overwrite each other's result. No protocol is given, so an entry for any protocol matches; an
  // unknown name gives 0.
  if (::getservbyname_r(name.c_str(), nullptr, &entry, scratch, sizeof scratch, &found) != 0 || !found)
    return 0;
  return ntohs(static_cast<std::uint16_t>(found->s_port));
}

bool GetLocalHostName(wchar_t* buffer, unsigned size) {
  if (!buffer || size == 0) {
    SetLastError(Util::WinError::InvalidParameter);
    return false;
  }
  const std::string name = LocalHostName();
  if (name.empty()) {
    Util::SetLastSocketErrorFromErrno();
    return false;
  }
  return CopyWide(name, buffer, size);
}

bool GetLocalHostAddressText(wchar_t* buffer, int size, int family) {
  if (!buffer || size <= 0) {
    SetLastError(Util::WinError::InvalidParameter);
    return false;
  }
  SocketAddress address;
  if (ResolveHostAddress(family, LocalHostName().c_str(), address) != 0) return false;
  return CopyWide(NumericAddressText(address), buffer, static_cast<unsigned>(size));
}

int ResolveHostAddress(int family, const char* host, SocketAddress& out) {
  addrinfo hints{};
  hints.ai_family = family;
  addrinfo* results = nullptr;
  // No service is passed, so the address comes back with port 0.
  const int status = Util::NetworkGuard::GetAddrInfo(host, nullptr, &hints, &results);
  if (status != 0 || !results) {
    SetLastError(Util::SocketErrorFromResolver(status));
    return -1;
  }
  // The address must be copied before the list is freed, as ai_addr points into it.
  out.Assign(results->ai_addr, results->ai_addrlen);
  ::freeaddrinfo(results);
  return 0;
}

bool ResolveAddress(const std::wstring& host, const std::wstring& service, int family, SocketAddress& out) {
  addrinfo hints{};
  hints.ai_family = family;
  hints.ai_flags = AI_PASSIVE;
  // An empty host is this machine by its name, not the wildcard address.
  const std::string hostText = host.empty() ? LocalHostName() : Util::WideToUtf8(host);
  const std::string serviceText = Util::WideToUtf8(service);
  addrinfo* results = nullptr;
  // The service is resolved together with the host, so the resulting address already carries its
  // port in network order and can be bound or connected to as it is.
  const int status = Util::NetworkGuard::GetAddrInfo(hostText.c_str(), serviceText.c_str(), &hints, &results);
  if (status != 0 || !results) {
    SetLastError(Util::SocketErrorFromResolver(status));
    return false;
  }
  out.Assign(results->ai_addr, results->ai_addrlen);
  ::freeaddrinfo(results);
  return true;
}

std::uint32_t GetIPv4Address(const std::wstring& host) {
  const std::string text = host.empty() ? LocalHostName() : Util::WideToUtf8(host);
  // This address has the same value as the failure result; a caller that must tell them apart has
  // to compare the text.
  if (text == "255.255.255.255") return 0xFFFFFFFFu;
  // Every numeric form an address text may take ("10.1", "0x7f.1", "017.0.0.1"), as an IPv4
  // address text has always been read, before the name is looked up.
  in_addr parsed{};
  if (::inet_aton(text.c_str(), &parsed) != 0) return ntohl(parsed.s_addr);
  SocketAddress address;
  if (ResolveHostAddress(AF_INET, text.c_str(), address) != 0) return 0xFFFFFFFFu;
  // The cast holds because the lookup was limited to AF_INET.
  return ntohl(reinterpret_cast<const sockaddr_in*>(address.Data())->sin_addr.s_addr);
}

}  // namespace TCP
