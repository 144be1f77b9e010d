#pragma once
// Turns the survey engine's events into what happens outside it: the survey start and stop
// commands for the GUI thread, the epoch sounds, the error collector, the action screen's timer
// value, and the photo and voice records of the point. Every handler runs on the thread that
// raised its event; anything touching the screens goes through posted commands.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Survey/ForwardingEventSink.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Survey/Media/VoiceRecorder.h"
#include "Survey/SurveyPorts.h"
#include "Survey/SurveySoundTable.h"

namespace SURVEY {

// The survey command the controller asks the GUI thread to run.
enum class SurveyCommandKind { StartPoint, StopPoint, StopAndGoStationary, StopAndGoMoving };

struct ControllerPorts {
  std::function<bool(const std::string& settingPath)> isOn;
  std::function<std::wstring(const std::string& settingPath)> settingText;
  std::function<int()> surveyActionType;
  std::function<bool()> surveyRunning;
  std::function<void(SurveyCommandKind)> postCommand;
  // Hands a sound file to the audio device; returns at once.
  std::function<void(const std::wstring& path)> playSound;
  // The action screen model's timer value (taken under the model's lock).
  std::function<void(long seconds)> setDurationTimer;
  // Where "Sounds" lies.
  std::wstring programFolder;
};

class SurveyController : public ISurveyEventSink {
 public:
  // The media ports and the sound input must outlive the controller. Connects a handler to each
  // of the survey's typed events on the core event hub (none without a hub); once the controller
  // is destroyed none of them runs or reaches it.
  SurveyController(ControllerPorts ports, const Media::MediaPorts& media, Media::IVoiceInput* voice);
  ~SurveyController() override;
  SurveyController(const SurveyController&) = delete;
  SurveyController& operator=(const SurveyController&) = delete;

  void DurationTimerExpiration(int elapsedSeconds) override;
  void SurveyError(int code) override;
  void NeedToBeStopped() override;
  void NeedToBeAutoStarted() override;
  void NeedToBeAutoStopped() override;
  void EpochAccepted(const WQRM::SOLUTION_TYPE& type) override;
  void EpochRejected() override;
  void StopSurveyDriver() override;
  void NeedRecordPhoto(const Events::PhotoRecordingInfo& info) override;
  void NeedStartVoiceRecording(bool checkCard) override;
  void NeedStopVoiceRecording() override;

  // The epoch and link sounds, read through the ports, under the program folder's "Sounds".
  const SurveySoundTable& Sounds() const { return sounds_; }
  bool IsPictureRequested(int moment) const;

  Media::PhotoRecorder& Photos() { return photos_; }
  Media::VoiceRecorder& Voice() { return voice_; }

 private:
  // Without a command sink the command is logged as dropped.
  void Post(SurveyCommandKind kind);
  void PostStart();
  void PostStop();

  ControllerPorts ports_;
  const Media::MediaPorts& media_;
  SurveySoundTable sounds_;
  Media::PhotoRecorder photos_;
  Media::VoiceRecorder voice_;
  // What the hub's handlers call: detached first at destruction, it waits for a handler that runs.
  std::shared_ptr<ForwardingEventSink> hubEvents_;
};

}  // namespace SURVEY
