#include "DeviceManager/WQPowerBoard.h"

#include <cmath>

#include "Utils/Text/TextConversion.h"
#include "Utils/Generic/FactorySlot.h"

WQPowerBoard::WQPowerBoard() : cutOffVoltage_(std::nan("")) {}

WQPowerBoard::~WQPowerBoard() { Close(); }

void WQPowerBoard::SetRealModel(std::unique_ptr<IPowerBoardModel> model) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (real_) real_->Disconnect();
  real_ = std::move(model);
}

IPowerBoardModel* WQPowerBoard::GetModel() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (real_ && real_->IsConnected()) return real_.get();
  return &dummy_;
}

bool WQPowerBoard::IsConnected() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return real_ && real_->IsConnected();
}

bool WQPowerBoard::Connect(const std::string& address) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return real_ && real_->Connect(Util::Utf8ToWide(address));
}

void WQPowerBoard::Disconnect() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (real_) real_->Disconnect();
}

bool WQPowerBoard::Ping() { return GetModel()->Ping(); }

std::string WQPowerBoard::GetVersionText() { return Util::WideToUtf8(GetModel()->GetVersionText()); }

Util::CVersion WQPowerBoard::GetFWVersion() { return Util::CVersion(GetModel()->GetVersionText()); }

std::wstring WQPowerBoard::FirmwareVersionText(std::uint8_t major, std::uint8_t minor) {
  // A major byte of 255 marks a beta build, numbered by its minor byte alone.
  if (major == 255) return std::to_wstring(minor) + L".beta";
  return std::to_wstring(major) + L"." + std::to_wstring(minor);
}

std::wstring WQPowerBoard::GetFWVersionText() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  if (!GetModel()->GetFirmwareVersion(major, minor)) return std::wstring();
  return FirmwareVersionText(major, minor);
}

std::wstring WQPowerBoard::GetHWVersionText() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return GetModel()->GetHardwareVersionText();
}

std::wstring WQPowerBoard::GetMainBoardHWVersionText() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return GetModel()->GetMainBoardHardwareVersionText();
}

bool WQPowerBoard::GetEvents(bool& powerButton, bool& lowPower) { return GetModel()->GetEvents(powerButton, lowPower); }

bool WQPowerBoard::GetLedStates(std::array<std::uint8_t, 18>& leds) { return GetModel()->GetLedStates(leds); }

bool WQPowerBoard::GetAnalogReadings(std::array<double, 16>& readings) {
  std::array<int, 16> raw{};
  if (!GetModel()->GetAnalogReadings(raw)) return false;
  for (std::size_t i = 0; i < raw.size(); ++i) readings[i] = raw[i];
  return true;
}

bool WQPowerBoard::SetPowerState(int device, bool on, int mode) { return GetModel()->SetPowerState(device, on, mode); }

bool WQPowerBoard::GetPowerState(int device) { return GetModel()->GetPowerState(device); }

bool WQPowerBoard::SetOutputSwitch(int channel, int state) { return GetModel()->SetOutputSwitch(channel, state); }

bool WQPowerBoard::InitUhfPowerControl() { return GetModel()->InitUhfPowerControl(); }

bool WQPowerBoard::SetUhfPowerLine(int line, int level) { return GetModel()->SetUhfPowerLine(line, level); }

bool WQPowerBoard::SetFrontLedBrightness(int red, int green) { return GetModel()->SetFrontLedBrightness(red, green); }

bool WQPowerBoard::SetClock(const SYSTEMTIME& utc) { return GetModel()->SetClock(utc); }

bool WQPowerBoard::GetClock(SYSTEMTIME& utc) { return GetModel()->GetClock(utc); }

void WQPowerBoard::SetCutOffVoltage(double volts) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  cutOffVoltage_ = volts;
}

double WQPowerBoard::GetCutOffVoltage() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return cutOffVoltage_;
}

void WQPowerBoard::Close() { SetRealModel(nullptr); }

namespace {
Util::FactorySlot<WQKP4IUpgradable>& WQPowerBoardApplicationSlot() {
  static Util::FactorySlot<WQKP4IUpgradable> slot;
  return slot;
}
}  // namespace

std::shared_ptr<WQKP4IUpgradable> WQPowerBoard::CreateApplication() { return WQPowerBoardApplicationSlot().Make(); }

void WQPowerBoard::InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory) {
  WQPowerBoardApplicationSlot().Install(std::move(factory));
}
