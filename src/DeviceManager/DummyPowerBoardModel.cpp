#include "DeviceManager/DummyPowerBoardModel.h"

bool DummyPowerBoardModel::SetPowerState(int device, bool on, int mode) {
  PowerLineHook hook;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (device < 0 || device >= kDevices) return false;
    powered_[static_cast<std::size_t>(device)] = on;
    hook = hook_;
  }
  if (hook) hook(device, on, mode);
  return true;
}

bool DummyPowerBoardModel::GetPowerState(int device) {
  std::lock_guard<std::mutex> guard(lock_);
  return device >= 0 && device < kDevices && powered_[static_cast<std::size_t>(device)];
}

bool DummyPowerBoardModel::SetOutputSwitch(int channel, int state) {
  std::lock_guard<std::mutex> guard(lock_);
  if (channel < 0 || channel >= static_cast<int>(switches_.size())) return false;
  switches_[static_cast<std::size_t>(channel)] = state;
  return true;
}

int DummyPowerBoardModel::GetOutputSwitch(int channel) {
  std::lock_guard<std::mutex> guard(lock_);
  if (channel < 0 || channel >= static_cast<int>(switches_.size())) return 0;
  return switches_[static_cast<std::size_t>(channel)];
}

void DummyPowerBoardModel::SetPowerLineHook(PowerLineHook hook) {
  std::lock_guard<std::mutex> guard(lock_);
  hook_ = std::move(hook);
}
