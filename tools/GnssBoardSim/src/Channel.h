#pragma once
// One way into the simulated board: a serial line (pseudo-terminal), a TCP console on loopback,
// or a local "sharedmem" socket. A channel serves one board port; the simulator's thread asks it
// for the descriptors to wait on and then lets it accept, read and feed the board.

#include "Board.h"

#include <poll.h>

#include <cstdint>
#include <string>
#include <vector>

namespace GnssSim {

class Channel : public IBoardLink {
 public:
  Channel(std::string portKey, Board& board) : portKey_(std::move(portKey)), board_(board) {}
  virtual ~Channel() = default;
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  const std::string& PortKey() const { return portKey_; }
  virtual void AddPollFds(std::vector<pollfd>& fds) const = 0;
  // Accepts, reads and hands what arrived to the board.
  virtual void Service(std::int64_t nowMs) = 0;
  // "serial /dev/pts/4", "tcp 127.0.0.1:40123", "sharedmem GTA1 (/path/run/GTA1)".
  virtual std::string Describe() const = 0;

 protected:
  void Note(const std::string& text, std::int64_t nowMs) { board_.Note(portKey_, text, nowMs); }

  std::string portKey_;
  Board& board_;
};

// Reads what a non-blocking descriptor has now; false when the peer closed or the read failed.
bool ReadAvailable(int fd, std::string& bytes);
// Writes everything, waiting up to `timeoutMs` for room; the number of bytes written.
std::size_t WriteWithin(int fd, const std::string& bytes, int timeoutMs, bool socket);

}  // namespace GnssSim
