#include "Utils/Ports/PseudoTerminal.h"

#include "Utils/Ports/CSerialPort.h"
#include "Utils/Ports/DescriptorIo.h"
#include "Utils/Time/Clock.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace Communication {
namespace {

int RateOfLine(int fd) {
  termios line{};
  if (fd == -1 || ::tcgetattr(fd, &line) != 0) return 0;
  const speed_t speed = cfgetospeed(&line);
  for (int rate : {50,     75,     110,     134,     150,     200,     300,     600,     1200,    1800,
                   2400,   4800,   9600,    19200,   38400,   57600,   115200,  230400,  460800,  500000,
                   576000, 921600, 1000000, 1152000, 1500000, 2000000, 2500000, 3000000, 3500000, 4000000}) {
    unsigned candidate = 0;
    if (CSerialPort::SpeedFor(rate, candidate) && candidate == speed) return rate;
  }
  return 0;
}

}  // namespace

PseudoTerminal::PseudoTerminal() {
  char name[PATH_MAX] = {};
  termios raw{};
  cfmakeraw(&raw);
  if (::openpty(&near_, &far_, name, &raw, nullptr) != 0) {
    near_ = far_ = -1;
    return;
  }
  ::fcntl(near_, F_SETFL, ::fcntl(near_, F_GETFL) | O_NONBLOCK);
  ::fcntl(near_, F_SETFD, FD_CLOEXEC);
  ::fcntl(far_, F_SETFD, FD_CLOEXEC);
  devicePath_ = name;
}

PseudoTerminal::~PseudoTerminal() {
  if (far_ != -1) ::close(far_);
  if (near_ != -1) ::close(near_);
}

bool PseudoTerminal::Write(const std::string& bytes) {
  const int size = static_cast<int>(bytes.size());
  return WriteWithDeadline(near_, bytes.data(), size, 1000) == size;
}

std::string PseudoTerminal::Read(int timeoutMs, int gapMs) {
  std::string result;
  char buffer[4096];
  int wait = timeoutMs;
  for (;;) {
    const int got = ReadWithGaps(near_, buffer, sizeof buffer, wait, gapMs);
    if (got <= 0) return result;
    result.append(buffer, static_cast<std::size_t>(got));
    wait = gapMs;
  }
}

std::string PseudoTerminal::ReadExactly(std::size_t count, int timeoutMs) {
  std::string result;
  char buffer[4096];
  const std::uint64_t deadline = Util::GetTimeMs() + static_cast<std::uint64_t>(timeoutMs);
  while (result.size() < count) {
    const std::uint64_t now = Util::GetTimeMs();
    if (now >= deadline) break;
    const int want = static_cast<int>(std::min<std::size_t>(sizeof buffer, count - result.size()));
    const int got = ReadWithGaps(near_, buffer, want, static_cast<int>(deadline - now), 10);
    if (got < 0) break;
    result.append(buffer, static_cast<std::size_t>(std::max(got, 0)));
  }
  return result;
}

int PseudoTerminal::GetBaudRate() const { return RateOfLine(far_); }

bool PseudoTerminal::IsHardwareFlowControl() const {
  termios line{};
  return far_ != -1 && ::tcgetattr(far_, &line) == 0 && (line.c_cflag & CRTSCTS) != 0;
}

bool PseudoTerminal::IsTwoStopBits() const {
  termios line{};
  return far_ != -1 && ::tcgetattr(far_, &line) == 0 && (line.c_cflag & CSTOPB) != 0;
}

}  // namespace Communication
