/*
 * Carries survey reports across the core event hub in both directions: HubSurveyEventSink turns
 * each call into a typed event, and ConnectSurveyEvents turns each event back into the same call
 * on another sink. Both sides name the same event types, so a new event needs a line in each. The
 * casts made on the way out, for the timer value and the error code, are undone on the way in.
 */
#include "Survey/Media/SurveyEvents.h"

#include <utility>

#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"

namespace SURVEY {
namespace {

// Event is named by the caller while the argument types are deduced. The hub is looked up at each
// emission, so one installed or removed later is taken into account.
template <class Event, class... Arguments>
void EmitOnHub(Arguments&&... arguments) {
  if (CoreEventHub* hub = GetCoreEventHub()) hub->Emit<Event>(std::forward<Arguments>(arguments)...);
}

}  // namespace

void HubSurveyEventSink::NeedRecordPhoto(const Events::PhotoRecordingInfo& info) {
  EmitOnHub<Events::NeedRecordPhoto>(info);
}
void HubSurveyEventSink::NeedStartVoiceRecording(bool checkCard) {
  EmitOnHub<Events::NeedStartVoiceRecording>(checkCard);
}
void HubSurveyEventSink::NeedStopVoiceRecording() { EmitOnHub<Events::NeedStopVoiceRecording>(); }
void HubSurveyEventSink::EpochAccepted(const WQRM::SOLUTION_TYPE& type) { EmitOnHub<Events::EpochAcceptedEvent>(type); }
void HubSurveyEventSink::EpochRejected() { EmitOnHub<Events::EpochRejectedEvent>(); }
void HubSurveyEventSink::DurationTimerExpiration(int elapsedSeconds) {
  EmitOnHub<Events::DurationTimerExpirationEvent>(static_cast<long>(elapsedSeconds));
}
void HubSurveyEventSink::NeedToBeStopped() { EmitOnHub<Events::NeedToBeStoppedEvent>(); }
void HubSurveyEventSink::StopSurveyDriver() { EmitOnHub<Events::StopSurveyDriverEvent>(); }
void HubSurveyEventSink::NeedToBeAutoStarted() { EmitOnHub<Events::NeedToBeAutoStartedEvent>(); }
void HubSurveyEventSink::NeedToBeAutoStopped() { EmitOnHub<Events::NeedToBeAutoStoppedEvent>(); }
void HubSurveyEventSink::SurveyError(int code) {
  EmitOnHub<Events::SurveyErrorEvent>(static_cast<COLLECT_ERROR::STATUS_RECORDING>(code));
}

// The handlers each hold a copy of the shared pointer, so the sink lives as long as one of them
// does; subscriber is passed on as a key and is not dereferenced here. The sink must not be a
// HubSurveyEventSink for the same hub, as each event would then emit itself again without end.
void ConnectSurveyEvents(CoreEventHub& hub, const void* subscriber, std::shared_ptr<ISurveyEventSink> sink) {
  const std::shared_ptr<ISurveyEventSink> to = std::move(sink);
  hub.Subscribe<Events::DurationTimerExpirationEvent>(
      subscriber, [to](long elapsed) { to->DurationTimerExpiration(static_cast<int>(elapsed)); });
  hub.Subscribe<Events::SurveyErrorEvent>(
      subscriber, [to](const COLLECT_ERROR::STATUS_RECORDING& status) { to->SurveyError(status); });
  hub.Subscribe<Events::NeedToBeStoppedEvent>(subscriber, [to] { to->NeedToBeStopped(); });
  hub.Subscribe<Events::NeedToBeAutoStartedEvent>(subscriber, [to] { to->NeedToBeAutoStarted(); });
  hub.Subscribe<Events::NeedToBeAutoStoppedEvent>(subscriber, [to] { to->NeedToBeAutoStopped(); });
  hub.Subscribe<Events::EpochAcceptedEvent>(subscriber,
                                            [to](const WQRM::SOLUTION_TYPE& type) { to->EpochAccepted(type); });
  hub.Subscribe<Events::EpochRejectedEvent>(subscriber, [to] { to->EpochRejected(); });
  hub.Subscribe<Events::StopSurveyDriverEvent>(subscriber, [to] { to->StopSurveyDriver(); });
  hub.Subscribe<Events::NeedRecordPhoto>(subscriber,
                                         [to](const Events::PhotoRecordingInfo& info) { to->NeedRecordPhoto(info); });
  hub.Subscribe<Events::NeedStartVoiceRecording>(subscriber, [to](bool check) { to->NeedStartVoiceRecording(check); });
  hub.Subscribe<Events::NeedStopVoiceRecording>(subscriber, [to] { to->NeedStopVoiceRecording(); });
}

}  // namespace SURVEY
