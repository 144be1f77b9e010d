#pragma once
// Everything a simulated board received and sent, for tests to assert on: every line with its
// tag and check-value validity, every chunk of bytes written, and notes on connections, logins,
// faults and line settings. Safe to read from any thread while the board runs.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace GnssSim {

struct TranscriptEntry {
  enum class Kind { Received, Sent, Note, Input };  // Input: raw bytes a non-command port took
  Kind kind = Kind::Note;
  std::string channel;      // the board port ("dev/ser/a")
  std::int64_t timeMs = 0;  // simulation clock
  std::string bytes;        // the line (without its end), the bytes sent, or the note text
  bool hasTag = false;
  std::string tag;
  bool hasChecksum = false;
  bool checksumValid = false;
};

class Transcript {
 public:
  static constexpr std::size_t kMaxEntries = 200000;

  void Add(TranscriptEntry entry);
  std::vector<TranscriptEntry> Entries() const;
  // Received lines (of one channel when `channel` is not empty), in order.
  std::vector<TranscriptEntry> Received(const std::string& channel = "") const;
  // The bytes sent on a channel, joined.
  std::string SentBytes(const std::string& channel) const;
  // The raw bytes a port took outside the command mode (corrections input), joined.
  std::string InputBytes(const std::string& channel) const;
  std::vector<std::string> Notes(const std::string& channel = "") const;
  void Clear();
  // Waits (real time) until an entry satisfies the predicate; true when one did.
  bool WaitFor(const std::function<bool(const TranscriptEntry&)>& predicate, int timeoutMs) const;
  // An optional copy of every entry as a text line ("file" of the command-line program).
  void SetMirror(std::function<void(const TranscriptEntry&)> mirror);

 private:
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::deque<TranscriptEntry> entries_;
  std::function<void(const TranscriptEntry&)> mirror_;
};

// "RX dev/ser/a %5%print,/par/rcv/id@3c [tag 5, checksum ok]" style text of an entry.
std::string FormatEntry(const TranscriptEntry& entry);

}  // namespace GnssSim
