#pragma once
// A board that takes firmware by XMODEM after "xmod image" (the communication board and the UHF
// modem do): either the simulators' XMODEM receiver (CRC-16 or the 8-bit sum, ten start
// characters, strict about packet numbers, the scenario's cancel fault) that writes what it got
// to a file, or lrzsz `rx`, spawned behind a socket pair that this session relays to the board's
// port.

#include "FirmwareScenario.h"
#include "IPortSession.h"
#include "XModemReceiver.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

namespace GnssSim {

class XmodemBoardSession : public IPortSession {
 public:
  static constexpr int kStartTries = 10;
  static constexpr std::int64_t kPacketTimeoutMs = 1000;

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
  void Answer(const std::string& bytes);
  void Finish(const std::string& outcome);

  FirmwareScenario scenario_;
  std::function<void(const std::string&)> send_;
  std::function<void(const std::string&)> note_;
  XModemReceiver receiver_;
  bool active_ = true;
  std::string outcome_;
  // The rx relay.
  int relay_ = -1;
  pid_t rx_ = -1;
};

}  // namespace GnssSim
