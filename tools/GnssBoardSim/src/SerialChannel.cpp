/*
 * Joins a board port to a terminal and imitates what a real line does when the program's rate or
 * flow control disagrees with the board's. Service first pushes out waiting output, then reads
 * input and either drops it with a note or passes it to the board. Send garbles output at a wrong
 * rate and queues it for Flush. The line settings seen at the previous Service are kept to judge
 * input that arrived around a change.
 */
#include "SerialChannel.h"

#include "DeterministicNoise.h"

namespace GnssSim {

SerialChannel::SerialChannel(std::string portKey, Board& board, std::uint64_t seed)
    : Channel(std::move(portKey), board), seed_(seed) {
  // Gives the first Service call a "before" to compare with.
  previous_ = Sample();
  if (terminal_.IsOpen()) board_.Attach(portKey_, this);
}

SerialChannel::LineState SerialChannel::Sample() const {
  return LineState{terminal_.GetBaudRate(), terminal_.IsHardwareFlowControl()};
}

bool SerialChannel::RateMatches(const LineState& line) const {
  return line.rate == board_.LineRate(portKey_);
}

bool SerialChannel::FlowBlocks(const LineState& line) const {
  if (!line.flowControl) return false;
  switch (board_.Wiring()) {
    case FlowWiring::Wired:
      return false;
    case FlowWiring::Unwired:
      return true;
    case FlowWiring::FollowBoard:
      return !board_.LineFlowControl(portKey_);
  }
  return false;
}

void SerialChannel::AddPollFds(std::vector<pollfd>& fds) const {
  if (!terminal_.IsOpen()) return;
  // A terminal with room is always writable, so asking for POLLOUT without a backlog would make
  // poll return at once, again and again.
  const short events = static_cast<short>(backlog_.empty() ? POLLIN : POLLIN | POLLOUT);
  fds.push_back(pollfd{terminal_.GetNearHandle(), events, 0});
}

void SerialChannel::Service(std::int64_t nowMs) {
  nowMs_ = nowMs;
  if (!terminal_.IsOpen()) return;
  Flush();
  std::string bytes;
  ReadAvailable(terminal_.GetNearHandle(), bytes);
  const LineState now = Sample();
  const LineState before = previous_;
  previous_ = now;
  if (bytes.empty()) return;
  // The settings may have changed after the bytes were written. Input sent at the board's rate
  // just before a switch still counts, because one matching sample is enough.
  if (!RateMatches(before) && !RateMatches(now)) {
    Note(std::to_string(bytes.size()) + " bytes at " + std::to_string(now.rate) +
             " baud are noise (board at " + std::to_string(board_.LineRate(portKey_)) + ")",
         nowMs);
    return;
  }
  if (FlowBlocks(before) && FlowBlocks(now)) {
    Note(std::to_string(bytes.size()) + " bytes held back: RTS/CTS on without the board's CTS", nowMs);
    return;
  }
  board_.OnInput(portKey_, bytes, nowMs);
}

void SerialChannel::Send(const std::string& bytes) {
  std::string line = bytes;
  const LineState now = Sample();
  if (!RateMatches(now)) {
    // The mask is 1 to 255 and never 0, so every byte changes; the counter gives each byte its own
    // draw.
    for (char& c : line)
      c = static_cast<char>(c ^ static_cast<char>(1 + Hash(seed_, 77, noiseCounter_++) % 255));
    if (!garbledNoted_) Note("output garbled: the line is at " + std::to_string(now.rate) + " baud", nowMs_);
    garbledNoted_ = true;
  } else {
    garbledNoted_ = false;
  }
  backlog_ += line;
  Flush();
}

void SerialChannel::Flush() {
  if (backlog_.empty()) return;
  // The terminal holds only a few kilobytes: the rest waits here, as it would in the board's own
  // output buffer, and goes out as the program reads.
  backlog_.erase(0, WriteWithin(terminal_.GetNearHandle(), backlog_, 0, false));
  // A line nobody reads fills up; say so once, not for every epoch.
  const bool lost = backlog_.size() > kMaxBacklog;
  if (lost && !lossNoted_) Note("output lost: nobody reads the line", nowMs_);
  if (lost) backlog_.clear();
  // After a loss the note stays muted until a flush empties the backlog, which shows that the line
  // is being read again.
  lossNoted_ = lost || (lossNoted_ && !backlog_.empty());
}

void SerialChannel::Close() { Note("a serial line cannot be dropped; nothing happens", nowMs_); }

std::string SerialChannel::Describe() const { return "serial " + terminal_.GetDevicePath(); }

}  // namespace GnssSim
