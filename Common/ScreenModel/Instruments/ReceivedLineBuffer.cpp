/*
 * Gathers bytes in one string and cuts complete lines off its front; while an over-long line is
 * being dropped, it remembers where that line began, so the complete lines before it survive. It
 * takes no lock itself.
 */
#include "ScreenModel/Instruments/ReceivedLineBuffer.h"

#include "Utils/Logging/Log.h"

namespace SCREEN_MODEL {

void ReceivedLineBuffer::Append(const unsigned char* data, std::size_t size) {
  pending_.reserve(pending_.size() + size);
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] != 0) pending_.push_back(static_cast<char>(data[i]));
  if (skipping_) {
    const std::size_t end = pending_.find("\r\n", skipFrom_);
    if (end == std::string::npos) {
      // Keep a final CR: its LF may come with the next read.
      const bool carry = pending_.size() > skipFrom_ && pending_.back() == '\r';
      pending_.erase(skipFrom_);
      if (carry) pending_.push_back('\r');
      return;
    }
    // The rest of the dropped line goes with its CR LF; what follows is a new tail that must still
    // pass the cap.
    pending_.erase(skipFrom_, end + 2 - skipFrom_);
    skipping_ = false;
  }
  CapTail();
}

void ReceivedLineBuffer::CapTail() {
  const std::size_t last = pending_.rfind("\r\n");
  const std::size_t tailStart = last == std::string::npos ? 0 : last + 2;
  // Only the unfinished tail is measured, so a complete line of 5000 bytes that arrives in one
  // chunk passes.
  if (pending_.size() - tailStart <= kMaxPendingBytes) return;
  const bool carry = pending_.back() == '\r';
  pending_.erase(tailStart);
  skipFrom_ = tailStart;
  if (carry) pending_.push_back('\r');
  skipping_ = true;
  ++droppedLines_;
  Util::Log("Instrument data: a line longer than 4096 bytes was dropped", true, Util::LogPort);
}

bool ReceivedLineBuffer::NextLine(std::string& line) {
  const std::size_t end = pending_.find("\r\n");
  if (end == std::string::npos) return false;
  line.assign(pending_, 0, end);
  pending_.erase(0, end + 2);
  // Cutting a line shifts the string: with skipFrom_ at 12 and a 10-byte line ahead, end + 2 is 12
  // and skipFrom_ becomes 0.
  skipFrom_ = skipFrom_ > end + 2 ? skipFrom_ - (end + 2) : 0;
  return true;
}

void ReceivedLineBuffer::Clear() {
  pending_.clear();
  skipping_ = false;
  skipFrom_ = 0;
  droppedLines_ = 0;
}

}  // namespace SCREEN_MODEL
