#pragma once
// The TCP server for remote clients of the receiver: one listening socket on a known address,
// each client a TcpSession that must log in before anything is routed. After the login the
// session and the board port are routed both ways on the device manager's router, so every
// logged-in client gets the board's output on that port and feeds its input.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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
  TCP::ISocketDataHandler* CreateDataHandler(TCP::SocketHandle* server, int client) override;
  void OnClientDisconnected(TCP::SocketHandle* server, int client) override;
  void OnSessionStarted(TCP::SocketHandle* server) override;
  void OnSessionEnded(TCP::SocketHandle* server) override;

 private:
  void OnLoggedIn(TcpSession& session);
  void RunTimer();

  DataStreamRouter* const router_;
  Util::IDataStream* const boardPort_;
  const ClockFunction clock_;
  // A fresh socket server for each start: one that was stopped is not started again.
  std::mutex serverLock_;
  std::unique_ptr<TCP::SocketServer> server_;

  std::mutex lock_;
  std::map<int, std::shared_ptr<TcpSession>> sessions_;
  std::string password_;
  std::string host_;
  int port_ = 0;
  std::uint64_t droppedOfEnded_ = 0;
  // Sessions the socket server runs on its pool: Stop waits for them, since the socket server's
  // own stop does not, and each of them calls this handler to its end.
  int runningSessions_ = 0;
  std::condition_variable sessionsEnded_;

  std::mutex timerLock_;
  std::condition_variable timerWake_;
  bool timerStop_ = false;
  std::thread timer_;
};

// True for the addresses that mean "every interface" (and the empty text).
bool IsWildcardAddress(const std::string& host);

}  // namespace TCPServer
