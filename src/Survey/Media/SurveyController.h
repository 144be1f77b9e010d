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
  // The sound settings' texts; empty reads the program's settings through a view cache.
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

// Built once by the application registry; everything it does runs from the survey events of the
// core event hub, to which its constructor subscribes.
class SurveyController {
 public:
  // Connects a handler to each of the survey's typed events on the core event hub (none without a
  // hub); once the controller is destroyed none of them runs or reaches it. The recorders and the
  // collector are reached through the installed media ports (Media::InstallMediaPorts).
  explicit SurveyController(ControllerPorts ports);
  ~SurveyController();
  SurveyController(const SurveyController&) = delete;
  SurveyController& operator=(const SurveyController&) = delete;

 private:
  // What the hub's handlers call: the timer value goes to the action model's setter and a
  // survey error to the collector; every other event to the controller's handler of its name.
  class HubHandlers : public ISurveyEventSink {
   public:
    explicit HubHandlers(SurveyController& controller) : controller_(controller) {}
    void DurationTimerExpiration(int elapsedSeconds) override;
    void SurveyError(int code) override;
    void NeedToBeStopped() override { controller_.OnNeedToBeStopped(); }
    void NeedToBeAutoStarted() override { controller_.OnNeedToBeAutoStarted(); }
    void NeedToBeAutoStopped() override { controller_.OnNeedToBeAutoStopped(); }
    void EpochAccepted(const WQRM::SOLUTION_TYPE& type) override { controller_.OnEpochAccepted(type); }
    void EpochRejected() override { controller_.OnEpochRejected(); }
    void StopSurveyDriver() override { controller_.OnStopSurveyDriver(); }
    void NeedRecordPhoto(const Events::PhotoRecordingInfo& info) override { controller_.OnNeedRecordPhoto(info); }
    void NeedStartVoiceRecording(bool checkCard) override { controller_.OnNeedStartVoiceRecording(checkCard); }
    void NeedStopVoiceRecording() override { controller_.OnNeedStopVoiceRecording(); }

   private:
    SurveyController& controller_;
  };

  void OnNeedToBeStopped();
  void OnNeedToBeAutoStarted();
  void OnNeedToBeAutoStopped();
  void OnEpochAccepted(const WQRM::SOLUTION_TYPE& type);
  void OnEpochRejected();
  void OnStopSurveyDriver();
  void OnNeedRecordPhoto(const Events::PhotoRecordingInfo& info);
  void OnNeedStartVoiceRecording(bool checkCard);
  void OnNeedStopVoiceRecording();

  bool IsPictureRequested(int moment) const;
  // Without a command sink the command is dropped.
  void Post(SurveyCommandKind kind);
  void PostStart();
  void PostStop();

  ControllerPorts ports_;
  // The epoch, tilt-out and link sounds under the program folder's "Sounds"; it holds the view
  // cache its settings are read through.
  SurveySoundTable sounds_;
  Media::PhotoRecorder photos_;
  Media::VoiceRecorder voice_;
  HubHandlers handlers_;
  // Detached first at destruction, it waits for a handler that runs.
  std::shared_ptr<ForwardingEventSink> hubEvents_;
};

}  // namespace SURVEY
