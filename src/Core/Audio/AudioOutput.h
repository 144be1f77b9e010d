#pragma once
// The sound output these helpers play through: the device manager's audio playback. The
// program installs it once the device manager exists; until then (and in tests that install
// nothing) sounds and volume changes go nowhere.

#include <string>

namespace Core {

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Plays a sound file of the program folder ("Sounds/<name>.wav") without waiting for it.
  virtual void PlaySnd(const std::wstring& path) = 0;
  // Plays it to the end, after a sound already playing, and returns then; an output that cannot
  // queue plays it as PlaySnd does.
  virtual void PlaySndNoStop(const std::wstring& path) { PlaySnd(path); }
  // Percentage 0 to 100.
  virtual void SetVolume(int percent) = 0;
};

// Not owned; null uninstalls.
void SetAudioOutput(IAudioOutput* output);
IAudioOutput* GetAudioOutput();
// Plays through the installed output, if any.
void PlaySound(const std::wstring& path);
// The same through PlaySndNoStop.
void PlaySoundNoStop(const std::wstring& path);

// The sounds these helpers play.
extern const wchar_t* const kAcceptedSound;  // "Sounds/epoch_accepted.wav"
extern const wchar_t* const kRefusedSound;   // "Sounds/bulleye_out.wav"

}  // namespace Core
