#pragma once
// A serial line (address kind 2): a termios device found through the port map. Opening sets the
// line to raw 8N1 without flow control, DTR and RTS on; the rate stays as the device had it until
// setBaudRate. The line operations answer false when the port is closed or the device refuses.

#include "Utils/Ports/TtyPort.h"

namespace Communication {

class CSerialPort : public TtyPort {
 public:
  // A line still open is closed here, while the port is still a serial port: DTR drops with it.
  ~CSerialPort() override { close(); }
  bool open(const std::wstring& name) override;

  bool configureLine();
  bool setBaudRate(int rate);
  // The rate the line is set to, 0 when closed.
  int getBaudRate() const;
  bool isHardwareFlowControl() const;
  bool setHardwareFlowControl(bool on);
  // 0 one stop bit, 1 one and a half (not offered by this system's lines), 2 two.
  int getStopBits() const;
  bool setStopBits(int code);
  bool writeBytewise(const void* buffer, int count, int& written);
  void setDtr(bool on);
  void setRts(bool on);
  bool isCtsOn() const;

  // 2 x max(2, ceil(320000 / baud)) ms: the shortest gap a read waits for the next byte.
  static int CharTimeFor(int baud);
  // The termios speed constant of a rate; false for a rate the system has no constant for.
  static bool SpeedFor(int rate, unsigned& speed);

 protected:
  void BeforeClose() override { setDtr(false); }

 private:
  void updateCharTime(int baud);
};

}  // namespace Communication
