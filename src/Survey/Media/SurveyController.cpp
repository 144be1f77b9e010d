/*
 * Turns survey events from the core event hub into posted start and stop commands, sounds, photos,
 * voice notes and collected errors. An event travels from the hub through hubEvents_ to handlers_,
 * which calls the matching controller method or a port. Those methods keep no survey state: action
 * type and switches are read from the ports at each event, and an empty function port makes its
 * effect nothing. The constructor connects last and the destructor detaches first, so handlers
 * meet a fully built controller.
 */
#include "Survey/Media/SurveyController.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Media/MediaFolders.h"
#include "DeviceManager/SettingViewCache.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/SurveyEvents.h"
#include "Utils/Generic/WideToInt.h"

namespace SURVEY {

namespace {
// Survey action types with their own meaning for the controller.
constexpr int kStopAndGoFirst = 5, kStopAndGoSecond = 6;
bool IsStopAndGo(int type) { return type == kStopAndGoFirst || type == kStopAndGoSecond; }

// The program's sound settings through a view cache, filled once here: later reads only look the
// setting objects up, so the survey's threads may read at the same time.
std::shared_ptr<SettingViewCache> SoundSettingCache(const ControllerPorts& ports) {
  if (ports.settingText) return nullptr;
  auto cache = std::make_shared<SettingViewCache>();
  for (const char* path : SurveySoundTable::kSoundSettings) cache->Get(path);
  return cache;
}

// The controller's ports as the sound table reads them; a port left empty is silent.
SoundSources SoundSourcesOf(const ControllerPorts& ports, std::shared_ptr<SettingViewCache> cache) {
  SoundSources sources;
  if (cache) {
    sources.settingInt = [cache](const std::string& path) { return cache->GetInt(path); };
  } else {
    // The same reading of the text as the cache's.
    sources.settingInt = [text = ports.settingText](const std::string& path) { return Util::WideToInt(text(path)); };
  }
  sources.surveyActionType = [type = ports.surveyActionType] { return type ? type() : 0; };
  sources.surveyRunning = [running = ports.surveyRunning] { return running && running(); };
  sources.play = [play = ports.playSound](const std::wstring& path) {
    if (!path.empty() && play) play(path);
  };
  return sources;
}

}  // namespace

// The argument is moved into ports_ first, so the later initialisers must read ports_ and not
// ports; this relies on ports_ being declared before sounds_ in the class.
SurveyController::SurveyController(ControllerPorts ports)
    : ports_(std::move(ports)),
      sounds_(ports_.programFolder, SoundSourcesOf(ports_, SoundSettingCache(ports_))),
      handlers_(*this),
      hubEvents_(std::make_shared<ForwardingEventSink>()) {
  hubEvents_->SetTarget(&handlers_);
  if (CoreEventHub* hub = GetCoreEventHub()) ConnectSurveyEvents(*hub, this, hubEvents_);
}

SurveyController::~SurveyController() {
  // The hub's handlers share ownership of the sink, so clearing its target cuts off the controller
  // even if the hub can no longer be found.
  hubEvents_->SetTarget(nullptr);
  if (CoreEventHub* hub = GetCoreEventHub()) hub->DisconnectAll(this);
}

void SurveyController::HubHandlers::DurationTimerExpiration(int elapsedSeconds) {
  if (controller_.ports_.setDurationTimer) controller_.ports_.setDurationTimer(elapsedSeconds);
}

void SurveyController::HubHandlers::SurveyError(int code) {
  const Media::MediaPorts& media = Media::GetMediaPorts();
  (media.collector != nullptr ? *media.collector : COLLECT_ERROR::CollectError::Instance()).PushBack(code);
}

void SurveyController::Post(SurveyCommandKind kind) {
  if (ports_.postCommand) ports_.postCommand(kind);
}

void SurveyController::PostStart() {
  const int type = ports_.surveyActionType ? ports_.surveyActionType() : 0;
  Post(IsStopAndGo(type) ? SurveyCommandKind::StopAndGoStationary : SurveyCommandKind::StartPoint);
}

void SurveyController::PostStop() {
  const int type = ports_.surveyActionType ? ports_.surveyActionType() : 0;
  Post(IsStopAndGo(type) ? SurveyCommandKind::StopAndGoMoving : SurveyCommandKind::StopPoint);
}

// The stop goes out before the start, so a repeat closes the current point before opening the
// next. Action type 5 with repeat on and tilt off posts StopAndGoMoving, then StopAndGoStationary;
// with tilt on, the next start is left to OnNeedToBeAutoStarted.
void SurveyController::OnNeedToBeStopped() {
  PostStop();
  const bool repeat = ports_.isOn && ports_.isOn("Stng/Gnss/Duration/AutoRepeat");
  const bool byTilt = ports_.isOn && ports_.isOn("Stng/Gnss/MountingMethod/AutoStartStopByTilt");
  if (repeat && !byTilt) PostStart();
}

void SurveyController::OnNeedToBeAutoStarted() { PostStart(); }
void SurveyController::OnNeedToBeAutoStopped() { PostStop(); }

void SurveyController::OnEpochAccepted(const WQRM::SOLUTION_TYPE& type) { sounds_.PlayPositionSound(type); }
void SurveyController::OnEpochRejected() { sounds_.PlayTiltOutSound(); }
void SurveyController::OnStopSurveyDriver() { sounds_.PlayLinkOkSound(); }

// True once one camera has both a storage place and a picture setting for this moment. The flags
// start false for each camera, so a place found for camera 0 does not count for camera 1, and
// without the storagePlace port the answer is false.
bool SurveyController::IsPictureRequested(int moment) const {
  for (const int camera : {0, 1}) {
    bool internal = false, card = false;
    const Media::MediaPorts& media = Media::GetMediaPorts();
    if (media.storagePlace) media.storagePlace(Media::CameraMediaKind(camera), internal, card);
    if ((internal || card) && Media::IsPictureWanted(camera, moment)) return true;
  }
  return false;
}

void SurveyController::OnNeedRecordPhoto(const Events::PhotoRecordingInfo& info) {
  if (IsPictureRequested(info.moment)) Media::DispatchTakePicture(photos_, info.moment, info.mode);
}

// With checkCard two statuses are reported, first that of the start, then that of the card which
// is to take the copy at the stop.
void SurveyController::OnNeedStartVoiceRecording(bool checkCard) {
  voice_.StartVoiceAndReport();
  if (checkCard) voice_.CheckVoiceAndReport();
}

void SurveyController::OnNeedStopVoiceRecording() { voice_.StopRecordingVoice(); }

}  // namespace SURVEY
