#include "Utils/Ports/CSerialPort.h"

#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <iterator>

namespace Communication {
namespace {

struct SpeedEntry {
  int rate;
  speed_t speed;
};

constexpr SpeedEntry kSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

int RateOf(speed_t speed) {
  for (const SpeedEntry& entry : kSpeeds)
    if (entry.speed == speed) return entry.rate;
  return 0;
}

}  // namespace

bool CSerialPort::SpeedFor(int rate, unsigned& speed) {
  for (const SpeedEntry& entry : kSpeeds) {
    if (entry.rate != rate) continue;
    speed = entry.speed;
    return true;
  }
  return false;
}

int CSerialPort::CharTimeFor(int baud) {
  if (baud <= 0) return 50;
  const int perChar = (320000 + baud - 1) / baud;
  return 2 * std::max(2, perChar);
}

void CSerialPort::updateCharTime(int baud) {
  if (baud > 0) charTimeMs_ = CharTimeFor(baud);
}

bool CSerialPort::open(const std::wstring& name) {
  close();
  if (!OpenDevice(name)) return false;
  configureLine();
  return true;
}

bool CSerialPort::configureLine() {
  termios line{};
  if (fd_ == -1 || ::tcgetattr(fd_, &line) != 0) return false;
  line.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                                         IXOFF | IXANY | INPCK);
  line.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  line.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  line.c_cflag |= CS8 | CREAD | CLOCAL;
  line.c_cc[VMIN] = 0;
  line.c_cc[VTIME] = 0;
  if (::tcsetattr(fd_, TCSANOW, &line) != 0) return false;
  setDtr(true);
  setRts(true);
  updateCharTime(RateOf(cfgetospeed(&line)));
  return true;
}

bool CSerialPort::setBaudRate(int rate) {
  termios line{};
  unsigned speed = 0;
  if (fd_ == -1 || !SpeedFor(rate, speed) || ::tcgetattr(fd_, &line) != 0) return false;
  if (cfsetispeed(&line, speed) != 0 || cfsetospeed(&line, speed) != 0) return false;
  if (::tcsetattr(fd_, TCSANOW, &line) != 0) return false;
  updateCharTime(rate);
  return true;
}

int CSerialPort::getBaudRate() const {
  termios line{};
  if (fd_ == -1 || ::tcgetattr(fd_, &line) != 0) return 0;
  return RateOf(cfgetospeed(&line));
}

bool CSerialPort::isHardwareFlowControl() const {
  termios line{};
  if (fd_ == -1 || ::tcgetattr(fd_, &line) != 0) return false;
  return (line.c_cflag & CRTSCTS) != 0;
}

bool CSerialPort::setHardwareFlowControl(bool on) {
  termios line{};
  if (fd_ == -1 || ::tcgetattr(fd_, &line) != 0) return false;
  line.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  if (on)
    line.c_cflag |= CRTSCTS;
  else
    line.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  return ::tcsetattr(fd_, TCSANOW, &line) == 0;
}

int CSerialPort::getStopBits() const {
  termios line{};
  if (fd_ == -1 || ::tcgetattr(fd_, &line) != 0) return 0;
  return (line.c_cflag & CSTOPB) != 0 ? 2 : 0;
}

bool CSerialPort::setStopBits(int code) {
  termios line{};
  if (fd_ == -1 || (code != 0 && code != 2) || ::tcgetattr(fd_, &line) != 0) return false;
  if (code == 2)
    line.c_cflag |= CSTOPB;
  else
    line.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
  return ::tcsetattr(fd_, TCSANOW, &line) == 0;
}

bool CSerialPort::writeBytewise(const void* buffer, int count, int& written) {
  written = 0;
  const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
  for (int i = 0; i < count; ++i) {
    if (write(bytes + i, 1, -1) != 1) return false;
    ++written;
  }
  return true;
}

void CSerialPort::setDtr(bool on) {
  if (fd_ == -1) return;
  int bits = TIOCM_DTR;
  // A line without modem lines (a pseudo-terminal) refuses; nothing depends on it.
  (void)::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits);
}

void CSerialPort::setRts(bool on) {
  if (fd_ == -1) return;
  int bits = TIOCM_RTS;
  (void)::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits);
}

bool CSerialPort::isCtsOn() const {
  int bits = 0;
  if (fd_ == -1 || ::ioctl(fd_, TIOCMGET, &bits) != 0) return false;
  return (bits & TIOCM_CTS) != 0;
}

}  // namespace Communication
