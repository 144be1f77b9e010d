#pragma once
// The service's side of a remote-control connection, for tests: a loopback listener, and framed
// reads and writes on a raw socket with bounded waits. The device library's own tests and the
// end-to-end service (E2eService.h) share it.

#include "kelvo/protobuf/service_types.pb.h"

#include <google/protobuf/message.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace E2e {

constexpr int kWaitMs = 10000;  // a bound against a hanging test, never a timing check

class LoopbackListener {
 public:
  LoopbackListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackListener() { Close(); }
  int Port() const { return port_; }
  // Stops listening: a dial from now on is refused, and one still waiting to be accepted is
  // reset, so the device learns at once that nobody is there. The port number stays known.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // -1 when nobody connected within the wait.
  int Accept(int waitMs = kWaitMs) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return -1;
    return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

inline bool SendAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

inline bool ReadExactly(int fd, std::string& out, std::size_t count, int waitMs = kWaitMs) {
  out.clear();
  char buffer[4096];
  while (out.size() < count) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return false;
    const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, count - out.size()), 0);
    if (n <= 0) return false;
    out.append(buffer, std::size_t(n));
  }
  return true;
}

// Reads up to and including the empty line of an HTTP request.
inline std::string ReadRequestHead(int fd) {
  std::string head;
  char c;
  while (head.find("\r\n\r\n") == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kWaitMs) <= 0 || ::recv(fd, &c, 1, 0) != 1) break;
    head += c;
  }
  return head;
}

inline std::string LengthPrefix(std::uint32_t length) {
  return {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
}

inline std::string FrameBytes(const kelvo::protobuf::CallFrame& call) {
  kelvo::protobuf::Frame frame;
  frame.set_type(kelvo::protobuf::Frame::CALL);
  frame.set_body(call.SerializePartialAsString());
  const std::string message = frame.SerializePartialAsString();
  return LengthPrefix(std::uint32_t(message.size())) + message;
}

inline kelvo::protobuf::CallFrame Call(const std::string& name, int seqId, const google::protobuf::Message& request) {
  kelvo::protobuf::CallFrame call;
  call.set_type(kelvo::protobuf::CallFrame::CALL);
  call.set_name(name);
  call.set_seqid(seqId);
  call.set_body(request.SerializePartialAsString());
  return call;
}

// False when no whole frame came within the wait.
inline bool ReadCallFrame(int fd, kelvo::protobuf::CallFrame& call, int waitMs = kWaitMs) {
  std::string bytes;
  if (!ReadExactly(fd, bytes, 4, waitMs)) return false;
  const std::uint32_t length = std::uint32_t(std::uint8_t(bytes[0])) << 24 | std::uint32_t(std::uint8_t(bytes[1])) << 16 |
                               std::uint32_t(std::uint8_t(bytes[2])) << 8 | std::uint8_t(bytes[3]);
  if (!ReadExactly(fd, bytes, length, waitMs)) return false;
  kelvo::protobuf::Frame frame;
  return frame.ParseFromString(bytes) && call.ParsePartialFromString(frame.body());
}

}  // namespace E2e
