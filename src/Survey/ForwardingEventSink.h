#pragma once
// An event sink that stands in for one made later: the survey environment takes its sink before
// the survey manager exists, while the part that handles the events is made after both. Events
// raised while no target is set are dropped quietly, as an event nobody has subscribed to is.
//
// Threads: events arrive from the survey's threads and the GUI thread. Once SetTarget returns, no
// call into the previous target is running or will start, so the caller may destroy it.

#include <shared_mutex>

#include "Survey/SurveyPorts.h"

namespace SURVEY {

class ForwardingEventSink : public ISurveyEventSink {
 public:
  // Null detaches. Must not be called from inside a handler of this sink.
  void SetTarget(ISurveyEventSink* target);
  bool HasTarget() const;

  void NeedRecordPhoto(const Events::PhotoRecordingInfo& info) override;
  void NeedStartVoiceRecording(bool checkCard) override;
  void NeedStopVoiceRecording() override;
  void EpochAccepted(const WQRM::SOLUTION_TYPE& type) override;
  void EpochRejected() override;
  void DurationTimerExpiration(int elapsedSeconds) override;
  void NeedToBeStopped() override;
  void StopSurveyDriver() override;
  void NeedToBeAutoStarted() override;
  void NeedToBeAutoStopped() override;
  void SurveyError(int code) override;

 private:
  template <class Call>
  void Forward(Call call);

  mutable std::shared_mutex lock_;
  ISurveyEventSink* target_ = nullptr;
};

}  // namespace SURVEY
