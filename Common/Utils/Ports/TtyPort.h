#pragma once
// The common part of the ports that work on a tty device (termios): the device is found through
// the port map, opened exclusively and without blocking, and read and written with poll-based
// time-outs that follow the serial-line rules (a read ends at the total, at a gap after the last
// byte, or when the count is complete).

#include "Utils/Ports/CCommPort.h"

namespace Communication {

// The time-outs a read actually uses, from the caller's values and the line's character time.
struct ReadTimeouts {
  int totalMs;
  int gapMs;
};
// Gap: negative -> charTimeMs, positive -> at least charTimeMs, 0 stays 0; then at least 50 ms.
// Total: negative -> 500 ms. A total of 0 takes only what is already received.
ReadTimeouts ComputeReadTimeouts(int totalMs, int gapMs, int charTimeMs);
// A negative write time-out gives 100 ms plus 10 ms per byte; 0 gives no limit (-1: the write
// ends when every byte is written or it fails).
int ComputeWriteTimeout(int timeoutMs, int count);

class TtyPort : public CCommPort {
 public:
  ~TtyPort() override;

  bool isOpen() const override { return fd_ != -1; }
  void close() override;
  int read(void* buffer, int count, int totalMs, int gapMs) override;
  int write(const void* buffer, int count, int timeoutMs) override;
  bool purge(unsigned flags) override;

  int GetHandle() const { return fd_; }
  int GetCharTimeMs() const { return charTimeMs_; }

 protected:
  // Resolves the name through the port map and opens the device; on failure the error text says
  // why and the port stays closed; nothing is logged.
  bool OpenDevice(const std::wstring& name);
  // Called by close before the descriptor goes (the serial port drops DTR).
  virtual void BeforeClose() {}

  int fd_ = -1;
  int charTimeMs_ = 50;
};

}  // namespace Communication
