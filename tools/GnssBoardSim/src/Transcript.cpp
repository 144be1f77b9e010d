/*
 * Records board traffic in a bounded queue guarded by one mutex, and renders entries as text
 * lines. Add appends under the lock, wakes WaitFor and then hands the entry to the mirror. The
 * query methods filter and copy under the same lock, so their results stay valid after a later Add
 * or Clear.
 */
#include "Transcript.h"

#include <chrono>
#include <cstdio>

namespace GnssSim {
namespace {

// The backslash is escaped as well, so an escape cannot be mistaken for literal text: the bytes 41
// 5C 0D come out as A\x5C\r.
std::string Printable(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      text += static_cast<char>(c);
      continue;
    }
    char escaped[8];
    if (c == '\r')
      std::snprintf(escaped, sizeof escaped, "\\r");
    else if (c == '\n')
      std::snprintf(escaped, sizeof escaped, "\\n");
    else
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    text += escaped;
  }
  return text;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // The bytes must be unsigned here: as a negative char, 0x80 and above would index outside
  // digits.
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 0x0F];
  }
  return text;
}

}  // namespace

void Transcript::Add(TranscriptEntry entry) {
  std::function<void(const TranscriptEntry&)> mirror;
  {
    std::lock_guard<std::mutex> guard(lock_);
    entries_.push_back(entry);
    // Each Add brings in one entry, so dropping one from the front is enough to hold the limit;
    // the oldest entry goes first.
    if (entries_.size() > kMaxEntries) entries_.pop_front();
    // The mirror is copied under the lock but called after its release, so it may use this
    // transcript without a deadlock. In return, entries added by two threads at once can reach the
    // mirror in another order than the queue holds.
    mirror = mirror_;
  }
  changed_.notify_all();
  if (mirror) mirror(entry);
}

std::vector<TranscriptEntry> Transcript::Entries() const {
  std::lock_guard<std::mutex> guard(lock_);
  return {entries_.begin(), entries_.end()};
}

std::vector<TranscriptEntry> Transcript::Received(const std::string& channel) const {
  std::vector<TranscriptEntry> lines;
  std::lock_guard<std::mutex> guard(lock_);
  for (const TranscriptEntry& e : entries_)
    if (e.kind == TranscriptEntry::Kind::Received && (channel.empty() || e.channel == channel))
      lines.push_back(e);
  return lines;
}

std::string Transcript::SentBytes(const std::string& channel) const {
  std::string bytes;
  std::lock_guard<std::mutex> guard(lock_);
  for (const TranscriptEntry& e : entries_)
    if (e.kind == TranscriptEntry::Kind::Sent && e.channel == channel) bytes += e.bytes;
  return bytes;
}

std::string Transcript::InputBytes(const std::string& channel) const {
  std::string bytes;
  std::lock_guard<std::mutex> guard(lock_);
  for (const TranscriptEntry& e : entries_)
    if (e.kind == TranscriptEntry::Kind::Input && e.channel == channel) bytes += e.bytes;
  return bytes;
}

std::vector<std::string> Transcript::Notes(const std::string& channel) const {
  std::vector<std::string> notes;
  std::lock_guard<std::mutex> guard(lock_);
  for (const TranscriptEntry& e : entries_)
    if (e.kind == TranscriptEntry::Kind::Note && (channel.empty() || e.channel == channel))
      notes.push_back(e.bytes);
  return notes;
}

void Transcript::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  entries_.clear();
}

bool Transcript::WaitFor(const std::function<bool(const TranscriptEntry&)>& predicate, int timeoutMs) const {
  std::unique_lock<std::mutex> guard(lock_);
  // The scan covers the whole queue on each wake, so an entry added before the call also counts.
  // The predicate runs with lock_ held and must not call back into this transcript.
  const auto found = [&] {
    for (const TranscriptEntry& e : entries_)
      if (predicate(e)) return true;
    return false;
  };
  return changed_.wait_for(guard, std::chrono::milliseconds(timeoutMs), found);
}

void Transcript::SetMirror(std::function<void(const TranscriptEntry&)> mirror) {
  std::lock_guard<std::mutex> guard(lock_);
  mirror_ = std::move(mirror);
}

std::string FormatEntry(const TranscriptEntry& entry) {
  char time[32];
  // Seconds with three decimals, right-aligned to ten characters: 12345 ms gives 12.345 after four
  // spaces.
  std::snprintf(time, sizeof time, "%10.3f ", static_cast<double>(entry.timeMs) / 1000.0);
  std::string text = time;
  switch (entry.kind) {
    case TranscriptEntry::Kind::Received:
      text += "RX " + entry.channel + " " + Printable(entry.bytes);
      if (entry.hasTag) text += " [tag " + entry.tag + "]";
      if (entry.hasChecksum) text += entry.checksumValid ? " [checksum ok]" : " [checksum BAD]";
      return text;
    case TranscriptEntry::Kind::Sent:
      return text + "TX " + entry.channel + " " + Printable(entry.bytes);
    case TranscriptEntry::Kind::Note:
      return text + "-- " + entry.channel + " " + entry.bytes;
    case TranscriptEntry::Kind::Input:
      // The bytes themselves in hexadecimal, so a reader of the file can compare what arrived.
      return text + "IN " + entry.channel + " " + std::to_string(entry.bytes.size()) + " bytes " + Hex(entry.bytes);
  }
  return text;
}

}  // namespace GnssSim
