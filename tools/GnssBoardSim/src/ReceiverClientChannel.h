#pragma once
// The board's own TCP correction client: while "net/tcpcl/a/on" is on it connects to the
// configured address (loopback only: test equipment reaches nothing else), feeds what it receives
// into its port's input (the corrections input, by that port's input mode) and gets everything
// the port sends (its GGA output). A peer's "login:" / "password:" prompts are answered with the
// configured login and password. "net/tcpcl/a/state" reports "connected", "discon" (off, or the
// peer closed) or "error" (refused, no such address); a failed or closed connection is tried
// again after kRetryMs on the board's clock.

#include "Channel.h"

#include <string>

namespace GnssSim {

// The board port the client feeds and listens on.
constexpr const char* kReceiverClientPortKey = "dev/tcpcl/a";

class ReceiverClientChannel : public Channel {
 public:
  static constexpr std::int64_t kRetryMs = 2000;

  ReceiverClientChannel(std::string portKey, Board& board) : Channel(std::move(portKey), board) {}
  ~ReceiverClientChannel() override;

  void AddPollFds(std::vector<pollfd>& fds) const override;
  void Service(std::int64_t nowMs) override;
  std::string Describe() const override;
  void Send(const std::string& bytes) override;
  void Close() override;

 private:
  void Connect(std::int64_t nowMs);
  void Disconnect(const std::string& state, std::int64_t nowMs);
  void AnswerPrompts(const std::string& bytes);
  void SetState(const std::string& state);

  int fd_ = -1;
  bool connecting_ = false;
  std::string peer_;
  std::int64_t retryAtMs_ = 0;
  std::string promptText_;
  bool loginSent_ = false;
  bool passwordSent_ = false;
};

}  // namespace GnssSim
