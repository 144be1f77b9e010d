#pragma once
// Received bytes of a line-oriented instrument, kept as bytes until a line is complete: lines are
// cut at CR LF on the bytes, so a multi-byte character split across two reads waits for its
// tail, and only whole lines are decoded. NUL bytes carry no text and are dropped on arrival
// (the rest of their chunk is kept). A line that grows past the cap without its CR LF is dropped
// up to its CR LF, with a log line, so a peer that never ends a line cannot grow memory.

#include <cstddef>
#include <string>

namespace SCREEN_MODEL {

class ReceivedLineBuffer {
 public:
  static constexpr std::size_t kMaxPendingBytes = 4096;

  void Append(const unsigned char* data, std::size_t size);
  void Append(const std::string& bytes) { Append(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()); }
  // The next complete line without its CR LF; false (line untouched) when none is complete.
  bool NextLine(std::string& line);
  // The bytes after the last complete line.
  const std::string& Pending() const { return pending_; }
  void Clear();
  // How many over-long lines were dropped since the last Clear.
  std::size_t DroppedLines() const { return droppedLines_; }

 private:
  void CapTail();

  std::string pending_;
  // Inside an over-long line: bytes are dropped until its CR LF.
  bool skipping_ = false;
  // Where the dropped line began in pending_ (complete lines before it are kept).
  std::size_t skipFrom_ = 0;
  std::size_t droppedLines_ = 0;
};

}  // namespace SCREEN_MODEL
