#pragma once
// The pseudo-terminal of a simulated serial device (a modem, a communication board): the near
// end non-blocking for the device's own thread, the far end optionally named in the program's
// port map while the object lives, and the transcript entries and queries such a device keeps
// on one channel.

#include "Transcript.h"

#include "Utils/Ports/PseudoTerminal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GnssSim {

class SimDevicePty {
 public:
  SimDevicePty() = default;
  ~SimDevicePty();
  SimDevicePty(const SimDevicePty&) = delete;
  SimDevicePty& operator=(const SimDevicePty&) = delete;

  // The far end's device path (empty on failure); with a map name the port map points that
  // name at it until the object goes.
  std::string Open(const std::wstring& mapName = L"");
  Communication::PseudoTerminal& Terminal() { return terminal_; }
  int NearHandle() const { return terminal_.GetNearHandle(); }
  // Everything the program has written so far (nothing blocks).
  std::string ReadAvailable();

 private:
  Communication::PseudoTerminal terminal_;
  std::wstring mapName_;
};

// One channel's entries of a transcript.
class ChannelLog {
 public:
  ChannelLog(Transcript& transcript, std::string channel) : transcript_(transcript), channel_(std::move(channel)) {}
  void Add(TranscriptEntry::Kind kind, const std::string& bytes, std::int64_t nowMs);
  void Note(const std::string& text, std::int64_t nowMs) { Add(TranscriptEntry::Kind::Note, text, nowMs); }
  // Waits (real time) for a note holding `part`, or a received line equal to `line`.
  bool WaitForNote(const std::string& part, int timeoutMs) const;
  bool WaitForLine(const std::string& line, int timeoutMs) const;
  std::vector<std::string> Lines() const;
  int CountLines(const std::string& line) const;

 private:
  Transcript& transcript_;
  std::string channel_;
};

}  // namespace GnssSim
