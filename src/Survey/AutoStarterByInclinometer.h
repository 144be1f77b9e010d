#pragma once
// Starts and stops points by tilt: once armed, it asks for a start when the pole has been level
// and still for kStillPeriodMs, and for a stop as soon as the pole is tilted or moved. It never
// changes the survey itself: it raises NeedToBeAutoStarted / NeedToBeAutoStopped, which the
// survey controller answers with the survey commands on the GUI thread.
//
// Threads: OnTimer on the timer thread every 100 ms, Arm and Disarm on the GUI thread, Hold on
// the receiver data thread; the flags and times are atomics, so a step sees a change at worst one
// period late. Times are milliseconds of the injected clock; 0 means "none".

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "Settings/Interfaces/IObserverHandler.h"
#include "Survey/SurveyPorts.h"
#include "Utils/Timers/ITimerListener.h"

namespace SURVEY {

class AutoStarterByInclinometer : public Settings::IObjectObserver, public Util::ITimerListener, public IAutoStarter {
 public:
  static constexpr double kTiltLimitDegrees = 15.0;
  static constexpr double kSpeedLimit = 0.1;
  static constexpr std::uint64_t kStillPeriodMs = 3000;
  static constexpr std::uint64_t kStartRecheckMs = 200;
  static constexpr std::uint64_t kActionPauseMs = 1000;
  static constexpr std::uint64_t kTimerPeriodMs = 100;

  // settingId: the setting that switches it on; observers: where it subscribes (may be null);
  // clock: milliseconds (the program's clock when empty).
  AutoStarterByInclinometer(std::string settingId, Settings::IObserverHandler* observers,
                            std::function<std::uint64_t()> clock = {});
  ~AutoStarterByInclinometer() override;
  AutoStarterByInclinometer(const AutoStarterByInclinometer&) = delete;
  AutoStarterByInclinometer& operator=(const AutoStarterByInclinometer&) = delete;

  // The setting's value read anew.
  void OnChanged(Settings::ISettingObject* setting) override;
  void OnTimer() override;
  void Arm() override;
  void Hold() override;
  void Disarm() override;
  bool IsArmed() const override { return armed_.load(); }
  bool IsEnabled() const { return enabled_.load(); }

 private:
  bool IsMeasuring();
  bool IsTilted(double x, double y) const;
  bool IsLevel(double x, double y) const;
  bool IsStill();
  bool StillLongEnough(std::uint64_t now);
  void SetMeasuring(bool want, std::uint64_t now);
  bool MayAutoStart();
  void AutoStart(std::uint64_t now);
  void AutoStop();

  std::string settingId_;
  Settings::IObserverHandler* observers_;
  std::function<std::uint64_t()> clock_;
  std::atomic<bool> enabled_{false};
  std::atomic<bool> armed_{false};
  std::atomic<std::uint64_t> nextCheck_{0};
  std::atomic<std::uint64_t> lastAutoStart_{0};
  std::atomic<std::uint64_t> stillSince_{0};
  std::atomic<bool> hold_{false};
};

}  // namespace SURVEY
