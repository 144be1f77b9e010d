#pragma once
// Keeps the power board's connection open (reconnect every 2 s, sign of life every 15 s) and,
// once a second while it is connected, reads its version (test tones), handles its power-button
// and low-power notices and stores its indicator flags; runs on "YQcoreTimer".

namespace Util {
class ITimerService;
}

class PowerController {
 public:
  static constexpr int kPowerOffScreen = 225;
  static constexpr int kLowPowerScreen = 184;

  // Adds ReconnectPowerBoard (2000 ms), CheckPowerBoard (15000 ms) and UpdateBattery (1000 ms).
  void Run(Util::ITimerService& mainTimer);
  void Stop(Util::ITimerService& mainTimer);

  void ReconnectPowerBoard();
  void CheckPowerBoard();
  void UpdateBattery();
  void HandlePowerBoardEvents();
};
