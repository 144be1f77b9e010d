/*
 * Passes survey events on to a target that can be set, changed or detached while events arrive.
 * Each event goes through Forward, which checks and calls the target under a shared lock, while
 * SetTarget takes the same lock exclusively.
 */
#include "Survey/ForwardingEventSink.h"

#include <mutex>

namespace SURVEY {

void ForwardingEventSink::SetTarget(ISurveyEventSink* target) {
  // The exclusive lock waits until running handlers have returned, which lets the caller destroy
  // the old target afterwards. A handler that called this would wait for its own shared lock.
  std::unique_lock<std::shared_mutex> hold(lock_);
  target_ = target;
}

bool ForwardingEventSink::HasTarget() const {
  std::shared_lock<std::shared_mutex> hold(lock_);
  return target_ != nullptr;
}

// The lock is held through the call, not just the null check, so the target cannot change midway.
// Being shared, it lets events from several threads reach the target at the same time.
template <class Call>
void ForwardingEventSink::Forward(Call call) {
  std::shared_lock<std::shared_mutex> hold(lock_);
  if (target_ != nullptr) call(*target_);
}

void ForwardingEventSink::NeedRecordPhoto(const Events::PhotoRecordingInfo& info) {
  // Capturing by reference works because Forward runs the lambda before it returns.
  Forward([&info](ISurveyEventSink& sink) { sink.NeedRecordPhoto(info); });
}
void ForwardingEventSink::NeedStartVoiceRecording(bool checkCard) {
  Forward([checkCard](ISurveyEventSink& sink) { sink.NeedStartVoiceRecording(checkCard); });
}
void ForwardingEventSink::NeedStopVoiceRecording() {
  Forward([](ISurveyEventSink& sink) { sink.NeedStopVoiceRecording(); });
}
void ForwardingEventSink::EpochAccepted(const WQRM::SOLUTION_TYPE& type) {
  Forward([&type](ISurveyEventSink& sink) { sink.EpochAccepted(type); });
}
void ForwardingEventSink::EpochRejected() {
  Forward([](ISurveyEventSink& sink) { sink.EpochRejected(); });
}
void ForwardingEventSink::DurationTimerExpiration(int elapsedSeconds) {
  Forward([elapsedSeconds](ISurveyEventSink& sink) { sink.DurationTimerExpiration(elapsedSeconds); });
}
void ForwardingEventSink::NeedToBeStopped() {
  Forward([](ISurveyEventSink& sink) { sink.NeedToBeStopped(); });
}
void ForwardingEventSink::StopSurveyDriver() {
  Forward([](ISurveyEventSink& sink) { sink.StopSurveyDriver(); });
}
void ForwardingEventSink::NeedToBeAutoStarted() {
  Forward([](ISurveyEventSink& sink) { sink.NeedToBeAutoStarted(); });
}
void ForwardingEventSink::NeedToBeAutoStopped() {
  Forward([](ISurveyEventSink& sink) { sink.NeedToBeAutoStopped(); });
}
void ForwardingEventSink::SurveyError(int code) {
  Forward([code](ISurveyEventSink& sink) { sink.SurveyError(code); });
}

}  // namespace SURVEY
