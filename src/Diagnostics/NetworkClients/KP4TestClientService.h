#pragma once
// The conversation of the network test client with its test server, on the client's worker:
// it connects a TCP port of the port manager ("TCPIP:<address>:<port>") and answers the
// server's line requests until the server asks to close, the server goes away or Stop is
// called.
//
// Requests are lines ending in CR LF, gathered across reads (at most 2000 bytes; a longer line
// is dropped with a log line). In each line the first of "S/N?", "Ping?", "TestData?" and
// "CloseConnection?" found anywhere in it decides: the receiver name, "OK", the test data file
// (its bytes unchanged, line by line, then "=== End Of Data ==="), or the end of the
// connection. A line without a keyword gets no answer. The end of the stream or a read error
// ends the connection.
//
// The connect is bounded by the TCP port's time-out and Start never waits much longer. Address
// octets are read as decimal ("192.168.001.010" is 192.168.1.10); the unspecified address
// 0.0.0.0 names no server and is not connected to.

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
  static constexpr std::size_t kMaxLineBytes = 2000;
  static constexpr int kReadTimeoutMs = 500;
  static constexpr int kStartWaitMs = 12000;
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
  // False when the connection is to end.
  bool HandleLine(const std::string& line);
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
