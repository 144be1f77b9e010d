/*
 * Relays bytes between a socket and the master side of a pseudo-terminal on one background thread.
 * The constructor makes the terminal and a wake pipe, publishes the terminal's path under the port
 * name and starts the thread last. The destructor goes the other way: it wakes and joins the
 * thread, then takes back the port name and closes the descriptors. The link flag is atomic
 * because the thread clears it while callers read it.
 */
#include "Bluetooth/StreamPtyBridge.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace Bluetooth {

namespace {

// Writes everything; false when the descriptor refuses.
bool WriteAll(int fd, const char* data, std::size_t size) {
  // A write may take only part of the data, so the pointer and the rest move on by what was taken.
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      // A full non-blocking descriptor is no refusal: wait up to 100 ms for room, then try the
      // same bytes again.
      if (errno == EAGAIN) {
        pollfd out{fd, POLLOUT, 0};
        ::poll(&out, 1, 100);
        continue;
      }
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Setting -1 makes a second call do nothing, and it is what IsOpen() tests after a failed
// constructor.
void CloseFd(int& fd) {
  if (fd != -1) ::close(fd);
  fd = -1;
}

}  // namespace

StreamPtyBridge::StreamPtyBridge(int socket, std::string portName)
    : socket_(socket), portName_(std::move(portName)) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // The slave side can be opened only after grantpt and unlockpt. A failing step leaves master_ at
  // -1 and no thread running.
  if (master_ == -1 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
    CloseFd(master_);
    return;
  }
  char name[128];
  if (::ptsname_r(master_, name, sizeof name) != 0) {
    CloseFd(master_);
    return;
  }
  devicePath_ = name;
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ != -1) {
    // Without raw mode the terminal would echo, gather lines and translate line ends, which spoils
    // binary data.
    termios raw{};
    if (::tcgetattr(slave_, &raw) == 0) {
      ::cfmakeraw(&raw);
      ::tcsetattr(slave_, TCSANOW, &raw);
    }
  }
  if (!portName_.empty()) Communication::SetPortMapping(Util::Utf8ToWide(portName_), Util::Utf8ToWide(devicePath_));
  thread_ = std::thread([this] { Run(); });
}

StreamPtyBridge::~StreamPtyBridge() {
  // Not joinable when the constructor gave up early; there is no thread to wake then.
  if (thread_.joinable()) {
    const char stop = 1;
    (void)!::write(wake_[1], &stop, 1);
    thread_.join();
  }
  if (!portName_.empty() && !devicePath_.empty()) {
    // Another bridge may have taken the name since; only our own entry goes.
    std::string mapped;
    if (Communication::ResolvePortPath(Util::Utf8ToWide(portName_), mapped) && mapped == devicePath_)
      Communication::SetPortMapping(Util::Utf8ToWide(portName_), L"");
  }
  // Closed only after the join, since the thread polls these descriptors until it ends.
  CloseFd(wake_[0]);
  CloseFd(wake_[1]);
  CloseFd(slave_);
  CloseFd(master_);
  CloseFd(socket_);
}

void StreamPtyBridge::Run() {
  char buffer[4096];
  bool socketOpen = true;
  for (;;) {
    pollfd fds[3] = {{wake_[0], POLLIN, 0}, {master_, POLLIN, 0}, {socket_, static_cast<short>(socketOpen ? POLLIN : 0), 0}};
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The byte is not read: any event on the wake pipe means stop, and it goes before pending
    // data.
    if (fds[0].revents) return;
    if (fds[1].revents & POLLIN) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      // Without a link the program's bytes have nowhere to go: they are dropped.
      if (n > 0 && socketOpen && !WriteAll(socket_, buffer, static_cast<std::size_t>(n))) socketOpen = false;
    } else if (fds[1].revents & (POLLHUP | POLLERR)) {
      // No program end is open: wait for one instead of spinning on the hang-up.
      pollfd wake{wake_[0], POLLIN, 0};
      // Waiting on the wake pipe instead of sleeping lets the destructor cut the 20 ms pause
      // short.
      if (::poll(&wake, 1, 20) > 0) return;
    }
    if (socketOpen && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = ::read(socket_, buffer, sizeof buffer);
      if (n > 0) {
        WriteAll(master_, buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // A read of 0 is the far side's close; an interrupted or empty read leaves the link up.
        socketOpen = false;
      }
    }
    if (!socketOpen) linkUp_.store(false);
  }
}

}  // namespace Bluetooth
