#pragma once
// One socket and its owner: the destructor closes a held socket. Ownership moves with Attach and
// Detach; the handle is exchanged atomically, so a Close from another thread races safely with a
// reader of the handle. Failures leave the reason as the thread's last error.

#include "Utils/Sockets/SocketAddress.h"

#include <atomic>
#include <string>

namespace TCP {

namespace CreateFlags {
constexpr int ReuseAddress = 4;
constexpr int Broadcast = 32;  // IPv4 datagram sockets only
}  // namespace CreateFlags

constexpr unsigned kNoTimeout = 0xFFFFFFFFu;

class SocketHandle {
 public:
  SocketHandle() = default;
  explicit SocketHandle(int handle) : handle_(handle) {}
  ~SocketHandle();
  SocketHandle(const SocketHandle&) = delete;
  SocketHandle& operator=(const SocketHandle&) = delete;

  bool IsValid() const { return handle_.load() != -1; }
  int GetHandle() const { return handle_.load(); }
  // SO_TYPE: 1 stream, 2 datagram; -1 without a socket or on failure.
  int GetType() const;
  // False when a socket is already held.
  bool Attach(int handle);
  // Gives the socket up without closing it.
  int Detach() { return handle_.exchange(-1); }
  bool GetLocalAddress(SocketAddress& address) const;
  bool GetPeerAddress(SocketAddress& address) const;

  // A bound socket (listening for a stream socket); flags CreateFlags.
  bool Create(const std::wstring& host, const std::wstring& service, int family, int type, int flags);
  // A socket bound to the local host (any port) and connected to the remote host. A numeric
  // service outside 1..65535 is refused.
  bool Connect(const std::wstring& localHost, const std::wstring& remoteHost,
               const std::wstring& remoteService, int family, int type);
  // Bytes received, 0 on time-out, -1 on failure. The peer closing a stream is a failure with
  // ConnectionReset. kNoTimeout waits without limit.
  int Receive(char* buffer, int size, SocketAddress* sender, unsigned timeoutMs);
  // One send; the count sent (may be less than length), 0 on time-out, -1 on failure.
  int Send(const void* data, int length, const SocketAddress* target, unsigned timeoutMs);
  // Sends until every byte is sent; false at the first failure or time-out.
  bool SendAll(const void* data, int length, unsigned timeoutMs);

  bool JoinGroup(const std::wstring& group, const std::wstring& interfaceHost);
  bool LeaveGroup(const std::wstring& group, const std::wstring& interfaceHost);

  // Takes the handle and closes it; nothing without a socket.
  bool Close();
  // Wakes calls blocked on the socket without giving it up.
  bool Shutdown();

 private:
  bool ChangeMembership(const std::wstring& group, const std::wstring& interfaceHost, bool join);

  std::atomic<int> handle_{-1};
};

}  // namespace TCP
