/*
 * Each timer tick compares the pole's tilt and speed with whether a point is being measured, and
 * passes a needed change to SetMeasuring, which raises the event and then pauses the checks. Arm
 * and Hold only set flags that a later tick reads, while Disarm can raise a stop at once. Whether
 * a measurement runs is asked of the survey each time and not remembered here.
 */
#include "Survey/AutoStarterByInclinometer.h"

#include <cmath>

#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

namespace SURVEY {
namespace {

// Only the start ends its line: the other records run on into the next one, as they always have.
void Note(const std::string& text, bool lineEnd = false) { Util::Log(text, lineEnd, Util::LogPort); }

}  // namespace

AutoStarterByInclinometer::AutoStarterByInclinometer(std::string settingId, Settings::IObserverHandler* observers,
                                                     std::function<std::uint64_t()> clock)
    : settingId_(std::move(settingId)),
      observers_(observers),
      clock_(clock ? std::move(clock) : std::function<std::uint64_t()>(Util::GetTimeMs)) {
  enabled_ = SettingIsOn(settingId_);
  if (observers_ != nullptr) observers_->Subscribe(settingId_, this);
}

AutoStarterByInclinometer::~AutoStarterByInclinometer() {
  // Takes this object off the handler's list before its memory goes, since the handler was given a
  // plain pointer.
  if (observers_ != nullptr) observers_->UnsubscribeAll(this);
}

void AutoStarterByInclinometer::OnChanged(Settings::ISettingObject*) { enabled_ = SettingIsOn(settingId_); }

void AutoStarterByInclinometer::Arm() {
  // Arming while the setting is off has no effect, and switching the setting on later does not arm
  // by itself.
  if (!enabled_) return;
  armed_ = true;
  hold_ = false;
}

void AutoStarterByInclinometer::Hold() {
  // A hold blocks the next start until OnTimer sees the pole tilted or moving; a running
  // measurement can still be stopped.
  if (armed_) hold_ = true;
}

void AutoStarterByInclinometer::Disarm() {
  if (IsMeasuring()) AutoStop();
  armed_ = false;
  hold_ = false;
}

bool AutoStarterByInclinometer::IsMeasuring() {
  if (!IsSurveyStarted()) return false;
  const int type = GetCurrentSurveyActionType();
  // For types 5 and 6 a started survey is not enough: the current action must also be in mode 1.
  if (type != 5 && type != 6) return true;
  const std::shared_ptr<ISurveyAction> action = GetSurveyActionShared();
  return action && action->GetMode() == 1;
}

bool AutoStarterByInclinometer::IsTilted(double x, double y) const {
  return std::fabs(x) > kTiltLimitDegrees || std::fabs(y) > kTiltLimitDegrees;
}

// Both tests are strict, so a tilt of exactly 15 degrees is neither tilted nor level: it stops
// nothing, but it also restarts the wait for a start.
bool AutoStarterByInclinometer::IsLevel(double x, double y) const {
  return std::fabs(x) < kTiltLimitDegrees && std::fabs(y) < kTiltLimitDegrees;
}

bool AutoStarterByInclinometer::IsStill() {
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  LastSolution solution;
  // Without a solution the pole counts as moving, which prevents a start and ends a running
  // measurement.
  if (receiver == nullptr || !receiver->GetLastSolution(solution)) return false;
  const double* v = solution.velocity;
  // The limit applies to the whole velocity: 0.06 on each axis gives about 0.104 and is not still.
  const double speed = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  Note("velocity = " + Util::ToString(speed));
  return speed < kSpeedLimit;
}

bool AutoStarterByInclinometer::StillLongEnough(std::uint64_t now) {
  if (!IsStill()) {
    stillSince_ = 0;
    return false;
  }
  // The first still check only notes the time. If that is 10000, a check at 13000 finds 3000 held
  // and allows the start; any moving check between them clears the mark.
  if (stillSince_ == 0) {
    stillSince_ = now;
    return false;
  }
  const std::uint64_t held = now - stillSince_;
  Note("delay = " + std::to_string(held));
  return held >= kStillPeriodMs;
}

void AutoStarterByInclinometer::OnTimer() {
  if (!armed_ || !enabled_) return;
  const std::uint64_t now = clock_();
  if (nextCheck_ != 0 && now < nextCheck_) return;
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  double x = 0, y = 0;
  if (receiver == nullptr || !receiver->GetOrientation(x, y)) return;
  const bool measuring = IsMeasuring();
  bool wanted = false;
  if (measuring) {
    wanted = IsTilted(x, y) || !IsStill();
  } else if (hold_) {
    // This tick only lifts the hold; the still period is counted from later ticks.
    if (IsTilted(x, y) || !IsStill()) hold_ = false;
  } else if (!IsLevel(x, y)) {
    stillSince_ = 0;
  } else if (StillLongEnough(now)) {
    wanted = true;
  } else {
    // While waiting for a start the checks run at this slower pace; a running measurement is
    // checked at every tick, so a stop is not delayed by it.
    nextCheck_ = now + kStartRecheckMs;
  }
  if (wanted) SetMeasuring(!measuring, now);
}

void AutoStarterByInclinometer::SetMeasuring(bool want, std::uint64_t now) {
  if (IsMeasuring() == want) return;
  IReceiverAccess* receiver = GetSurveyEnvironment().receiver;
  if (receiver != nullptr && receiver->GetAntennaInput() == 1) {
    if (!want)
      AutoStop();
    else if (MayAutoStart())
      AutoStart(now);
  }
  // Also reached when the antenna input is not 1 or the start was refused, so the wait begins anew
  // either way. After a change at 20000 checks resume at 21000, and the next start can come at
  // 24000 at the earliest.
  stillSince_ = 0;
  nextCheck_ = now + kActionPauseMs;
}

bool AutoStarterByInclinometer::MayAutoStart() {
  // The first automatic start is free; later ones wait until the survey delay has expired, and a
  // missing manager counts as expired.
  if (lastAutoStart_ == 0) return true;
  SurveyManager* manager = SurveyManager::GetInstance();
  const bool expired = manager == nullptr || manager->GetSurveyDelay().IsExpired();
  return expired && !IsMeasuring();
}

void AutoStarterByInclinometer::AutoStart(std::uint64_t now) {
  Note("START SURVEY", true);
  EventSink().NeedToBeAutoStarted();
  lastAutoStart_ = now;
}

void AutoStarterByInclinometer::AutoStop() {
  Note("STOP SURVEY");
  EventSink().NeedToBeAutoStopped();
}

}  // namespace SURVEY
