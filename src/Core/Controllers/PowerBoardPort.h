#pragma once
// The power board as the power controller drives it: its connection on "serial:COM2:115200",
// the sign of life, the version, the two notices and the indicator flags. The device manager's
// power board (or the power-board simulator in tests) implements it.

#include <array>
#include <cstdint>
#include <string>

namespace Core {

class IPowerBoardPort {
 public:
  virtual ~IPowerBoardPort() = default;
  virtual bool IsConnected() = 0;
  virtual bool Connect(const std::string& address) = 0;
  virtual void Disconnect() = 0;
  // Board command 10 with parameter 3; true when the two answer bytes came.
  virtual bool Ping() = 0;
  // Empty when the board does not answer.
  virtual std::string GetVersionText() = 0;
  // False when the request failed.
  virtual bool GetEvents(bool& powerButton, bool& lowPower) = 0;
  virtual bool GetLedStates(std::array<std::uint8_t, 18>& leds) = 0;
};

void SetPowerBoardPort(IPowerBoardPort* board);
IPowerBoardPort* GetPowerBoardPort();

}  // namespace Core
