#pragma once
// The TCP byte stream of the library. Close may come from another thread while the reader waits
// in Read: it shuts the socket down (which wakes the reader) and keeps the descriptor until the
// stream is destroyed, so a descriptor number is never reused under a running read.

#include "IByteStream.h"

#include <atomic>
#include <mutex>
#include <string>

namespace Telvarin {

class SocketStream : public IByteStream {
 public:
  SocketStream() = default;
  ~SocketStream() override;
  SocketStream(const SocketStream&) = delete;
  SocketStream& operator=(const SocketStream&) = delete;

  // Connects to host:port within timeoutMs; throws stk::StkError on failure.
  bool Connect(int port, const std::string& host, int timeoutMs);
  // Takes over a connected socket (tests and hosts that connect themselves).
  void Attach(int socket);
  void SetBlocking(bool blocking);
  bool IsValid() const;
  // Bytes that arrived together with the handshake answer; Read serves them first.
  void Unread(const std::string& bytes);

  void Close() override;
  int Write(const char* data, int length) override;
  int Read(char* buffer, int size) override;

 private:
  void Release();

  std::atomic<int> socket_{-1};
  std::atomic<bool> closed_{false};
  std::mutex pendingMutex_;
  std::string pending_;
};

}  // namespace Telvarin
