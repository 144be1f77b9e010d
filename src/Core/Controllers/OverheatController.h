#pragma once
// Watches six temperatures every 30 s on "YQcoreTimer" (both batteries, the GNSS board's RF and
// digital parts, the Windows CE board, the communication board), writes the temperature report
// to the log category "Temperatures" and, when a part is too hot, plays the warning tone,
// prepares the overheat message, shows it or leaves it for the status bar, and when so
// configured turns the device off.
//
// The turn-off never waits on the timer thread: it is scheduled 5 s ahead, and then the switch to
// the shutting-down screen and the exit command are posted to the GUI thread after the turn-off
// request is recorded; the timer thread never touches the main loop.

#include <string>

#include "Utils/Timers/ITimerListener.h"

class OverheatController : public Util::ITimerListener {
 public:
  static constexpr int kShuttingDownScreen = 353;
  static constexpr int kPowerOffDelayMs = 5000;
  void OnTimer() override { UpdateOverheatStatus(); }
  void UpdateOverheatStatus();
};

// The composed message for the flagged sensors in their message order (battery A, battery B,
// communication board, GNSS digital, GNSS RF, Windows CE): "Battery A  is  Overheated!".
std::string ComposeOverheatMessage(bool batteryA, bool batteryB, bool commBoard, bool gnssDigital, bool gnssRf,
                                   bool winCe);
