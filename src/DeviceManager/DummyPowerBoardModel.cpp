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

bool DummyPowerBoardModel::SetUhfPowerLine(int line, int level) {
  std::lock_guard<std::mutex> guard(lock_);
  if (line < 0 || line >= static_cast<int>(uhfLines_.size())) return false;
  uhfLines_[static_cast<std::size_t>(line)] = level;
  if (line == 0) uhfLine0Levels_.push_back(level);
  return true;
}

int DummyPowerBoardModel::GetUhfPowerLine(int line) {
  std::lock_guard<std::mutex> guard(lock_);
  if (line < 0 || line >= static_cast<int>(uhfLines_.size())) return -1;
  return uhfLines_[static_cast<std::size_t>(line)];
}

std::vector<int> DummyPowerBoardModel::GetUhfLine0Levels() {
  std::lock_guard<std::mutex> guard(lock_);
  return uhfLine0Levels_;
}

void DummyPowerBoardModel::SetPowerLineHook(PowerLineHook hook) {
  std::lock_guard<std::mutex> guard(lock_);
  hook_ = std::move(hook);
}

bool DummyPowerBoardModel::SetFrontLedBrightness(int red, int green) {
  std::lock_guard<std::mutex> guard(lock_);
  frontLeds_.emplace_back(red, green);
  return true;
}

std::vector<std::pair<int, int>> DummyPowerBoardModel::GetFrontLedLevels() {
  std::lock_guard<std::mutex> guard(lock_);
  return frontLeds_;
}

bool DummyPowerBoardModel::GetVoltage(int kind, int& centivolts) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto series = voltageSeries_.find(kind);
  if (series == voltageSeries_.end()) {
    if (kind != 4) return false;
    centivolts = externalSupply_.load();
    return true;
  }
  centivolts = series->second.front();
  if (series->second.size() > 1) series->second.pop_front();
  return true;
}

void DummyPowerBoardModel::SetVoltageSeries(int kind, std::vector<int> centivolts) {
  std::lock_guard<std::mutex> guard(lock_);
  if (centivolts.empty())
    voltageSeries_.erase(kind);
  else
    voltageSeries_[kind] = std::deque<int>(centivolts.begin(), centivolts.end());
}
