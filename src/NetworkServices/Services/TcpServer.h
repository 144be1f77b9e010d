#pragma once
// The TCP server for remote clients of the receiver: one listening socket on a known address,
// each client a TcpSession that must log in before anything is routed. After the login the
// session and the board port are routed both ways on the device manager's router, so every
// logged-in client gets the board's output on that port and feeds its input.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NetworkServices/Services/LoginBackoff.h"
#include "NetworkServices/Services/TcpSession.h"
#include "Utils/Sockets/ISocketServerHandler.h"
#include "Utils/Sockets/SocketServer.h"

class DataStreamRouter;
namespace Util {
class IDataStream;
}

namespace TCPServer {

struct TcpServerOptions {
  // A numeric address of this device; never the wildcard.
  std::string host;
  int port = 0;
  std::string password;
};

class TcpServer final : public TCP::ISocketServerHandler {
 public:
  using Clock = TcpSession::Clock;
  using ClockFunction = TcpSession::ClockFunction;

  // Logged-in clients at once.
  static constexpr std::size_t kMaxLoggedIn = 10;
  // Sessions still at the login prompt. A newcomer beyond these displaces one of them, so
  // connections that never log in cannot keep a real user from the prompt; but it takes no place
  // from a client of another address when it comes from an address that floods (those are the
  // ones refused first), and none from a client of a quiet address that is answering its prompt.
  static constexpr std::size_t kMaxWaitingLogins = 3;
  // An address that opened this many connections, each within kFloodWindow of the one before,
  // floods. A user connects once or twice; a flood from a few hundred addresses comes back to each
  // of them every few seconds.
  static constexpr int kFloodConnections = 3;
  static constexpr std::chrono::seconds kFloodWindow{60};
  // Addresses whose connections are counted at most; beyond it the one quiet longest goes.
  static constexpr std::size_t kMaxCountedAddresses = 1024;

  // Neither the router nor the board port is owned; both outlive the server.
  TcpServer(DataStreamRouter* router, Util::IDataStream* boardPort, ClockFunction clock = nullptr);
  ~TcpServer();
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;

  // False (with one log line) for an empty password, a wildcard or empty address, a port outside
  // 0..65535 (0: the system picks one), or a socket that cannot be made.
  bool Start(const TcpServerOptions& options);
  void Stop();
  bool IsRunning();
  // The address and port the socket is bound to ("" and 0 when not running).
  std::string GetHost();
  int GetPort();
  std::size_t GetLoggedInCount();
  std::size_t GetSessionCount();
  std::uint64_t GetDroppedBytes();

  // One pass of the session timer (the timer thread calls it every 100 ms).
  void Poll();

  // TCP::ISocketServerHandler
  // On the accept thread as it begins: the port the listening socket is bound to.
  void OnServerStarted(TCP::SocketHandle* server) override;
  TCP::ISocketDataHandler* CreateDataHandler(TCP::SocketHandle* server, int client) override;
  void OnClientDisconnected(TCP::SocketHandle* server, int client) override;
  // A client the socket server has no place for: its connection ends at once.
  void OnClientRefused(TCP::SocketHandle* server, int client) override;

 private:
  struct Entry {
    std::shared_ptr<TcpSession> session;
    std::uint64_t arrival = 0;
  };

  // Connections of one address, each within kFloodWindow of the one before.
  struct Arrivals {
    int count = 0;
    Clock::time_point last{};
  };

  // Both with lock_ held. Counts a connection of `peer` and answers whether its address floods.
  bool CountArrivalLocked(const std::string& peer, Clock::time_point now);
  bool IsFloodingLocked(const std::string& peer) const;
  void OnLoggedIn(TcpSession& session);
  void RunTimer();
  std::vector<std::shared_ptr<TcpSession>> Sessions();

  DataStreamRouter* const router_;
  Util::IDataStream* const boardPort_;
  const ClockFunction clock_;
  std::mutex serverLock_;

  std::mutex lock_;
  std::map<int, Entry> sessions_;
  std::uint64_t arrivals_ = 0;
  std::map<std::string, Arrivals> addressArrivals_;
  std::string password_;
  std::string host_;
  int port_ = 0;
  std::uint64_t droppedOfEnded_ = 0;
  LoginBackoff backoff_;

  // The bound port, handed over by the accept thread as it starts.
  std::mutex startLock_;
  std::condition_variable startSeen_;
  bool started_ = false;
  int boundPort_ = 0;

  std::mutex timerLock_;
  std::condition_variable timerWake_;
  bool timerStop_ = false;
  std::thread timer_;

  // Last: its sessions call into everything above until its stop (or destruction) has returned.
  TCP::SocketServer server_;
};

// True for the addresses that mean "every interface" (and the empty text).
bool IsWildcardAddress(const std::string& host);

}  // namespace TCPServer
