#pragma once
// Receives what happens on one served connection. Called on the connection's pool worker.

#include "Utils/Sockets/SocketAddress.h"

namespace TCP {

class SocketHandle;

class ISocketDataHandler {
 public:
  // Asked before every read; -1 waits without limit.
  virtual int GetReadTimeout() { return -1; }
  virtual void OnData(SocketHandle* /*server*/, const char* /*data*/, int /*length*/,
                      const SocketAddress* /*sender*/) {}
  virtual void OnTimeout(SocketHandle* /*server*/) {}
  virtual void OnConnectionLost(SocketHandle* /*server*/) {}
  virtual void OnError(SocketHandle* /*server*/, int /*errorCode*/) {}

 protected:
  ~ISocketDataHandler() = default;
};

}  // namespace TCP
