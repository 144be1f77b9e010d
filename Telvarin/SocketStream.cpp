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
  if (fd < 0 || closed_) return -1;
  // The size is a byte count as recv takes it; the callers give the room left in their buffer.
  const std::size_t room = static_cast<std::size_t>(size);
  {
    std::lock_guard<std::mutex> lock(pendingMutex_);
    if (!pending_.empty()) {
      const std::size_t count = std::min(room, pending_.size());
      std::memcpy(buffer, pending_.data(), count);
      pending_.erase(0, count);
      return static_cast<int>(count);
    }
  }
  return static_cast<int>(::recv(fd, buffer, room, 0));
}

}  // namespace Telvarin
