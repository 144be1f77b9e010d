#pragma once
// The board's power line from outside: a "sharedmem:NAME" socket that takes the lines
// "power on" and "power off" (answered "ok" or "unknown"), so that the program's power board
// (or a person with socat) can switch the simulated board, and "attitude HEADING PITCH ROLL"
// (degrees), which holds the board's attitude there as a device turned by hand would (a test
// turns it between two compass readings), and "param PATH VALUE", a parameter's value from then
// on, as the board's own state changes (an antenna plugged in switches "/par/ant/curinp").
// Clients may come and go.

#include "Channel.h"

#include "Utils/Ports/LocalChannelListener.h"

#include <vector>

namespace GnssSim {

class PowerControlChannel : public Channel {
 public:
  PowerControlChannel(Board& board, const std::wstring& name);
  ~PowerControlChannel() override;

  bool IsListening() const { return listener_.IsListening(); }
  void AddPollFds(std::vector<pollfd>& fds) const override;
  void Service(std::int64_t nowMs) override;
  std::string Describe() const override;
  void Send(const std::string&) override {}
  void Close() override {}

 private:
  // False for a line it does not know (or angles out of range).
  bool Apply(const std::string& line, std::int64_t nowMs);

  struct Client {
    int fd;
    std::string line;
  };
  Communication::LocalChannelListener listener_;
  std::string name_;
  std::vector<Client> clients_;
};

}  // namespace GnssSim
