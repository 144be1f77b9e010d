#pragma once
// The audio device while audio is switched off: every operation does nothing.

#include "Sound/IAudioPlayback.h"

class DummyAudio : public IAudioPlayback {
 public:
  void PlaySnd(const std::wstring&) override {}
  void PlaySndNoStop(const std::wstring&) override {}
  void StopSound() override {}
  void SetVolume(int) override {}
  void Beep() override {}
  bool IsReal() const override { return false; }
};
