#pragma once
// A server that listens on one socket on its own thread ("SocketServer"), accepts TCP clients and
// serves each as a task of its worker pool (at most 10 at once: an eleventh client is refused at
// once, not queued), or serves one UDP socket directly on its thread. Everything that happens goes
// to the server handler; received data to the connection's data handler.
//
// The server closes its listening socket, each session its client socket (a UDP session refused by
// its handler closes the server's socket as its own). Stop and the end of the accept loop only
// shut sockets down, which wakes the calls blocked on them.

#include "Utils/Sockets/ISocketServerHandler.h"
#include "Utils/Sockets/SocketHandle.h"

#include <memory>
#include <string>

namespace Util {
class Thread;
}

namespace TCP {

class SocketServer {
 public:
  static constexpr unsigned kMaxClients = 10;

  SocketServer();
  ~SocketServer();
  SocketServer(const SocketServer&) = delete;
  SocketServer& operator=(const SocketServer&) = delete;

  void SetHandler(ISocketServerHandler* handler);
  // Sessions served at once (default kMaxClients); set before Start.
  void SetMaxClients(unsigned count);
  void SetReceiveBufferSize(int size);

  // False when already open or when the socket cannot be made. An empty host listens on every
  // interface.
  bool Start(const std::wstring& host, const std::wstring& service, int family, int type, int flags);
  // Ends the accept loop and shuts every client down, whose sessions then end on their own; waits
  // within the time-out (-1: without limit) until the thread has ended and answers whether it
  // did. Start may follow. The destructor waits for the sessions.
  bool Stop(int timeoutMs);
  bool IsRunning() const;
  int GetClientCount();

  bool IsOpen() const;
  bool Create(const std::wstring& host, const std::wstring& service, int family, int type, int flags);
  bool Close();
  int Receive(char* buffer, int size, SocketAddress* sender, unsigned timeoutMs);
  int Send(const void* data, int length, const SocketAddress* target, unsigned timeoutMs);

  void AddClient(int handle);
  void RemoveClient(int handle);
  // Shuts every listed client down (their sessions close them); the list stays.
  void CloseAllClients();

  // The sockets, the client list, the worker pool and the loops: shared with the accept run, so a
  // run whose join timed out keeps all it uses alive after this object is gone.
  struct Core;

 private:
  std::shared_ptr<Core> core_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace TCP
