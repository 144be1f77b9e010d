#pragma once
// A board that takes firmware by XMODEM after "xmod image" (the communication board and the UHF
// modem do): either its own small receiver (start character "C" for CRC-16 or NAK for the 8-bit
// sum, ACK/NAK per packet, EOT ends it) that writes what it got to a file, or lrzsz `rx`, spawned
// behind a socket pair that this session relays to the board's port.

#include "FirmwareScenario.h"
#include "IPortSession.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

namespace GnssSim {

class XmodemBoardSession : public IPortSession {
 public:
  static constexpr std::uint8_t kSoh = 0x01;
  static constexpr std::uint8_t kEot = 0x04;
  static constexpr std::uint8_t kAck = 0x06;
  static constexpr std::uint8_t kNak = 0x15;
  static constexpr std::uint8_t kCan = 0x18;
  static constexpr std::int64_t kStartRepeatMs = 1000;
  static constexpr int kStartTries = 10;

  XmodemBoardSession(const FirmwareScenario& scenario, std::int64_t nowMs, std::function<void(const std::string&)> send,
                     std::function<void(const std::string&)> note);
  ~XmodemBoardSession() override;

  void OnInput(const std::string& bytes, std::int64_t nowMs) override;
  void Tick(std::int64_t nowMs) override;
  bool IsActive() const override { return active_; }
  std::string Outcome() const override { return outcome_; }
  // rx answers the sender's end before it has closed the file: a sender that hangs up at once
  // must not take the file with it. The own receiver has written its file when it answers.
  bool OutlivesClient() const override { return relay_ != -1; }

 private:
  bool StartRx();
  void TakeByte(std::uint8_t byte, std::int64_t nowMs);
  void EndPacket();
  void Finish(const std::string& outcome);

  FirmwareScenario scenario_;
  std::function<void(const std::string&)> send_;
  std::function<void(const std::string&)> note_;
  bool crc_ = true;
  bool active_ = true;
  std::string outcome_;
  std::int64_t lastStartMs_ = 0;
  std::int64_t lastByteMs_ = 0;
  int startsSent_ = 0;
  bool started_ = false;
  std::string packet_;
  std::string received_;
  std::uint8_t expected_ = 1;
  int packets_ = 0;
  // The rx relay.
  int relay_ = -1;
  pid_t rx_ = -1;
};

}  // namespace GnssSim
