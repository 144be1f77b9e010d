#pragma once
// The loudspeaker volume: "Stng/Common/DisplayAudio/AudioVolume", a percentage changed by the
// volume keys in steps of 25 and always applied to the audio output as it reads back from the
// setting.

extern const char* const kAudioVolumeSettingId;  // "Stng/Common/DisplayAudio/AudioVolume"
constexpr int kAudioVolumeStep = 25;

int ClampAudioVolume(int volume);
// Stores the volume (write mode 0), reads it back and hands that value to the audio output.
void SetAudioVolume(int volume);
void AudioVolumeUp();
void AudioVolumeDown();
