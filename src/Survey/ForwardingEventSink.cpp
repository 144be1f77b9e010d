#include "Survey/ForwardingEventSink.h"

#include <mutex>
#include <string>

#include "Utils/Logging/Log.h"

namespace SURVEY {

void ForwardingEventSink::SetTarget(ISurveyEventSink* target) {
  std::unique_lock<std::shared_mutex> hold(lock_);
  target_ = target;
}

bool ForwardingEventSink::HasTarget() const {
  std::shared_lock<std::shared_mutex> hold(lock_);
  return target_ != nullptr;
}

template <class Call>
void ForwardingEventSink::Forward(const char* lostEvent, Call call) {
  std::shared_lock<std::shared_mutex> hold(lock_);
  if (target_ != nullptr) {
    call(*target_);
  } else if (lostEvent != nullptr) {
    Util::Log(std::string("Survey event without a handler: ") + lostEvent);
  }
}

void ForwardingEventSink::NeedRecordPhoto(const PhotoRecordingInfo& info) {
  Forward(nullptr, [&info](ISurveyEventSink& sink) { sink.NeedRecordPhoto(info); });
}
void ForwardingEventSink::NeedStartVoiceRecording(bool checkCard) {
  Forward(nullptr, [checkCard](ISurveyEventSink& sink) { sink.NeedStartVoiceRecording(checkCard); });
}
void ForwardingEventSink::NeedStopVoiceRecording() {
  Forward(nullptr, [](ISurveyEventSink& sink) { sink.NeedStopVoiceRecording(); });
}
void ForwardingEventSink::EpochAccepted(const WQRM::SOLUTION_TYPE& type) {
  Forward(nullptr, [&type](ISurveyEventSink& sink) { sink.EpochAccepted(type); });
}
void ForwardingEventSink::EpochRejected() {
  Forward(nullptr, [](ISurveyEventSink& sink) { sink.EpochRejected(); });
}
void ForwardingEventSink::DurationTimerExpiration(int elapsedSeconds) {
  Forward(nullptr,
          [elapsedSeconds](ISurveyEventSink& sink) { sink.DurationTimerExpiration(elapsedSeconds); });
}
void ForwardingEventSink::NeedToBeStopped() {
  Forward("NeedToBeStopped", [](ISurveyEventSink& sink) { sink.NeedToBeStopped(); });
}
void ForwardingEventSink::StopSurveyDriver() {
  Forward(nullptr, [](ISurveyEventSink& sink) { sink.StopSurveyDriver(); });
}
void ForwardingEventSink::NeedToBeAutoStarted() {
  Forward("NeedToBeAutoStarted", [](ISurveyEventSink& sink) { sink.NeedToBeAutoStarted(); });
}
void ForwardingEventSink::NeedToBeAutoStopped() {
  Forward("NeedToBeAutoStopped", [](ISurveyEventSink& sink) { sink.NeedToBeAutoStopped(); });
}
void ForwardingEventSink::SurveyError(int code) {
  Forward(nullptr, [code](ISurveyEventSink& sink) { sink.SurveyError(code); });
}

}  // namespace SURVEY
