#include "DeviceManager/DeviceManagerAudioOutput.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// A sound named below the program folder ("Sounds/<name>.wav") reaches the device as the full
// path the program's sound table holds for it, so the device's log names the file it plays.
std::wstring ProgramSoundPath(const std::wstring& path) {
  if (path.empty() || Util::IsPathSeparator(path.front())) return path;
  return Util::CombinePath(Util::GetProgramDirectory(), path);
}

}  // namespace

void DeviceManagerAudioOutput::PlaySnd(const std::wstring& path) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    if (IAudioPlayback* audio = manager->GetAudio()) audio->PlaySnd(ProgramSoundPath(path));
}

void DeviceManagerAudioOutput::PlaySndNoStop(const std::wstring& path) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    if (IAudioPlayback* audio = manager->GetAudio()) audio->PlaySndNoStop(ProgramSoundPath(path));
}

void DeviceManagerAudioOutput::SetVolume(int percent) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    if (IAudioPlayback* audio = manager->GetAudio()) audio->SetVolume(percent);
}
