#pragma once
// The voice note of a surveyed point: the microphone recorded into "<point>.wav" for the
// configured period, in internal memory (the map's "Media" folder) when selected, else on the
// card, registered as the point's resource; with both places selected the note is copied to the
// card when the point stops and the copy registered too.

#include <climits>
#include <string>

#include "Core/Media/MediaErrors.h"
#include "Survey/Media/MediaPorts.h"

class SoundIn;

namespace Media {

// The sound input as the voice recorder drives it.
class IVoiceInput {
 public:
  virtual ~IVoiceInput() = default;
  virtual bool Start(const std::wstring& path, int maxDurationMs) = 0;
  virtual void Stop() = 0;
  // Returns once the input no longer records.
  virtual void WaitIdle() = 0;
};

// The device manager's sound input.
class SoundInVoiceInput : public IVoiceInput {
 public:
  explicit SoundInVoiceInput(SoundIn& input) : input_(input) {}
  bool Start(const std::wstring& path, int maxDurationMs) override;
  void Stop() override;
  void WaitIdle() override;

 private:
  SoundIn& input_;
};

// Raises the survey error event with the status on the core event hub; the survey event
// controller hands it to the error collector (e_OK is ignored there). Without a hub nobody hears.
void ReportRecordingStatus(int status);

// Its statuses reach the error collector only through ReportRecordingStatus. Holds nothing:
// settings, places and the microphone are the installed media ports'.
class VoiceRecorder {
 public:
  static constexpr const char* kPeriodSetting = "Stng/Survey/PhotoAndVoice/RecordVoicePeriod";
  // The longest period whose milliseconds still fit an int.
  static constexpr int kMaxPeriodSeconds = INT_MAX / 1000;

  COLLECT_ERROR::STATUS_RECORDING StartRecordingVoice();
  COLLECT_ERROR::STATUS_RECORDING CheckForStopRecordingVoice();
  // Reports its statuses itself.
  void StopRecordingVoice();
  COLLECT_ERROR::STATUS_RECORDING CopyVoiceToStorageCard(const std::wstring& first, const std::wstring& second,
                                                         const std::wstring& name);

  // Run the operation, report its status, true when it was e_OK.
  bool StartVoiceAndReport();
  bool CheckVoiceAndReport();

 private:
  int PeriodSeconds() const;
  std::wstring FileName() const;
  void Report(int status) const;
  COLLECT_ERROR::STATUS_RECORDING Record(const std::wstring& folder);
};

}  // namespace Media
