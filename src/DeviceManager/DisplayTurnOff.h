#pragma once
// Turns the display's backlight off once the user has left the device alone for the time that
// "Stng/Common/DisplayAudio/TurnOffDisplay" gives in seconds (0, or a value that is no whole
// number, never turns it off), and back on at its former level at the next key or tap. The input
// that wakes the display goes no further, nor does its release, so a tap on a dark screen
// presses nothing. A change of the setting counts from the moment it is made.
//
// Built on the GUI root's input watcher: the loop hands it every event and every turn on the GUI
// thread; the setting's observer may run on any thread. Only a backlight this object turned off is
// turned on again: one that the backlight key or the brightness turned off stays as it is, and
// one that something else lit meanwhile is left lit.

#include <atomic>
#include <cstdint>
#include <functional>

#include "GuiKit/Loop/IInputWatcher.h"
#include "Settings/Interfaces/IObserverHandler.h"

class WQKP4Device;

class DisplayTurnOff : public IInputWatcher, private Settings::IObjectObserver {
 public:
  static constexpr const char* kSetting = "Stng/Common/DisplayAudio/TurnOffDisplay";

  using Clock = std::function<int64_t()>;           // milliseconds, steady
  using DeviceSource = std::function<WQKP4Device*()>;  // null while there is no device

  // Reads the setting and subscribes to it; the idle time starts now.
  DisplayTurnOff(DeviceSource device, Clock nowMs);
  ~DisplayTurnOff() override;
  DisplayTurnOff(const DisplayTurnOff&) = delete;
  DisplayTurnOff& operator=(const DisplayTurnOff&) = delete;

  bool OnInput(const CGUIEvent& event) override;
  void OnTurn() override;

  // Seconds of idle time before the turn-off; 0 for never.
  int GetTimeoutSeconds() const { return timeoutSeconds_.load(); }
  bool IsTurnedOff() const { return turnedOff_; }

 private:
  void OnChanged(Settings::ISettingObject* object) override;
  void ReadSetting();

  DeviceSource device_;
  Clock nowMs_;
  std::atomic<int> timeoutSeconds_{0};
  std::atomic<int64_t> lastActivityMs_{0};
  bool turnedOff_ = false;
  int levelBefore_ = 0;
  // What is dropped after the waking press, up to and including its release.
  enum class Swallow { kNothing, kKey, kPointer };
  Swallow swallow_ = Swallow::kNothing;
};
