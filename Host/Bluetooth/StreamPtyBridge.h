#pragma once
// Carries a byte-stream socket (an RFCOMM link, or one end of a socket pair in tests) to a
// pseudo-terminal whose device path the port map names: what the program writes to the terminal
// goes out on the socket, what arrives on the socket can be read from the terminal. The bridge
// owns the socket and the terminal; its thread ends when the socket closes or the bridge goes,
// and the port-map entry goes with the bridge.

#include <atomic>
#include <string>
#include <thread>

namespace Bluetooth {

class StreamPtyBridge {
 public:
  // Takes the socket; IsOpen tells whether the terminal could be made.
  StreamPtyBridge(int socket, std::string portName);
  ~StreamPtyBridge();
  StreamPtyBridge(const StreamPtyBridge&) = delete;
  StreamPtyBridge& operator=(const StreamPtyBridge&) = delete;

  bool IsOpen() const { return master_ != -1; }
  const std::string& GetDevicePath() const { return devicePath_; }
  const std::string& GetPortName() const { return portName_; }
  // False once the far side closed the socket.
  bool IsLinkUp() const { return linkUp_.load(); }

 private:
  void Run();

  int socket_;
  int master_ = -1;
  int slave_ = -1;  // kept open so the terminal keeps its raw settings between the program's opens
  int wake_[2] = {-1, -1};
  std::string portName_;
  std::string devicePath_;
  std::atomic<bool> linkUp_{true};
  std::thread thread_;
};

}  // namespace Bluetooth
