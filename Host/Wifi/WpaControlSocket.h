#pragma once
// A client of wpa_supplicant's control interface: a unix datagram socket bound to a private path
// of its own (a fresh 0700 folder under the temporary folder), connected to the interface's
// socket in the control folder. One command, one reply; unsolicited event messages ("<N>...")
// are skipped.

#include <chrono>
#include <mutex>
#include <string>

namespace Host {
namespace Wifi {

class WpaControlSocket {
 public:
  WpaControlSocket(std::string serverPath, std::chrono::milliseconds timeout);
  ~WpaControlSocket();
  WpaControlSocket(const WpaControlSocket&) = delete;
  WpaControlSocket& operator=(const WpaControlSocket&) = delete;

  // False when the socket cannot be made, the command not sent or no reply came in time.
  bool Request(const std::string& command, std::string& reply);

 private:
  bool Open();
  void CloseSocket();

  const std::string serverPath_;
  const std::chrono::milliseconds timeout_;
  std::mutex lock_;
  int fd_ = -1;
  std::string folder_;
  std::string localPath_;
};

}  // namespace Wifi
}  // namespace Host
