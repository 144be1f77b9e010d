#pragma once
// A socket address of any family in a 128-byte buffer that starts with the address family.
// IPv4 addresses are 16 bytes long and compare by family, port and address; others are 128
// bytes long and compare whole. An all-zero buffer is empty.

#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace TCP {

class SocketAddress {
 public:
  static constexpr int kSize = 128;

  SocketAddress() { Clear(); }
  void Clear();
  bool operator==(const SocketAddress& other) const;
  bool operator!=(const SocketAddress& other) const { return !(*this == other); }
  bool IsEmpty() const;
  int GetFamily() const { return storage_.ss_family; }
  // 16 for IPv4, else 128.
  socklen_t GetLength() const;
  // Copies `length` bytes of a raw address (at most 128).
  void Assign(const sockaddr* address, socklen_t length);

  // Resolves host and service (ResolveAddress); true when the result is not empty.
  bool Set(const std::wstring& host, const std::wstring& service, int family);
  // With hostOrder the address and port are converted to network order first.
  bool SetIPv4(std::uint32_t address, std::uint16_t port, int family, bool hostOrder);

  sockaddr* Data() { return reinterpret_cast<sockaddr*>(&storage_); }
  const sockaddr* Data() const { return reinterpret_cast<const sockaddr*>(&storage_); }

 private:
  sockaddr_storage storage_;
};

}  // namespace TCP
