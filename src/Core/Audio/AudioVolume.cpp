#include "Core/Audio/AudioVolume.h"

#include <algorithm>
#include <cstdint>

#include "Core/Audio/AudioOutput.h"
#include "Core/Settings/SettingAccessors.h"

const char* const kAudioVolumeSettingId = "Stng/Common/DisplayAudio/AudioVolume";

int ClampAudioVolume(int volume) { return std::clamp(volume, 0, 100); }

void SetAudioVolume(int volume) {
  Settings::SetValue(kAudioVolumeSettingId, volume, Settings::kDeferChange);
  const int stored = Settings::GetValue<int>(kAudioVolumeSettingId);
  if (Core::IAudioOutput* output = Core::GetAudioOutput()) output->SetVolume(stored);
}

namespace {
// In 64 bits, so a stored value near the int limits cannot overflow the step.
void StepAudioVolume(int step) {
  const std::int64_t next = static_cast<std::int64_t>(Settings::GetValue<int>(kAudioVolumeSettingId)) + step;
  SetAudioVolume(ClampAudioVolume(static_cast<int>(std::clamp<std::int64_t>(next, 0, 100))));
}
}  // namespace

void AudioVolumeUp() { StepAudioVolume(kAudioVolumeStep); }

void AudioVolumeDown() { StepAudioVolume(-kAudioVolumeStep); }
