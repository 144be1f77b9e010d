#pragma once
// A stand-in for wpa_supplicant's control socket: a unix datagram socket named after the
// interface in a fresh temporary folder, answering each command from recorded replies (by the
// command's text, or by its first word) and recording the commands it was sent.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace WifiTest {

class ControlSocketDouble {
 public:
  explicit ControlSocketDouble(const std::string& interfaceName = "wlan0") {
    char pattern[] = "/tmp/yq-wpa-double-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    path_ = folder_ + "/" + interfaceName;
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    thread_ = std::thread([this] { Serve(); });
  }
  ~ControlSocketDouble() {
    stop_.store(true);
    thread_.join();
    ::close(fd_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& Folder() const { return folder_; }
  // The reply to a command: a whole command first, then its first word; "UNKNOWN COMMAND\n" else.
  void Reply(const std::string& command, std::string reply) {
    std::lock_guard<std::mutex> guard(lock_);
    replies_[command] = std::move(reply);
  }
  // The replies of a supplicant associated with the WPA2 network "Office" (00:11:22:33:44:55 on
  // 2437 MHz) at `rssi` dBm, which takes a scan, an enabled network and a reassociation.
  void ReplyAssociatedWithOffice(int rssi) {
    const std::string level = std::to_string(rssi);
    Reply("STATUS", "bssid=00:11:22:33:44:55\nssid=Office\nwpa_state=COMPLETED\n");
    Reply("SCAN_RESULTS", "bssid / frequency / signal level / flags / ssid\n00:11:22:33:44:55\t2437\t" + level +
                              "\t[WPA2-PSK-CCMP][ESS]\tOffice\n");
    Reply("SCAN", "OK\n");
    Reply("SIGNAL_POLL", "RSSI=" + level + "\n");
    Reply("ENABLE_NETWORK", "OK\n");
    Reply("REASSOCIATE", "OK\n");
  }
  // Computes replies (called before the recorded ones; empty: not handled).
  void SetHandler(std::function<std::string(const std::string&)> handler) {
    std::lock_guard<std::mutex> guard(lock_);
    handler_ = std::move(handler);
  }
  // Sends an event message before each reply, as an attached monitor would see.
  void SendEventsFirst(bool on) { events_.store(on); }
  std::vector<std::string> Commands() const {
    std::lock_guard<std::mutex> guard(lock_);
    return commands_;
  }

 private:
  void Serve() {
    std::vector<char> buffer(4096);
    while (!stop_.load()) {
      pollfd entry{fd_, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      sockaddr_un from{};
      socklen_t length = sizeof from;
      const ssize_t got = ::recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (got <= 0) continue;
      const std::string command(buffer.data(), static_cast<std::size_t>(got));
      std::string reply;
      {
        std::lock_guard<std::mutex> guard(lock_);
        commands_.push_back(command);
        if (handler_) reply = handler_(command);
        if (reply.empty()) {
          auto found = replies_.find(command);
          if (found == replies_.end()) found = replies_.find(command.substr(0, command.find(' ')));
          reply = found != replies_.end() ? found->second : "UNKNOWN COMMAND\n";
        }
      }
      if (events_.load()) {
        static const char kEvent[] = "<3>CTRL-EVENT-SCAN-STARTED ";
        ::sendto(fd_, kEvent, sizeof kEvent - 1, 0, reinterpret_cast<sockaddr*>(&from), length);
      }
      ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
  }

  std::string folder_;
  std::string path_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<bool> events_{false};
  mutable std::mutex lock_;
  std::map<std::string, std::string> replies_;
  std::function<std::string(const std::string&)> handler_;
  std::vector<std::string> commands_;
  std::thread thread_;
};

}  // namespace WifiTest
