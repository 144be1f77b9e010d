/*
 * Stores a socket address as raw bytes and compares it as such. This works because Clear zeroes
 * the buffer before Assign or SetIPv4 fills it, leaving no remains of an earlier address in the
 * unused bytes.
 */
#include "Utils/Sockets/SocketAddress.h"

#include "Utils/Sockets/SocketFunctions.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace TCP {

void SocketAddress::Clear() { std::memset(&storage_, 0, sizeof storage_); }

socklen_t SocketAddress::GetLength() const { return storage_.ss_family == AF_INET ? 16 : kSize; }

bool SocketAddress::operator==(const SocketAddress& other) const {
  // For IPv4 the first 8 bytes are family (2), port (2) and address (4); the padding after them is
  // left out.
  const std::size_t length = storage_.ss_family == AF_INET ? 8 : kSize;
  return std::memcmp(&storage_, &other.storage_, length) == 0;
}

bool SocketAddress::IsEmpty() const { return *this == SocketAddress(); }

void SocketAddress::Assign(const sockaddr* address, socklen_t length) {
  Clear();
  if (address) std::memcpy(&storage_, address, std::min<std::size_t>(length, sizeof storage_));
}

bool SocketAddress::Set(const std::wstring& host, const std::wstring& service, int family) {
  return ResolveAddress(host, service, family, *this) && !IsEmpty();
}

bool SocketAddress::SetIPv4(std::uint32_t address, std::uint16_t port, int family, bool hostOrder) {
  Clear();
  sockaddr_in* ipv4 = reinterpret_cast<sockaddr_in*>(&storage_);
  ipv4->sin_family = static_cast<sa_family_t>(family);
  // With hostOrder, 0x7F000001 and port 80 are stored as bytes 7F 00 00 01 and 00 50.
  ipv4->sin_addr.s_addr = hostOrder ? htonl(address) : address;
  ipv4->sin_port = hostOrder ? htons(port) : port;
  return !IsEmpty();
}

}  // namespace TCP
