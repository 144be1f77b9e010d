#pragma once
// Receives everything that happens to a socket server. Called from the server's thread and from
// several pool workers at once: implementations must be safe for that. The server argument is the
// server's own listening socket; a client is a raw socket handle that the server owns.

#include "Utils/Sockets/ISocketDataHandler.h"

namespace TCP {

class SocketHandle;

class ISocketServerHandler {
 public:
  virtual void OnServerStarted(SocketHandle* /*server*/) {}
  virtual void OnServerStopped(SocketHandle* /*server*/) {}
  virtual void OnSessionStarted(SocketHandle* /*server*/) {}
  virtual void OnSessionEnded(SocketHandle* /*server*/) {}
  virtual void OnClientConnected(SocketHandle* /*server*/, int /*client*/) {}
  virtual void OnClientDisconnected(SocketHandle* /*server*/, int /*client*/) {}
  // The handler of the connection's data, kept by this handler; null ends the connection.
  virtual ISocketDataHandler* CreateDataHandler(SocketHandle* /*server*/, int /*client*/) { return nullptr; }
  // A client that could not be served (-1: the accept failed). The server neither closes nor lists
  // the socket: it is the handler's.
  virtual void OnClientRefused(SocketHandle* /*server*/, int /*client*/) {}

 protected:
  ~ISocketServerHandler() = default;
};

}  // namespace TCP
