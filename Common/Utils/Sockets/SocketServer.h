#pragma once
// A server that listens on one socket on its own thread ("SocketServer"), accepts TCP clients and
// serves each as a task of its worker pool (at most 10 at once: an eleventh client is refused at
// once, not queued), or serves one UDP socket directly on its thread. Everything that happens goes
// to the server handler; received data to the connection's data handler.
//
// Each socket has one owner that closes it once: the server its listening socket, each session
// its client socket. Stop and the end of the accept loop only shut sockets down, which wakes the
// calls blocked on them.

#include "Utils/Pool/WorkerPool.h"
#include "Utils/Sockets/ISocketServerHandler.h"
#include "Utils/Sockets/SocketHandle.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace TCP {

class SocketServer : public IRunnable {
 public:
  static constexpr unsigned kMaxClients = 10;

  SocketServer();
  ~SocketServer() override;
  SocketServer(const SocketServer&) = delete;
  SocketServer& operator=(const SocketServer&) = delete;

  void SetHandler(ISocketServerHandler* handler) { handler_.exchange(handler); }
  void SetReceiveBufferSize(int size) { receiveBufferSize_.exchange(size); }

  // False when already open or when the socket cannot be made. An empty host listens on every
  // interface.
  bool Start(const std::wstring& host, const std::wstring& service, int family, int type, int flags);
  // Ends the accept loop, shuts every client down, and joins the thread within the time-out.
  bool Stop(int timeoutMs);
  bool IsRunning() const;
  int GetClientCount();

  bool IsOpen() const { return serverSocket_.IsValid(); }
  bool Create(const std::wstring& host, const std::wstring& service, int family, int type, int flags) {
    return serverSocket_.Create(host, service, family, type, flags);
  }
  bool Close() { return serverSocket_.Close(); }
  int Receive(char* buffer, int size, SocketAddress* sender, unsigned timeoutMs) {
    return serverSocket_.Receive(buffer, size, sender, timeoutMs);
  }
  int Send(const void* data, int length, const SocketAddress* target, unsigned timeoutMs) {
    return serverSocket_.Send(data, length, target, timeoutMs);
  }
  SocketHandle* GetServerSocket() { return &serverSocket_; }

  void Run() override;
  void RunSession(unsigned handle);

  void AddClient(int handle);
  void RemoveClient(int handle);
  // Shuts every listed client down (their sessions close them); the list stays.
  void CloseAllClients();

 private:
  void AcceptLoop(int listening);
  bool ScheduleClient(int handle);
  void ServeConnection(SocketHandle& local, ISocketDataHandler& data, bool stream, SocketAddress& sender,
                       char* buffer, int size);
  void WakeAll();

  std::recursive_mutex lock_;
  std::atomic<ISocketServerHandler*> handler_{nullptr};
  SocketHandle serverSocket_;
  std::list<int> clients_;
  std::unique_ptr<Util::Pool::worker_pool> pool_;
  std::unique_ptr<Util::Thread> thread_;
  std::atomic<int> receiveBufferSize_{2048};
  std::atomic<bool> stopping_{false};
  // Sessions handed to the pool and not yet ended: the limit counts these, not busy workers, so a
  // client arriving while an ending session's worker winds down is queued instead of refused.
  std::atomic<unsigned> sessions_{0};
};

}  // namespace TCP
