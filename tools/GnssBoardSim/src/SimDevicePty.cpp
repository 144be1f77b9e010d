/*
 * Opens the device's end of a pseudo-terminal for non-blocking use and keeps one channel's view of
 * a shared transcript. Open has to come before ReadAvailable, whose loop ends only because Open
 * made the handle non-blocking. ChannelLog stamps its channel name on what it adds and filters by
 * that name in its waits and counts, so several devices can share one transcript.
 */
#include "SimDevicePty.h"

#include <fcntl.h>
#include <unistd.h>

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace GnssSim {

SimDevicePty::~SimDevicePty() {
  if (!mapName_.empty()) Communication::SetPortMapping(mapName_, L"");
}

std::string SimDevicePty::Open(const std::wstring& mapName) {
  if (!terminal_.IsOpen()) return "";
  // The flags already set are read first and kept; only O_NONBLOCK is added.
  const int flags = fcntl(terminal_.GetNearHandle(), F_GETFL);
  fcntl(terminal_.GetNearHandle(), F_SETFL, flags | O_NONBLOCK);
  if (!mapName.empty()) {
    mapName_ = mapName;
    Communication::SetPortMapping(mapName, Util::Utf8ToWide(terminal_.GetDevicePath()));
  }
  return terminal_.GetDevicePath();
}

std::string SimDevicePty::ReadAvailable() {
  std::string received;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(terminal_.GetNearHandle(), buffer, sizeof buffer);
    // With nothing left to read the non-blocking read returns -1, which ends the loop just as end
    // of file or an error does.
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  return received;
}

void ChannelLog::Add(TranscriptEntry::Kind kind, const std::string& bytes, std::int64_t nowMs) {
  TranscriptEntry entry;
  entry.kind = kind;
  entry.channel = channel_;
  entry.timeMs = nowMs;
  entry.bytes = bytes;
  transcript_.Add(entry);
}

bool ChannelLog::WaitForNote(const std::string& part, int timeoutMs) const {
  return transcript_.WaitFor(
      [&](const TranscriptEntry& e) {
        // A note matches on a part of its text, while WaitForLine needs the whole line to be
        // equal.
        return e.channel == channel_ && e.kind == TranscriptEntry::Kind::Note && e.bytes.find(part) != std::string::npos;
      },
      timeoutMs);
}

bool ChannelLog::WaitForLine(const std::string& line, int timeoutMs) const {
  return transcript_.WaitFor(
      [&](const TranscriptEntry& e) { return e.channel == channel_ && e.kind == TranscriptEntry::Kind::Received && e.bytes == line; },
      timeoutMs);
}

std::vector<std::string> ChannelLog::Lines() const {
  std::vector<std::string> lines;
  for (const auto& entry : transcript_.Received(channel_)) lines.push_back(entry.bytes);
  return lines;
}

int ChannelLog::CountLines(const std::string& line) const {
  int count = 0;
  for (const auto& entry : transcript_.Received(channel_)) count += entry.bytes == line ? 1 : 0;
  return count;
}

}  // namespace GnssSim
