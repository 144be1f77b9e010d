/*
 * Owns one socket descriptor in an atomic, with -1 for none. Create and Connect prepare a new
 * descriptor in a local variable and store it only after the last step succeeds, so a failure
 * leaves the object empty. Sending and receiving load the descriptor once and use that copy
 * throughout, even if another thread closes the object meanwhile. Close swaps in -1 and the
 * destructor calls it, so code that merely borrows a descriptor through Attach must Detach it
 * first.
 */
#include "Utils/Sockets/SocketHandle.h"

#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Ports/DescriptorIo.h"
#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/NetworkGuard.h"
#include "Utils/Text/TextConversion.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace TCP {
namespace {

using Util::SetLastError;

// Time-outs above INT_MAX are capped, because a plain cast could turn them negative, and -1 means
// waiting without limit.
int WaitFor(int handle, bool readable, unsigned timeoutMs) {
  const int wait = timeoutMs == kNoTimeout ? -1 : static_cast<int>(std::min<unsigned>(timeoutMs, INT_MAX));
  const int ready =
      readable ? Communication::WaitReadable(handle, wait) : Communication::WaitWritable(handle, wait);
  if (ready < 0) Util::SetLastSocketErrorFromErrno();
  return ready;
}

// The error is saved before the close, which may overwrite errno. It returns false so that callers
// can end with it in one statement.
bool FailAndClose(int handle) {
  Util::SetLastSocketErrorFromErrno();
  ::close(handle);
  return false;
}

// A close-on-exec socket; -1, with the last socket error set, when none could be made.
int NewSocket(int family, int type) {
  const int handle = ::socket(family, type | SOCK_CLOEXEC, 0);
  if (handle == -1) Util::SetLastSocketErrorFromErrno();
  return handle;
}

}  // namespace

SocketHandle::~SocketHandle() { Close(); }

// Asks the system rather than remembering the type, so it also works for a descriptor taken over
// by Attach.
int SocketHandle::GetType() const {
  const int handle = handle_.load();
  int type = -1;
  socklen_t size = sizeof type;
  if (handle == -1 || ::getsockopt(handle, SOL_SOCKET, SO_TYPE, &type, &size) != 0) return -1;
  return type;
}

// Takes the descriptor only when none is held. With 5 held, Attach(7) returns false, 5 stays, and
// 7 remains the caller's to close.
bool SocketHandle::Attach(int handle) {
  int expected = -1;
  return handle_.compare_exchange_strong(expected, handle);
}

bool SocketHandle::GetLocalAddress(SocketAddress& address) const {
  // The room offered depends on what the address already holds: 128 bytes when empty, but 16 when
  // it holds an IPv4 address, and the system cuts a longer one to fit. Pass an empty address.
  socklen_t length = address.GetLength();
  if (handle_.load() == -1) return false;
  if (::getsockname(handle_.load(), address.Data(), &length) == 0) return true;
  Util::SetLastSocketErrorFromErrno();
  return false;
}

bool SocketHandle::GetPeerAddress(SocketAddress& address) const {
  socklen_t length = address.GetLength();
  if (handle_.load() == -1) return false;
  if (::getpeername(handle_.load(), address.Data(), &length) == 0) return true;
  Util::SetLastSocketErrorFromErrno();
  return false;
}

