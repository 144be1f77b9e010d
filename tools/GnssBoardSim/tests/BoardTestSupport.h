#pragma once
// A board with one port on a fake link, driven by hand: input in, time forward, bytes out. And a
// splitter of the board's output into its frames, sentences and RTCM 3 messages.

#include "Board.h"
#include "Checksums.h"
#include "Scenario.h"
#include "Transcript.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GnssSimTest {

struct FakeLink : GnssSim::IBoardLink {
  std::string sent;
  int closes = 0;
  void Send(const std::string& bytes) override { sent += bytes; }
  void Close() override { ++closes; }
};

class BoardBench {
 public:
  static constexpr const char* kPort = "dev/ser/a";

  explicit BoardBench(const GnssSim::Scenario& scenario = GnssSim::Scenario()) : scenario_(scenario) {
    board_ = std::make_unique<GnssSim::Board>(scenario_, transcript_);
    board_->AddPort(kPort);
    board_->Attach(kPort, &link_);
    board_->Start(now_);
    board_->Tick(now_);  // the start epoch passes with nothing enabled yet
  }

  // Sends the input at the current time and returns what the board answered (epochs and delayed
  // replies go out when the clock moves).
  std::string Exchange(const std::string& input) {
    link_.sent.clear();
    board_->OnInput(kPort, input, now_);
    return Take();
  }
  // Moves the clock on and returns what the board sent meanwhile.
  std::string Advance(std::int64_t ms) {
    now_ += ms;
    board_->Tick(now_);
    return Take();
  }
  std::string Take() {
    std::string out;
    out.swap(link_.sent);
    return out;
  }

  GnssSim::Board& Board() { return *board_; }
  GnssSim::Transcript& Transcript() { return transcript_; }
  FakeLink& Link() { return link_; }

 private:
  GnssSim::Scenario scenario_;
  GnssSim::Transcript transcript_;
  FakeLink link_;
  std::int64_t now_ = 1000;
  std::unique_ptr<GnssSim::Board> board_;
};

// A command line as the program builds it: tag, text, "@" and the check value, line feed.
inline std::string ProgramLine(const std::string& tag, const std::string& text) {
  const std::string line = "%" + tag + "%" + text + "@";
  return line + GnssSim::CommandSumHex(line) + "\n";
}

inline std::string Reply(bool ok, const std::string& body) {
  char length[8];
  std::snprintf(length, sizeof length, "%03X", static_cast<unsigned>(body.size()));
  return std::string(ok ? "RE" : "ER") + length + body + "\r\n";
}

struct Piece {
  enum class Kind { Frame, Nmea, Rtcm3 } kind = Kind::Frame;
  std::string id;      // frame id, NMEA address ("GPGGA") or RTCM 3 message number
  std::string bytes;   // the whole piece
  bool valid = false;  // its check value is right
};

// Cuts a stream of the board's output. Frames are checked by kind: an 8-bit sum that makes the
// whole frame sum to 0, or "@" and two hex digits, or no check (replies).
std::vector<Piece> SplitOutput(const std::string& stream, std::string* rest = nullptr);

}  // namespace GnssSimTest
