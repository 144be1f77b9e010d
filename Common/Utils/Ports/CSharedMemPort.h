#pragma once
// The internal GNSS board's shared-memory channel (address kind 8): a UNIX-domain stream socket
// named after the channel in the device root's run folder. A missing channel fails at once.
// Reads and writes keep to their time-outs, so a quiet board never blocks its reader.

#include "Utils/Ports/CCommPort.h"

namespace Communication {

class CSharedMemPort : public CCommPort {
 public:
  ~CSharedMemPort() override;

  bool isOpen() const override { return fd_ != -1; }
  bool open(const std::wstring& name) override;
  void close() override;
  // Defaults: total 500 ms, gap 50 ms. The far end closing closes the port (-1).
  int read(void* buffer, int count, int totalMs, int gapMs) override;
  // Default time-out: 100 ms plus 10 ms per byte; 0: until every byte is written.
  int write(const void* buffer, int count, int timeoutMs) override;
  bool purge(unsigned) override { return true; }

 private:
  int fd_ = -1;
};

}  // namespace Communication
