#pragma once
// The conversation of the network test client with its test server, on the client's worker:
// it connects a TCP port of the port manager ("TCPIP:<address>:<port>") and answers the
// server's requests until the server asks to close or Stop is called.
//
// Each read of at most 2000 bytes is one request text, taken up to its first zero byte: a text
// without CR LF is dropped, otherwise the first of "S/N?", "Ping?", "TestData?" and
// "CloseConnection?" found anywhere in it decides: the receiver name, "OK", the test data file
// (line by line, then "=== End Of Data ==="), or the end of the connection. A text without a
// keyword gets no answer and a pause of 500 ms. A server that goes away is not noticed: the
// worker keeps reading until Stop.
//
// Start waits until the connection attempt is over, which the TCP port's connect bounds.
// Address octets are read as decimal ("192.168.001.010" is 192.168.1.10, where the resolver
// would read "010" as octal); the unspecified address 0.0.0.0 names no server and is not
// connected to (Linux would connect it to this device itself).

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

class BasicPort;
class WQKP4PortManager;

namespace Communication {
class PortAddress;
}

namespace Diagnostics {
namespace NetworkClients {

class KP4TestClient;

class KP4TestClientService {
 public:
  static constexpr std::size_t kReadSize = 2000;
  static constexpr int kReadTimeoutMs = 500;
  static constexpr int kUnknownPauseMs = 500;
  static constexpr const char* kEndOfData = "=== End Of Data ===\r\n";

  struct Environment {
    std::function<WQKP4PortManager*()> ports;
    // The current text of a setting.
    std::function<std::wstring(const std::string&)> setting;
    std::function<std::wstring()> dataFilePath;
    // Shows a message on the GUI thread without waiting for it.
    std::function<void(const std::wstring&)> showMessage;
  };

  // The program's own: KP4TestClient::GetInstance, the settings, the device manager's ports.
  static KP4TestClientService& Instance();

  KP4TestClientService(KP4TestClient& client, Environment environment);
  ~KP4TestClientService();
  KP4TestClientService(const KP4TestClientService&) = delete;
  KP4TestClientService& operator=(const KP4TestClientService&) = delete;

  // Ends any connection, then connects; true when connected.
  bool Start();
  bool Stop();
  KP4TestClient& GetClient() { return client_; }
  // Where the worker's messages go (the screens post them to the GUI thread).
  void SetShowMessage(std::function<void(const std::wstring&)> show);

  // The port configuration for a server address and port as the settings hold them.
  static Communication::PortAddress MakePortAddress(const std::wstring& address, const std::wstring& port);
  // Octets as decimal numbers; the text unchanged when it is no dotted IPv4 address.
  static std::wstring NormaliseIpv4(const std::wstring& address);

 private:
  void Run(const std::shared_ptr<std::promise<void>>& started);
  BasicPort* OpenConnection();
  void EndConnection();
  enum class Decision { Dropped, Answered, Unknown, End };
  Decision Decide(const std::string& received);
  void SendTestData(const std::string& request);
  void Write(const std::string& text);

  KP4TestClient& client_;
  Environment environment_;
  std::mutex connectionLock_;
  std::mutex messageLock_;
  BasicPort* port_ = nullptr;
};

}  // namespace NetworkClients
}  // namespace Diagnostics
