#include "SocketStream.h"

#include "StkError.h"
#include "TcpClient.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace Telvarin {

SocketStream::~SocketStream() { Release(); }

void SocketStream::Release() {
  const int fd = socket_.exchange(-1);
  if (fd >= 0) ::close(fd);
}

bool SocketStream::Connect(int port, const std::string& host, int timeoutMs) {
  Release();
  closed_ = false;
  int fd = -1;
  std::string error;
  const int result = TcpClient(port, host, timeoutMs, fd, error);
  if (result != TcpResult::Connected) throw stk::StkError(error, result);
  socket_ = fd;
  return IsValid();
}

void SocketStream::Attach(int socket) {
  Release();
  closed_ = false;
  socket_ = socket;
}

void SocketStream::SetBlocking(bool blocking) {
  const int fd = socket_;
  if (fd < 0) return;
  const int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

bool SocketStream::IsValid() const { return socket_ >= 0 && !closed_; }

void SocketStream::Unread(const std::string& bytes) {
  std::lock_guard<std::mutex> lock(pendingMutex_);
  pending_.insert(0, bytes);
}

void SocketStream::Close() {
  if (closed_.exchange(true)) return;
  const int fd = socket_;
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

int SocketStream::Write(const char* data, int length) {
  const int fd = socket_;
  if (fd < 0 || closed_) return -1;
  // A peer that has gone would otherwise end the whole program with SIGPIPE.
  return static_cast<int>(::send(fd, data, static_cast<std::size_t>(length), MSG_NOSIGNAL));
}

int SocketStream::Read(char* buffer, int size) {
  const int fd = socket_;
  // A negative size would reach recv as a length far beyond the buffer.
  if (fd < 0 || closed_ || size < 0) return -1;
  {
    std::lock_guard<std::mutex> lock(pendingMutex_);
    if (!pending_.empty()) {
      const int count = std::min<int>(size, static_cast<int>(pending_.size()));
      std::memcpy(buffer, pending_.data(), static_cast<std::size_t>(count));
      pending_.erase(0, static_cast<std::size_t>(count));
      return count;
    }
  }
  return static_cast<int>(::recv(fd, buffer, static_cast<std::size_t>(size), 0));
}

}  // namespace Telvarin
