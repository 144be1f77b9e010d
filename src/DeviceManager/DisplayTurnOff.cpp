#include "DeviceManager/DisplayTurnOff.h"

#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4Device.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "Utils/Logging/Log.h"

namespace {

// A press that wakes the display; moves and releases only count as activity.
bool IsPress(CGUIEventType_t type) {
  return type == ET_KEYDOWN || type == ET_LBUTTONDOWN || type == ET_LBUTTONDBLCLK || type == ET_RBUTTONDOWN ||
         type == ET_LONGPRESS;
}

}  // namespace

DisplayTurnOff::DisplayTurnOff(DeviceSource device, Clock nowMs) : device_(std::move(device)), nowMs_(std::move(nowMs)) {
  lastActivityMs_ = nowMs_();
  ReadSetting();
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) handler->Subscribe(kSetting, this);
}

DisplayTurnOff::~DisplayTurnOff() {
  if (Settings::IObserverHandler* handler = Settings::GetObserverHandler()) handler->UnsubscribeAll(this);
}

void DisplayTurnOff::ReadSetting() {
  const int seconds = Settings::GetValueIntById(kSetting);
  timeoutSeconds_ = (seconds == SystemState::kMissingValue || seconds < 0) ? 0 : seconds;
}

void DisplayTurnOff::OnChanged(Settings::ISettingObject* object) {
  (void)object;
  ReadSetting();
  lastActivityMs_ = nowMs_();
}

bool DisplayTurnOff::OnInput(const CGUIEvent& event) {
  lastActivityMs_ = nowMs_();
  const CGUIEventType_t type = event.GetType();
  if (swallow_ != Swallow::kNothing) {
    const bool key = event.IsKeyEvent();
    if (swallow_ == Swallow::kKey && key) {
      if (type == ET_KEYUP) swallow_ = Swallow::kNothing;
      return true;
    }
    if (swallow_ == Swallow::kPointer && !key) {
      if (type == ET_LBUTTONUP || type == ET_RBUTTONUP) swallow_ = Swallow::kNothing;
      return true;
    }
    // Another kind of input is a press of its own.
    swallow_ = Swallow::kNothing;
  }
  if (!turnedOff_ || !IsPress(type)) return false;
  turnedOff_ = false;
  WQKP4Device* device = device_ ? device_() : nullptr;
  // Lit meanwhile by something else (the brightness, the backlight key): the press is the user's.
  if (!device || device->GetBrightness() != 0) return false;
  device->SetBrightness(levelBefore_);
  Util::Log("Display turned on", true, Util::LogDefault);
  swallow_ = event.IsKeyEvent() ? Swallow::kKey : Swallow::kPointer;
  return true;
}

void DisplayTurnOff::OnTurn() {
  const int seconds = timeoutSeconds_.load();
  if (turnedOff_ || seconds <= 0) return;
  if (nowMs_() - lastActivityMs_.load() < int64_t{seconds} * 1000) return;
  WQKP4Device* device = device_ ? device_() : nullptr;
  if (!device) return;
  const int level = device->GetBrightness();
  // Dark already: nothing of ours to give back later.
  if (level == 0) return;
  levelBefore_ = level;
  device->SetBrightness(0);
  turnedOff_ = true;
  Util::Log("Display turned off after " + std::to_string(seconds) + " s without input", true, Util::LogDefault);
}
