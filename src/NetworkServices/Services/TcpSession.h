#pragma once
// One client of the TCP server. Before the login it runs the console exchange; after it the
// session is a data stream on the router, named "<host> : <port>" after its peer: what the board
// writes to it is queued and sent without blocking, what the client sends is handed to the board
// port through the router's reader. The socket belongs to the socket server; the session only
// writes to it and shuts it down to end the connection.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "NetworkServices/Services/LoginBackoff.h"
#include "NetworkServices/Services/LoginExchange.h"
#include "Utils/Sockets/ISocketDataHandler.h"
#include "Utils/Streams/IExtDataStream.h"

namespace TCPServer {

class TcpSession final : public TCP::ISocketDataHandler,
                   public Util::IExtDataStream,
                   public Util::SourceTypeBridge,
                   public Util::DestinationTypeBridge {
 public:
  using Clock = LoginExchange::Clock;
  using ClockFunction = std::function<Clock::time_point()>;

  // Bytes queued for a client that does not read; beyond it the oldest bytes go.
  static constexpr std::size_t kMaxQueuedBytes = 256 * 1024;
  // Bytes from the client not yet taken by the router.
  static constexpr std::size_t kMaxInputBytes = 256 * 1024;
  static constexpr std::chrono::seconds kMaxBehind{10};

  // `backoff` (not owned, may be null) is shared by every session of the server.
  TcpSession(int client, std::string password, ClockFunction clock, std::function<void(TcpSession&)> onLoggedIn,
             LoginBackoff* backoff = nullptr);
  ~TcpSession() override = default;
  TcpSession(const TcpSession&) = delete;
  TcpSession& operator=(const TcpSession&) = delete;

  // Sends the first prompt. `behindHeldPrompts`: other sessions wait for a prompt the back-off
  // holds, so this one's comes with theirs, from the timer's next pass, not ahead of them.
  void Begin(bool behindHeldPrompts = false);
  // The timer's pass: the delayed prompt, the login time limit, the queue of a slow client.
  void Poll();
  // From here on nothing is sent on the socket (the server is about to close it).
  void MarkClosed();
  // Ends the connection (the socket is shut down; the server closes it).
  void Drop(const char* why);

  bool IsLoggedIn();
  bool IsEnded();
  // At the login and answering its prompt (see LoginExchange::IsAnswering).
  bool IsAnsweringLogin();
  // At the login and waiting for a prompt the back-off holds.
  bool IsPromptHeld();
  // The peer's numeric address ("" when the socket had no peer).
  const std::string& GetPeerAddress() const { return peerAddress_; }
  std::uint64_t GetDroppedBytes();
  int GetClient() const { return client_; }

  // TCP::ISocketDataHandler
  int GetReadTimeout() override;
  void OnData(TCP::SocketHandle* server, const char* data, int length, const TCP::SocketAddress* sender) override;

  // Util::IExtDataStream
  int Read(std::vector<unsigned char>& out, int timeoutMs) override;
  int Write(const std::vector<unsigned char>& data) override;
  std::string GetName() override { return name_; }
  int GetSourceType() override;
  int GetDestinationType() override;
  void SetReader(Util::IDataSource*) override {}
  void SetWriter(Util::IDataDestination*, Util::IWriterSwapHook* = nullptr) override {}

 protected:
  int GetSourceKind() override { return GetSourceType(); }
  int GetDestinationKind() override { return GetDestinationType(); }

 private:
  // All with lock_ held.
  void QueueLocked(const char* data, std::size_t length, Clock::time_point now);
  void FlushLocked();
  void EndLocked(const char* why);

  const int client_;
  std::string name_;
  std::string peerAddress_;
  const ClockFunction clock_;
  LoginBackoff* const backoff_;
  const std::function<void(TcpSession&)> onLoggedIn_;

  std::mutex lock_;
  std::condition_variable inputReady_;
  LoginExchange login_;
  bool ended_ = false;
  bool closed_ = false;
  std::string output_;
  std::string input_;
  // Since when the queue has not been empty: a client that far behind is dropped.
  Clock::time_point behindSince_{};
  std::uint64_t dropped_ = 0;
};

}  // namespace TCPServer
