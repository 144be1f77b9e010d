#include "DeviceManager/DeviceManagerAudioOutput.h"

#include "DeviceManager/WQKP4DeviceManager.h"

void DeviceManagerAudioOutput::PlaySnd(const std::wstring& path) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    if (IAudioPlayback* audio = manager->GetAudio()) audio->PlaySnd(path);
}

void DeviceManagerAudioOutput::PlaySndNoStop(const std::wstring& path) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    if (IAudioPlayback* audio = manager->GetAudio()) audio->PlaySndNoStop(path);
}

void DeviceManagerAudioOutput::SetVolume(int percent) {
  if (WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance())
    if (IAudioPlayback* audio = manager->GetAudio()) audio->SetVolume(percent);
}
