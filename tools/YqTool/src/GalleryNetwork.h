#pragma once
// A loopback address nobody answers on, for the services a gallery run would otherwise reach
// outside the machine (the update check, the Internet check, the help desk). The port stays
// bound without listening for as long as the object lives, so no other program can take it and
// every request is refused at once, without a name lookup or a time-out.

#include <string>

namespace YqTool {

class RefusingLoopbackPort {
 public:
  RefusingLoopbackPort();
  ~RefusingLoopbackPort();
  RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
  RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

  // 0 when no port could be bound.
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace YqTool
