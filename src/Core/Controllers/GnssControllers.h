#pragma once
// The controllers that keep the link to the GNSS board alive, every second on "YQcoreTimer":
// the board controller (connects each of the three ports, brings the receiver into work when
// the command port comes up, probes a silent link and drops it), the state controller (board
// temperature), the antenna controller (reference antenna name on an input change) and the
// communication status controller. Also the controlling-mode decisions and the antenna
// calibration writer.

#include <vector>

#include "Core/Controllers/CommController.h"
#include "Utils/Timers/ITimerListener.h"

namespace Util {
class ITimerService;
}  // namespace Util

class GnssBoardController : public Util::ITimerListener {
 public:
  void OnTimer() override;

 private:
  void UpdatePort(int port);
  void StartConnection(int port);
  void CheckCommandPort();
};

class GnssStateController : public Util::ITimerListener {
 public:
  void OnTimer() override;
};

class GnssAntennaController : public Util::ITimerListener {
 public:
  void OnTimer() override;

 private:
  int lastInput_ = 0;
};

class GnssControllers {
 public:
  void Run(Util::ITimerService& mainTimer);
  void Stop(Util::ITimerService& mainTimer);
  CommController& Comm() { return comm_; }

 private:
  GnssAntennaController antenna_;
  GnssBoardController board_;
  CommController comm_;
  GnssStateController state_;
};

// 2 when "Stng/Common/ConnectionMode/ExternalReceiver" is on, else 1.
int ReadConnectionMode();
void WriteConnectionModeSetting(int mode);
// At start-up, before the devices exist: the controlling mode from the setting and the kind.
void InitConnectionMode(int deviceKind);
// The run-time change of the controlling mode, on the thread of the connection-mode mapper (the
// settings model queues it on "CmdHnd_QuickTasks"): both timers paused while the devices switch.
void ChangeConnectionModeWithTimers(int deviceKind, int newMode, Util::ITimerService& mainTimer,
                                    Util::ITimerService& lazyTimer);
// Antenna type 1 internal, 2 external: six calibration values (cut or padded with 0).
void WriteAntennaCalibrationSettings(int antennaType, const std::vector<double>& values, int writeMode);
