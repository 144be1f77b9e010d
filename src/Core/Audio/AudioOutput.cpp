#include "Core/Audio/AudioOutput.h"

#include <atomic>

namespace Core {

const wchar_t* const kAcceptedSound = L"Sounds/epoch_accepted.wav";
const wchar_t* const kRefusedSound = L"Sounds/bulleye_out.wav";

namespace {
std::atomic<IAudioOutput*> installedOutput{nullptr};
}

void SetAudioOutput(IAudioOutput* output) { installedOutput.store(output); }

IAudioOutput* GetAudioOutput() { return installedOutput.load(); }

void PlaySound(const std::wstring& path) {
  if (IAudioOutput* output = GetAudioOutput()) output->PlaySnd(path);
}

void PlaySoundNoStop(const std::wstring& path) {
  if (IAudioOutput* output = GetAudioOutput()) output->PlaySndNoStop(path);
}

}  // namespace Core
