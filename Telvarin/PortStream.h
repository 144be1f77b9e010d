#pragma once
// The byte stream over a local port (serial, virtual serial, Bluetooth, shared memory): frames
// start at once, without a handshake. Every port operation runs under the stream's lock, which is
// free between read attempts so that writers get through while the reader waits.

#include "IByteStream.h"

#include "Utils/Ports/PortAddress.h"
#include "Utils/Ports/PortConnection.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Telvarin {

class PortStream : public IByteStream {
 public:
  PortStream() = default;
  ~PortStream() override;

  bool Open(const Communication::PortAddress& address);
  void Close() override;
  int Write(const char* data, int length) override;
  // Blocks until at least one byte came, or the port failed or was closed.
  int Read(char* buffer, int size) override;

 private:
  int ReadAttempt(char* buffer, int size);

  std::mutex mutex_;
  std::unique_ptr<Communication::PortConnection> connection_;
};

// Throws std::runtime_error("Connection error") when the port does not open.
std::unique_ptr<PortStream> OpenPortStream(const Communication::PortAddress& address);

}  // namespace Telvarin
