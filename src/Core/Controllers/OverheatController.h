#pragma once
// Watches six temperatures every 30 s on "YQcoreTimer" (both batteries, the GNSS board's RF and
// digital parts, the Windows CE board, the communication board), writes the temperature report
// to the log category "Temperatures" and, when a part is too hot, plays the warning tone,
// prepares the overheat message, shows it or leaves it for the status bar, and when so
// configured turns the device off.
//
// Before the turn-off the timer thread waits 5 s, holding up every other entry of "YQcoreTimer",
// so the user reads the warning; then the switch to the shutting-down screen is posted, the
// turn-off request recorded and the exit posted, all carried out on the GUI thread; the timer
// thread never touches the main loop.

#include <functional>
#include <string>

#include "Utils/Timers/ITimerListener.h"

class OverheatController : public Util::ITimerListener {
 public:
  static constexpr int kShuttingDownScreen = 353;
  static constexpr int kPowerOffDelayMs = 5000;
  // How the timer thread waits before the turn-off; the device's is a plain sleep.
  using Pause = std::function<void(int delayMs)>;
  OverheatController();
  explicit OverheatController(Pause pause) : pause_(std::move(pause)) {}

  void OnTimer() override { UpdateOverheatStatus(); }
  void UpdateOverheatStatus();

 private:
  Pause pause_;
};

// The composed message for the flagged sensors in their message order (battery A, battery B,
// communication board, GNSS digital, GNSS RF, Windows CE): "Battery A  is  Overheated!".
std::string ComposeOverheatMessage(bool batteryA, bool batteryB, bool commBoard, bool gnssDigital, bool gnssRf,
                                   bool winCe);
