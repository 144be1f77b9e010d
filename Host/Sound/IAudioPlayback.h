#pragma once
// The audio device as the program uses it: sounds played from WAV files, the volume, the beep.
// The device manager hands out either the real device (WQAudio) or one that does nothing
// (DummyAudio) while audio is switched off.

#include <string>

class IAudioPlayback {
 public:
  virtual ~IAudioPlayback() = default;
  // Starts the file and returns at once; a new sound replaces one that is playing.
  virtual void PlaySnd(const std::wstring& path) = 0;
  // The same as PlaySnd.
  virtual void PlayFile(const std::wstring& path) { PlaySnd(path); }
  // Plays on the calling thread, after a sound that is playing has ended.
  virtual void PlaySndNoStop(const std::wstring& path) = 0;
  virtual void StopSound() = 0;
  // Percentage of full volume for both channels.
  virtual void SetVolume(int percent) = 0;
  // The short system beep, without waiting.
  virtual void Beep() = 0;
  // False for the device that does nothing.
  virtual bool IsReal() const = 0;
};
