#pragma once
// One step of the low-power countdown, apart from the screen: the battery voltage (read up to
// three times while it reads as nothing), the external voltage, the seconds left and what
// follows.

#include <functional>

namespace LowPower {

enum class Action { None, PowerOn, TurnOff };

struct Step {
  double battery = 0.0;
  double external = 0.0;
  int remain = 0;
  Action action = Action::None;
};

// Voltage kinds of the power board: the internal battery and the external supply, in volts;
// a failed reading answers 0.
constexpr int kBatteryVoltage = 3;
constexpr int kExternalVoltage = 4;

Step RunStep(const std::function<double(int kind)>& voltage, int remain, bool resumeOnPowerOn);

// The reader the screen uses; tests install a scripted one (null restores the power board's).
using VoltageReader = std::function<double(int kind)>;
VoltageReader GetVoltageReader();
void SetVoltageReader(VoltageReader reader);

}  // namespace LowPower
