/*
 * Runs a TCP connection over a non-blocking socket, doing all waiting with poll so that reads and
 * writes can end on time limits. The socket comes either from open, which parses, resolves and
 * connects, or from attachSocket, which takes over an existing one. From then on read, write and
 * purge share socket_. Read and write close the port themselves when the connection breaks, so
 * callers must expect it to be closed after any transfer.
 */
#include "Utils/Ports/CTcpClientPort.h"

#include "Utils/Ports/DescriptorIo.h"
#include "Utils/Ports/TcpReadLoop.h"
#include "Utils/Sockets/NetworkGuard.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

#include <boost/tokenizer.hpp>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cwctype>
#include <vector>

namespace Communication {
namespace {

constexpr int kWriteWaitMs = 10000;

// The socket does not block, so the connect is waited for here: as long as the system's own
// connect lasts, with no limit of ours.
int Connect(int socket, const sockaddr* address, socklen_t length) {
  // A connect in progress reports EINPROGRESS; once the socket is writable, SO_ERROR holds the
  // outcome. A refused connection also makes it writable, so writability alone does not mean
  // success.
  if (Util::NetworkGuard::Connect(socket, address, length) == 0) return 0;
  if (errno != EINPROGRESS) return -1;
  if (WaitWritable(socket, -1) != 1) return -1;
  int error = 0;
  socklen_t size = sizeof error;
  if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return -1;
  errno = error;
  return error == 0 ? 0 : -1;
}

}  // namespace

void TcpAddress::Parse(const std::wstring& text) {
  host.clear();
  using Separator = boost::char_separator<wchar_t>;
  boost::tokenizer<Separator, std::wstring::const_iterator, std::wstring> tokens(text, Separator(L":"));
  std::vector<std::wstring> pieces(tokens.begin(), tokens.end());
  if (!pieces.empty()) host = pieces[0];
  if (pieces.size() > 1 && !pieces[1].empty() && std::iswdigit(pieces[1][0]))
    port = static_cast<int>(std::wcstol(pieces[1].c_str(), nullptr, 10));
}

CTcpClientPort::~CTcpClientPort() { close(); }

bool CTcpClientPort::open(const std::wstring& name) {
  close();
  address_.Parse(name);
  if (address_.host.empty() || address_.port == 0) return false;
  // The resolver would take a number above 65535 modulo 65536 and connect to another service.
  if (address_.port < 1 || address_.port > 65535) return false;
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
  if (socket == -1) return false;

  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* results = nullptr;
  const std::string host = Util::WideToUtf8(address_.host);
  if (Util::NetworkGuard::GetAddrInfo(host.c_str(), std::to_string(address_.port).c_str(), &hints, &results) != 0 || !results) {
    ::close(socket);
    return false;
  }
  // The first resolved address is the one tried. It lies inside the result list, so the list is
  // freed after the connect.
  const int connected = Connect(socket, results->ai_addr, results->ai_addrlen);
  ::freeaddrinfo(results);
  if (connected != 0) {
    ::close(socket);
    return false;
  }
  socket_ = socket;
  return true;
}

void CTcpClientPort::close() {
  if (socket_ == -1) return;
  ::shutdown(socket_, SHUT_RDWR);
  ::close(socket_);
  // Resetting the field makes a repeated close harmless, such as the destructor's after a failed
  // read; otherwise a descriptor number already reused elsewhere could be closed.
  socket_ = -1;
}

int CTcpClientPort::read(void* buffer, int count, int totalMs, int gapMs) {
  if (socket_ == -1) return -1;
  if (totalMs < 0) totalMs = 10000;
  if (gapMs < 0) gapMs = count == 1 ? 0 : 500;
  // A total of 0 asks for what is already there, so no gap may be waited for either.
  if (totalMs == 0) gapMs = 0;
  if (count <= 0) return count;
  const int socket = socket_;
  TcpReadSteps steps;
  steps.wait = [socket](int timeoutMs) { return WaitReadable(socket, timeoutMs); };
  steps.receive = [socket](char* into, int want) {
    const ssize_t n = ::recv(socket, into, static_cast<size_t>(want), MSG_DONTWAIT);
    // -2 means nothing to read yet, which must stay distinct from a real failure (-1) and from the
    // peer's close (0 from recv).
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? -2 : -1;
    return static_cast<int>(n);
  };
  steps.now = [] { return Util::GetTimeMs(); };
  bool broken = false;
  const int got = ReadUntilGapOrTotal(steps, static_cast<char*>(buffer), count, totalMs, gapMs, broken);
  if (broken) close();
  return got;
}

int CTcpClientPort::write(const void* buffer, int count, int /*timeoutMs*/) {
  if (socket_ == -1) return -1;
  // The socket does not block, so a full send buffer is waited out here, as a blocking send
  // would: every byte goes before the write returns, unless the socket stays full for 10 s.
  const char* bytes = static_cast<const char*>(buffer);
  int sent = 0;
  for (;;) {
    // The 10 s limit starts anew on each pass, so a long write may take longer in all while the
    // socket keeps accepting data. Running into the limit leaves the port open; a failed wait
    // closes it.
    const int ready = WaitWritable(socket_, kWriteWaitMs);
    if (ready < 0) {
      close();
      return sent;
    }
    if (ready == 0) return sent;
    const ssize_t n = ::send(socket_, bytes + sent, static_cast<size_t>(count - sent), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      close();
      return sent > 0 ? sent : -1;
    }
    sent += static_cast<int>(n);
    if (sent >= count) return sent;
  }
}

bool CTcpClientPort::purge(unsigned flags) {
  if (socket_ == -1 || (flags & PurgeFlags::ClearReceive) == 0) return true;
  const std::uint64_t start = Util::GetTimeMs();
  char scratch[1024];
  // The read may close the port, hence the socket test on each round. The clock is checked between
  // reads, so a peer that keeps sending cannot hold the loop for good.
  while (socket_ != -1 && Util::GetTimeMs() - start < 1000) {
    if (read(scratch, sizeof scratch, 500, 0) <= 0) break;
  }
  return true;
}

void CTcpClientPort::attachSocket(int socket) {
  if (socket == -1) return;
  close();
  const int flags = ::fcntl(socket, F_GETFL);
  // The write loop calls send without a don't-wait flag and so relies on this mode; the other
  // status flags are kept.
  if (flags != -1) ::fcntl(socket, F_SETFL, flags | O_NONBLOCK);
  socket_ = socket;
}

}  // namespace Communication
