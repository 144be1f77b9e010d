#pragma once
// The program-wide sound output (Core::SetAudioOutput) over the device manager's audio device:
// sounds go nowhere while there is no device manager. A sound named below the program folder is
// handed on as its full path, the one the program's sound table holds.

#include "Core/Audio/AudioOutput.h"

class DeviceManagerAudioOutput : public Core::IAudioOutput {
 public:
  void PlaySnd(const std::wstring& path) override;
  void PlaySndNoStop(const std::wstring& path) override;
  void SetVolume(int percent) override;
};
