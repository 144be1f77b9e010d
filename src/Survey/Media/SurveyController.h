#pragma once
// Turns the survey engine's events into what happens outside it: the survey start and stop
// commands for the GUI thread, the epoch sounds, the error collector, the action screen's timer
// value, and the photo and voice records of the point. Every handler runs on the thread that
// raised its event; anything touching the screens goes through posted commands.

#include <functional>
#include <string>
#include <vector>

#include "Survey/Media/PhotoRecorder.h"
#include "Survey/Media/VoiceRecorder.h"
#include "Survey/SurveyPorts.h"

namespace SURVEY {

// The survey command the controller asks the GUI thread to run.
enum class SurveyCommandKind { StartPoint, StopPoint, StopAndGoStationary, StopAndGoMoving };
// The command class's name, as logged.
const char* SurveyCommandName(SurveyCommandKind kind);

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
  static constexpr int kToneCount = 19;

  // The media ports and the sound input must outlive the controller.
  SurveyController(ControllerPorts ports, const Media::MediaPorts& media, Media::IVoiceInput* voice);

  void DurationTimerExpiration(int elapsedSeconds) override;
  void SurveyError(int code) override;
  void NeedToBeStopped() override;
  void NeedToBeAutoStarted() override;
  void NeedToBeAutoStopped() override;
  void EpochAccepted(const WQRM::SOLUTION_TYPE& type) override;
  void EpochRejected() override;
  void StopSurveyDriver() override;
  void NeedRecordPhoto(const PhotoRecordingInfo& info) override;
  void NeedStartVoiceRecording(bool checkCard) override;
  void NeedStopVoiceRecording() override;

  // "Sounds/tone01.wav" to "Sounds/tone19.wav" under the program folder.
  const std::vector<std::wstring>& Tones() const { return tones_; }
  // The tone an accepted epoch of that solution type plays; empty for none.
  std::wstring EpochSound(int solutionType) const;
  bool IsPictureRequested(int moment) const;

  Media::PhotoRecorder& Photos() { return photos_; }
  Media::VoiceRecorder& Voice() { return voice_; }

 private:
  std::wstring SoundOfSetting(const std::string& settingPath) const;
  std::wstring ProgramSound(const wchar_t* name) const;
  // Without a command sink the command is logged as dropped.
  void Post(SurveyCommandKind kind);
  void PostStart();
  void PostStop();
  void Play(const std::wstring& path) const;

  ControllerPorts ports_;
  const Media::MediaPorts& media_;
  std::vector<std::wstring> tones_;
  Media::PhotoRecorder photos_;
  Media::VoiceRecorder voice_;
};

}  // namespace SURVEY
