#pragma once
// A loopback address nobody answers on, for the services a gallery run would otherwise reach
// outside the machine (the update check, the Internet check, the help desk, the NTRIP client's
// address). The port stays bound without listening for as long as the object lives, so no other
// program can take it and every request is refused at once, without a name lookup or a time-out.
//
// The screens show the port (the network services' NTRIP port), so every run takes the same one:
// the gallery's port, shared (SO_REUSEPORT) by the copies of the gallery that run side by side.
// Only when that port cannot be had (another user holds it, or something listens there) does the
// host pick one, and the screens then show that.

#include <string>

namespace YqTool {

class RefusingLoopbackPort {
 public:
  // The port every gallery run asks for first: below the host's ephemeral range, so the host
  // does not hand it to an outgoing connection.
  static constexpr int kGalleryPort = 29101;

  // `wanted` 0: the host picks one.
  explicit RefusingLoopbackPort(int wanted = kGalleryPort);
  ~RefusingLoopbackPort();
  RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
  RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

  // 0 when no port could be bound.
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path) const;

 private:
  bool Bind(int port);

  int socket_ = -1;
  int port_ = 0;
};

}  // namespace YqTool
