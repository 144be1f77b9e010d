/*
 * Keeps one pending delay as a mode, a limit and a start time, and works out expiry when asked
 * instead of running a timer. Arming again replaces the earlier delay. The public methods take the
 * lock and the Locked helpers rely on it being held, since std::mutex must not be locked twice by
 * one thread.
 */
#include "Survey/SurveyDelay.h"

#include <chrono>
#include <cmath>

namespace SURVEY {

SurveyDelay::SurveyDelay(std::function<double()> seconds) : clock_(std::move(seconds)) {
  if (!clock_)
    clock_ = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
}

void SurveyDelay::Arm(Mode mode, float seconds) {
  std::lock_guard<std::mutex> hold(lock_);
  expired_ = false;
  mode_ = mode;
  limit_ = seconds;
  startedAt_ = clock_();
  running_ = true;
}

void SurveyDelay::Cancel() {
  std::lock_guard<std::mutex> hold(lock_);
  CancelLocked();
}

void SurveyDelay::CancelLocked() {
  mode_ = kIdle;
  expired_ = true;
  limit_ = 0;
  running_ = false;
}

bool SurveyDelay::IsArmed() const {
  std::lock_guard<std::mutex> hold(lock_);
  return mode_ != kIdle;
}

float SurveyDelay::GetDelaySeconds() const {
  std::lock_guard<std::mutex> hold(lock_);
  return mode_ == kIdle ? 0.0f : limit_;
}

SurveyDelay::Snapshot SurveyDelay::Read() const {
  std::lock_guard<std::mutex> hold(lock_);
  Snapshot snapshot;
  if (mode_ == kIdle) return snapshot;
  snapshot.mode = mode_;
  snapshot.delay = limit_;
  snapshot.elapsed = running_ ? clock_() - startedAt_ : 0.0;
  return snapshot;
}

int SurveyDelay::GetMode() const {
  std::lock_guard<std::mutex> hold(lock_);
  return mode_;
}

bool SurveyDelay::IsExpired() {
  std::lock_guard<std::mutex> hold(lock_);
  return ExpiredLocked();
}

bool SurveyDelay::ExpiredLocked() {
  // Strictly greater, compared as float: with a limit of 3, 3.0 seconds is still pending and 3.5
  // has expired.
  if (mode_ != kIdle && running_ && static_cast<float>(clock_() - startedAt_) > limit_) expired_ = true;
  return expired_;
}

int SurveyDelay::TakeExpired() {
  std::lock_guard<std::mutex> hold(lock_);
  // The idle test is needed because expired_ is also true after a cancel.
  if (mode_ == kIdle || !ExpiredLocked()) return kIdle;
  // Saved first, because CancelLocked resets the mode.
  const int mode = mode_;
  CancelLocked();
  return mode;
}

long long SurveyDelay::SecondsLeft(double delay, double elapsed) {
  // Rounds up to within a millisecond: 5 - 2.3 + 0.999 = 3.699 shows 3, and 5 - 5 + 0.999 shows 0.
  const double left = std::trunc(delay - elapsed + 0.999);
  return left > 0 ? static_cast<long long>(left) : 0;
}

}  // namespace SURVEY
