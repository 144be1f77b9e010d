#pragma once
// The survey engine's typed events on the core event hub, and the sink through which the engine
// emits them. Each type names the form of its handlers; handlers run on the emitting thread (the
// GUI thread, the receiver data thread or the core timer), in connection order.

#include <memory>

#include "Core/Media/MediaErrors.h"
#include "Survey/SurveyPorts.h"

class CoreEventHub;

namespace SURVEY {
namespace Events {

// Survey manager: start, stop, stop-and-go switch.
struct NeedRecordPhoto {
  using Signature = void(const PhotoRecordingInfo&);
};
struct NeedStartVoiceRecording {
  using Signature = void(bool);
};
struct NeedStopVoiceRecording {
  using Signature = void();
};

// Survey mediator.
struct EpochAcceptedEvent {
  using Signature = void(const WQRM::SOLUTION_TYPE&);
};
struct EpochRejectedEvent {
  using Signature = void();
};
struct DurationTimerExpirationEvent {
  using Signature = void(long elapsedSeconds);
};
struct NeedToBeStoppedEvent {
  using Signature = void();
};
struct StopSurveyDriverEvent {
  using Signature = void();
};

// Tilt auto-starter.
struct NeedToBeAutoStartedEvent {
  using Signature = void();
};
struct NeedToBeAutoStoppedEvent {
  using Signature = void();
};

// Raw-data recorder: the status of each recording start, success included.
struct SurveyErrorEvent {
  using Signature = void(const COLLECT_ERROR::STATUS_RECORDING&);
};

}  // namespace Events

// Emits every report of the engine as its typed event on the core event hub found at the call
// (GetCoreEventHub); without a hub the report is dropped, as one nobody has subscribed to is.
class HubSurveyEventSink : public ISurveyEventSink {
 public:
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
};

// Connects one handler to each of the eleven events of the hub under the subscriber's key, in the
// order timer, error, stop, auto start, auto stop, accepted, rejected, driver stop, photo, voice
// start, voice stop: each event reaches the same call of the sink, which the handlers keep alive.
// Cut with hub.DisconnectAll(subscriber).
void ConnectSurveyEvents(CoreEventHub& hub, const void* subscriber, std::shared_ptr<ISurveyEventSink> sink);

}  // namespace SURVEY
