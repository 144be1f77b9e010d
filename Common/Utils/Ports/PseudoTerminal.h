#pragma once
// A pseudo-terminal pair that stands in for a serial device: the program opens the far end's path
// (through the port map) as its serial line, and a board simulator or a test talks on the near
// end. The line settings the program makes (rate, RTS/CTS) are shared by both ends, so the near end
// can see them.

#include <string>

namespace Communication {

class PseudoTerminal {
 public:
  // Opens a pair; IsOpen tells whether that worked.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool IsOpen() const { return near_ != -1; }
  // The device path of the end the program opens ("/dev/pts/N").
  const std::string& GetDevicePath() const { return devicePath_; }
  int GetNearHandle() const { return near_; }

  // Bytes for the program; true when all were written.
  bool Write(const std::string& bytes);
  // What the program sent: waits up to timeoutMs for the first byte, then takes what follows
  // within gapMs of the previous byte.
  std::string Read(int timeoutMs, int gapMs = 20);
  // Reads until `count` bytes arrived or timeoutMs passed.
  std::string ReadExactly(std::size_t count, int timeoutMs);

  // The line as the program set it.
  int GetBaudRate() const;
  bool IsHardwareFlowControl() const;
  bool IsTwoStopBits() const;

 private:
  int near_ = -1;
  int far_ = -1;  // kept open so the line keeps its settings between the program's opens
  std::string devicePath_;
};

}  // namespace Communication
