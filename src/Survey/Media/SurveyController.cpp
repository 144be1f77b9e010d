#include "Survey/Media/SurveyController.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "Core/Media/MediaFolders.h"
#include "Survey/Media/CollectError.h"
#include "Utils/Logging/Log.h"

namespace SURVEY {

namespace {
// Survey action types with their own meaning for the controller.
constexpr int kStopAndGoFirst = 5, kStopAndGoSecond = 6;
constexpr int kTransmitAction = 10;
bool SilentWhenIdle(int type) { return type == 7 || type == 8 || type == 9; }
bool IsStopAndGo(int type) { return type == kStopAndGoFirst || type == kStopAndGoSecond; }
}  // namespace

const char* SurveyCommandName(SurveyCommandKind kind) {
  switch (kind) {
    case SurveyCommandKind::StartPoint: return "StartPointCommand";
    case SurveyCommandKind::StopPoint: return "StopPointCommand";
    case SurveyCommandKind::StopAndGoStationary: return "StopANDGoStationaryCommand";
    case SurveyCommandKind::StopAndGoMoving: return "StopANDGoMovingCommand";
  }
  return "?";
}

SurveyController::SurveyController(ControllerPorts ports, const Media::MediaPorts& media, Media::IVoiceInput* voice)
    : ports_(std::move(ports)), media_(media), photos_(media), voice_(media, voice) {
  for (int n = 1; n <= kToneCount; ++n) {
    wchar_t name[32];
    std::swprintf(name, 32, L"Sounds/tone%02d.wav", n);
    tones_.push_back(ProgramSound(name));
  }
}

std::wstring SurveyController::ProgramSound(const wchar_t* name) const {
  return ports_.programFolder.empty() ? std::wstring(name) : ports_.programFolder + L"/" + name;
}

void SurveyController::Play(const std::wstring& path) const {
  if (!path.empty() && ports_.playSound) ports_.playSound(path);
}

void SurveyController::DurationTimerExpiration(int elapsedSeconds) {
  if (ports_.setDurationTimer) ports_.setDurationTimer(elapsedSeconds);
}

void SurveyController::SurveyError(int code) {
  (media_.collector != nullptr ? *media_.collector : COLLECT_ERROR::CollectError::Instance()).PushBack(code);
}

void SurveyController::Post(SurveyCommandKind kind) {
  if (ports_.postCommand) {
    ports_.postCommand(kind);
    return;
  }
  // An automatic start or stop that nobody runs must at least leave a trace.
  Util::Log(std::string("SurveyController: no command sink, dropped ") + SurveyCommandName(kind));
}

void SurveyController::PostStart() {
  const int type = ports_.surveyActionType ? ports_.surveyActionType() : 0;
  Post(IsStopAndGo(type) ? SurveyCommandKind::StopAndGoStationary : SurveyCommandKind::StartPoint);
}

void SurveyController::PostStop() {
  const int type = ports_.surveyActionType ? ports_.surveyActionType() : 0;
  Post(IsStopAndGo(type) ? SurveyCommandKind::StopAndGoMoving : SurveyCommandKind::StopPoint);
}

void SurveyController::NeedToBeStopped() {
  PostStop();
  const bool repeat = ports_.isOn && ports_.isOn("Stng/Gnss/Duration/AutoRepeat");
  const bool byTilt = ports_.isOn && ports_.isOn("Stng/Gnss/MountingMethod/AutoStartStopByTilt");
  if (repeat && !byTilt) PostStart();
}

void SurveyController::NeedToBeAutoStarted() { PostStart(); }
void SurveyController::NeedToBeAutoStopped() { PostStop(); }

std::wstring SurveyController::SoundOfSetting(const std::string& settingPath) const {
  const int type = ports_.surveyActionType ? ports_.surveyActionType() : 0;
  if (SilentWhenIdle(type) && !(ports_.surveyRunning && ports_.surveyRunning())) return {};
  const std::wstring text = ports_.settingText ? ports_.settingText(settingPath) : std::wstring();
  const long n = std::wcstol(text.c_str(), nullptr, 10);
  return n >= 1 && n <= kToneCount ? tones_[static_cast<std::size_t>(n - 1)] : std::wstring();
}

std::wstring SurveyController::EpochSound(int solutionType) const {
  std::wstring sound;
  if (ports_.surveyActionType && ports_.surveyActionType() == kTransmitAction) {
    sound = SoundOfSetting("Stng/Common/PositionCom/Transmit");
  }
  if (!sound.empty()) return sound;
  switch (solutionType) {
    case 1: return SoundOfSetting("Stng/Common/PositionCom/Standalone");
    case 2: return SoundOfSetting("Stng/Common/PositionCom/DGPS");
    case 3: return SoundOfSetting("Stng/Common/PositionCom/RTKFloat");
    case 4: return SoundOfSetting("Stng/Common/PositionCom/RTKFixed");
    default: return {};
  }
}

void SurveyController::EpochAccepted(const WQRM::SOLUTION_TYPE& type) { Play(EpochSound(type)); }
void SurveyController::EpochRejected() { Play(ProgramSound(L"Sounds/bulleye_out.wav")); }
void SurveyController::StopSurveyDriver() { Play(ProgramSound(L"Sounds/radiolink_ok.wav")); }

bool SurveyController::IsPictureRequested(int moment) const {
  for (const int camera : {0, 1}) {
    bool internal = false, card = false;
    if (media_.storagePlace) media_.storagePlace(Media::CameraMediaKind(camera), internal, card);
    if ((internal || card) && Media::IsPictureWanted(media_, camera, moment)) return true;
  }
  return false;
}

void SurveyController::NeedRecordPhoto(const PhotoRecordingInfo& info) {
  if (IsPictureRequested(info.moment)) Media::DispatchTakePicture(photos_, info.moment, info.delivery, media_);
}

void SurveyController::NeedStartVoiceRecording(bool checkCard) {
  voice_.StartVoiceAndReport();
  if (checkCard) voice_.CheckVoiceAndReport();
}

void SurveyController::NeedStopVoiceRecording() { voice_.StopRecordingVoice(); }

}  // namespace SURVEY
