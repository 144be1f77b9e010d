/*
 * Decides one countdown step from voltages obtained through a replaceable reader; RunStep itself
 * keeps no state, so the caller passes the returned remain into the next step.
 */
#include "Screens/StatusScreens/LowPowerCountdown.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"

namespace LowPower {

namespace {

double BoardVoltage(int kind) {
  WQKP4DeviceManager* dm = WQKP4DeviceManager::GetInstance();
  WQPowerBoard* board = dm ? dm->GetPowerBoard() : nullptr;
  return board ? board->GetVoltage(kind) : 0.0;
}

VoltageReader installed;

}  // namespace

Step RunStep(const std::function<double(int)>& voltage, int remain, bool resumeOnPowerOn) {
  Step step;
  step.remain = remain;
  for (int reading = 0; reading < 3; ++reading) {
    step.battery = voltage(kBatteryVoltage);
    if (step.battery > 1.0) break;
  }
  step.external = voltage(kExternalVoltage);
  // External power wins over a low battery and leaves the seconds uncounted.
  if (step.external > 6.0) {
    step.action = Action::PowerOn;
    return step;
  }
  step.remain = remain - 1;
  // A battery at 1.0 V or less counts as unread and can't force a turn-off: 5.9 V turns off at
  // once, 0.0 V only when remain goes from 1 to 0 without resumeOnPowerOn.
  const bool valid = step.battery > 1.0;
  if (valid && step.battery < 6.1)
    step.action = Action::TurnOff;
  else if (step.remain <= 0 && !resumeOnPowerOn)
    step.action = Action::TurnOff;
  return step;
}

VoltageReader GetVoltageReader() { return installed ? installed : VoltageReader(&BoardVoltage); }
void SetVoltageReader(VoltageReader reader) { installed = std::move(reader); }

}  // namespace LowPower