bool SocketHandle::Create(const std::wstring& host, const std::wstring& service, int family, int type,
                          int flags) {
  // A held socket is not replaced silently; it has to be closed or detached first.
  if (IsValid()) {
    SetLastError(Util::WinError::AccessDenied);
    return false;
  }
  const int handle = NewSocket(family, type);
  if (handle == -1) return false;
  const int on = 1;
  // Address reuse has to be set before bind, which is the call it affects.
  if ((flags & CreateFlags::ReuseAddress) != 0 &&
      ::setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
    return FailAndClose(handle);
  // The broadcast flag is ignored for anything but an IPv4 datagram socket.
  if ((flags & CreateFlags::Broadcast) != 0 && type == SOCK_DGRAM && family == AF_INET &&
      ::setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
    return FailAndClose(handle);
  SocketAddress address;
  // A plain close is used here because the lookup has already set the last error; FailAndClose
  // would replace it with whatever errno holds.
  if (!address.Set(host, service, family)) {
    ::close(handle);
    return false;
  }
  if (::bind(handle, address.Data(), address.GetLength()) != 0) return FailAndClose(handle);
  // The system cuts the backlog to its own maximum.
  if (type == SOCK_STREAM && ::listen(handle, INT_MAX) != 0) return FailAndClose(handle);
  // Stored last, so another thread sees the socket only once it is bound and, for a stream,
  // listening.
  handle_ = handle;
  return true;
}

bool SocketHandle::Connect(const std::wstring& localHost, const std::wstring& remoteHost,
                           const std::wstring& remoteService, int family, int type) {
  if (IsValid()) {
    SetLastError(Util::WinError::AccessDenied);
    return false;
  }
  const int handle = NewSocket(family, type);
  if (handle == -1) return false;
  SocketAddress local;
  // Service "0" lets the system pick the local port.
  if (!local.Set(localHost, L"0", family)) {
    ::close(handle);
    return false;
  }
  if (::bind(handle, local.Data(), local.GetLength()) != 0) return FailAndClose(handle);
  SocketAddress remote;
  // The remote host is resolved in the same family as the socket and its local address, since the
  // three must match.
  if (!ResolveAddress(remoteHost, remoteService, family, remote)) {
    ::close(handle);
    return false;
  }
  int result;
  do {
    result = Util::NetworkGuard::Connect(handle, remote.Data(), remote.GetLength());
  } while (result != 0 && errno == EINTR);
  // A refusal by the network guard arrives here too, as ENETUNREACH, and is handled like any
  // failed connection.
  if (result != 0) return FailAndClose(handle);
  handle_ = handle;
  return true;
}

// Gives the number of bytes received, 0 when the time-out passes and -1 on failure. A missing
// socket or a bad argument gives -1 without setting the last error.
int SocketHandle::Receive(char* buffer, int size, SocketAddress* sender, unsigned timeoutMs) {
  const int handle = handle_.load();
  if (handle == -1 || !buffer || size <= 0) return -1;
  if (timeoutMs != kNoTimeout) {
    const int ready = WaitFor(handle, true, timeoutMs);
    if (ready <= 0) return ready;
  }
  for (;;) {
    ssize_t got;
    if (sender) {
      socklen_t length = SocketAddress::kSize;
      // The system writes only as many bytes as the sender's address has, while non-IPv4 addresses
      // compare over all 128, so leftovers of an earlier sender would make equal addresses differ.
      sender->Clear();
      got = ::recvfrom(handle, buffer, static_cast<size_t>(size), 0, sender->Data(), &length);
    } else {
      got = ::recv(handle, buffer, static_cast<size_t>(size), 0);
    }
    if (got > 0) return static_cast<int>(got);
    // On a stream, 0 bytes means that the peer closed its side. Since 0 already stands for a
    // time-out here, this is reported as -1 with ConnectionReset, which IsConnectionLost
    // recognises.
    if (got == 0) {
      SetLastError(Util::WsaError::ConnectionReset);
      return -1;
    }
    if (errno == EINTR) continue;
    Util::SetLastSocketErrorFromErrno();
    return -1;
  }
}

// May send less than length, and returns 0 when the time-out passes before the socket is writable.
// SendAll builds on it for streams.
int SocketHandle::Send(const void* data, int length, const SocketAddress* target, unsigned timeoutMs) {
  const int handle = handle_.load();
  if (handle == -1 || !data) return -1;
  if (timeoutMs != kNoTimeout) {
    const int ready = WaitFor(handle, false, timeoutMs);
    if (ready <= 0) return ready;
  }
  for (;;) {
    // Without MSG_NOSIGNAL, writing to a stream whose peer has gone would raise SIGPIPE, which
    // ends the process by default; with it the call fails with an error.
    const ssize_t sent = target ? Util::NetworkGuard::SendTo(handle, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                                           target->Data(), target->GetLength())
                                : ::send(handle, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<int>(sent);
    if (errno == EINTR) continue;
    Util::SetLastSocketErrorFromErrno();
    return -1;
  }
}

// If 6000 of 10000 bytes are taken, the pointer moves on by 6000 and the next round sends the
// remaining 4000. The time-out applies to each round, not to the whole. False may come after part
// of the data has gone out, so repeating the call could send bytes twice. A length of 0 gives true
// without touching the socket.
bool SocketHandle::SendAll(const void* data, int length, unsigned timeoutMs) {
  const char* bytes = static_cast<const char*>(data);
  while (length > 0) {
    const int sent = Send(bytes, length, nullptr, timeoutMs);
    if (sent <= 0) return false;
    bytes += sent;
    length -= sent;
  }
  return true;
}

bool SocketHandle::JoinGroup(const std::wstring& group, const std::wstring& interfaceHost) {
  return ChangeMembership(group, interfaceHost, true);
}

bool SocketHandle::LeaveGroup(const std::wstring& group, const std::wstring& interfaceHost) {
  return ChangeMembership(group, interfaceHost, false);
}

bool SocketHandle::ChangeMembership(const std::wstring& group, const std::wstring& interfaceHost, bool join) {
  const int handle = handle_.load();
  if (handle == -1) return false;
  // Group membership exists only for datagram sockets; a stream socket is turned away before any
  // lookup.
  if (GetType() != SOCK_DGRAM) {
    SetLastError(Util::WsaError::NoProtocolOption);
    return false;
  }
  SocketAddress groupAddress;
  // The group's own address decides the family, and the interface is then resolved in that family,
  // so both fit one request.
  if (!ResolveAddress(group, L"", AF_UNSPEC, groupAddress)) return false;
  SocketAddress interfaceAddress;
  if (!ResolveAddress(interfaceHost, L"", groupAddress.GetFamily(), interfaceAddress)) return false;
  auto set = [handle](int level, int option, const void* value, socklen_t size) {
    if (::setsockopt(handle, level, option, value, size) == 0) return true;
    Util::SetLastSocketErrorFromErrno();
    return false;
  };
  if (groupAddress.GetFamily() == AF_INET) {
    ip_mreq request{};
    request.imr_multiaddr = reinterpret_cast<const sockaddr_in*>(groupAddress.Data())->sin_addr;
    request.imr_interface = reinterpret_cast<const sockaddr_in*>(interfaceAddress.Data())->sin_addr;
    // Leaving passes the same group and interface pair as joining, so give LeaveGroup the
    // arguments JoinGroup had.
    if (!join) return set(IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof request);
    const unsigned char ttl = 5;
    // Joining comes last and the chain stops at the first failure, so the group is joined only
    // once time-to-live and outgoing interface are set. Settings made before a failure stay in
    // place.
    return set(IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl) &&
           set(IPPROTO_IP, IP_MULTICAST_IF, &request.imr_interface, sizeof request.imr_interface) &&
           set(IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request);
  }
  if (groupAddress.GetFamily() == AF_INET6) {
    ipv6_mreq request{};
    request.ipv6mr_multiaddr = reinterpret_cast<const sockaddr_in6*>(groupAddress.Data())->sin6_addr;
    // Index 0 lets the system choose the interface. For IPv6 interfaceHost must still resolve, but
    // its address does not enter the request.
    request.ipv6mr_interface = 0;
    if (!join) return set(IPPROTO_IPV6, IPV6_LEAVE_GROUP, &request, sizeof request);
    // The IPv6 option takes an int, unlike the single byte given for IPv4.
    const int hops = 10;
    return set(IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &hops, sizeof hops) &&
           set(IPPROTO_IPV6, IPV6_JOIN_GROUP, &request, sizeof request);
  }
  SetLastError(Util::WsaError::NoProtocolOption);
  return false;
}

bool SocketHandle::Close() {
  // The exchange lets just one of several concurrent callers get the descriptor; the others see -1
  // and return false. A second close could otherwise hit a new socket that was given the same
  // number.
  const int handle = handle_.exchange(-1);
  if (handle == -1) return false;
  return CloseSocket(handle);
}

// The descriptor stays held, so threads blocked on it wake up while its number cannot yet be
// reused; Close must still follow.
bool SocketHandle::Shutdown() { return ShutdownSocket(handle_.load()); }

}  // namespace TCP
