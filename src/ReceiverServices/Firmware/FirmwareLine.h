#pragma once
// The byte line and the time base the firmware transfers run on. The loader, the block sender
// and the XMODEM sender only talk through these two interfaces, so that the long waits of a boot
// loader (45 s capture, 40 s per reply) run on a manual clock in the tests and on the receiver's
// command port in the program.

#include <cstdint>

namespace Firmware {

// Purge flags as the port layer takes them.
enum LinePurge : unsigned {
  kAbortPending = 3,
  kClearTransmit = 4,
  kClearReceive = 8,
  kClearBoth = 12,
};

class IFirmwareLine {
 public:
  virtual ~IFirmwareLine() = default;
  // The bytes written; timeoutMs -1 is the port's default, 0 no time-out.
  virtual int Write(const void* data, int count, int timeoutMs) = 0;
  // The bytes read (0 when nothing came); timeoutMs -1 waits the port's default time-out.
  virtual int Read(void* buffer, int count, int timeoutMs) = 0;
  // The same with an inter-byte time-out of its own (a line without one reads as Read does).
  virtual int ReadWithGap(void* buffer, int count, int totalMs, int gapMs) { return Read(buffer, count, totalMs); }
  virtual bool Purge(unsigned flags) = 0;
  virtual bool IsOpen() const = 0;
  virtual void Close() = 0;
  // Applies the recorded line rate again (the boot loader may have left the line elsewhere).
  virtual bool ReapplyBaudRate() = 0;
  // The running firmware's answer that its file system is ready.
  virtual bool IsFileSystemInitialized() = 0;
};

class IFirmwareClock {
 public:
  virtual ~IFirmwareClock() = default;
  virtual std::int64_t NowMs() = 0;
  virtual void SleepMs(int ms) = 0;
};

// The host's monotonic clock.
IFirmwareClock& SystemFirmwareClock();

}  // namespace Firmware
