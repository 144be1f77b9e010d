#pragma once
// The voice recorder: records the ALSA capture device into a 16-bit WAV file on the thread
// "SoundIn" until the maximum length or Stop. State 0 idle, 2 recording, read under the
// recorder's lock. Durations are counted in recorded samples, so they follow the device's own
// clock and a capture device that delivers faster than real time still gives exact lengths.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "Sound/AlsaSettings.h"

namespace Util {
class Thread;
}

class SoundIn {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kRecording = 2;
  static constexpr int kWaitStepMs = 50;

  explicit SoundIn(Sound::AlsaSettings settings = {}, int rate = 16000, int channels = 1);
  // Stops a recording and waits for its thread.
  ~SoundIn();
  SoundIn(const SoundIn&) = delete;
  SoundIn& operator=(const SoundIn&) = delete;

  // Starts recording into the file (relative paths from the program folder); false while a
  // recording runs or for a maximum length that is not positive.
  bool Start(const std::wstring& path, int maxDurationMs);
  void Stop();
  int GetState();
  bool IsRecording() { return GetState() == kRecording; }
  // While recording the length so far, capped at the maximum; when idle the last length; 0
  // before any recording.
  int GetCurrentDuration();
  int GetMaxDuration();
  // The capture volume of the microphone in percent; -1 without a mixer or a capture control.
  int GetMicrophoneVolume();
  // Reads the state every 50 ms (or when it changes) until it is idle.
  void WaitUntilIdle();
  void WaitIdle() { WaitUntilIdle(); }
  // The failure of the last recording, empty when it succeeded.
  std::string GetLastError();
  int GetRate() const { return rate_; }
  int GetChannels() const { return channels_; }

  struct Shared;

 private:
  Sound::AlsaSettings settings_;
  const int rate_;
  const int channels_;
  std::mutex stopLock_;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Util::Thread> thread_;
};
