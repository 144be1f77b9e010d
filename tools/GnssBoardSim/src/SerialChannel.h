#pragma once
// A serial port of the board on a pseudo-terminal. The program opens the far end as its serial
// line; the rate and RTS/CTS it sets there decide whether the board understands it:
//   - bytes sent at a rate other than the board's are noise to the board and are dropped;
//   - what the board sends while the rates differ arrives as noise;
//   - with hardware flow control on at the program's end and the board's CTS not asserted
//     (lines unwired, or following a board whose flow control is off), nothing gets through.
// The line is looked at before and after each read, and bytes count as sent under whichever of
// the two settings lets them through: the program may change the line right after writing.

#include "Channel.h"

#include "Utils/Ports/PseudoTerminal.h"

#include <cstdint>

namespace GnssSim {

class SerialChannel : public Channel {
 public:
  SerialChannel(std::string portKey, Board& board, std::uint64_t seed);

  bool IsOpen() const { return terminal_.IsOpen(); }
  const std::string& DevicePath() const { return terminal_.GetDevicePath(); }

  void AddPollFds(std::vector<pollfd>& fds) const override;
  void Service(std::int64_t nowMs) override;
  std::string Describe() const override;
  void Send(const std::string& bytes) override;
  void Flush();
  void Close() override;

 private:
  struct LineState {
    int rate = 0;
    bool flowControl = false;
  };
  LineState Sample() const;
  bool RateMatches(const LineState& line) const;
  bool FlowBlocks(const LineState& line) const;

  Communication::PseudoTerminal terminal_;
  std::uint64_t seed_;
  std::uint64_t noiseCounter_ = 0;
  LineState previous_;
  std::int64_t nowMs_ = 0;
  bool garbledNoted_ = false;
  bool lossNoted_ = false;
  // Output the terminal could not take yet.
  std::string backlog_;
  static constexpr std::size_t kMaxBacklog = 256 * 1024;
};

}  // namespace GnssSim
