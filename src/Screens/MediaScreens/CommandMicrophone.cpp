#include "Screens/MediaScreens/CommandMicrophone.h"

#include <filesystem>
#include <system_error>

#include "Core/Media/MediaErrors.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Media/UniqueFileNames.h"
#include "Core/Storage/StorageFolders.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Localization/Translate.h"
#include "Sound/SoundIn.h"
#include "Sound/WQAudio.h"
#include "Survey/Media/CollectError.h"
#include "Utils/Paths/FolderRoots.h"

namespace Commands {

namespace {

struct RecordingPaths {
  std::wstring recording;
  std::wstring copy;
};

RecordingPaths& Paths() {
  static RecordingPaths paths;
  return paths;
}

// The chosen media that pass their checks; the reasons of the others are collected when `report`
// (only a start reports them).
void CheckStorage(bool& internal, bool& card, bool report) {
  GetResourceStoragePlace(kMediaVoice, internal, card);
  auto& errors = COLLECT_ERROR::CollectError::Instance();
  // The volume that holds the internal data directory, where the recording goes.
  if (internal && GetFreeSpaceOf(GetMapResourceFolder(kMediaVoice)) < CommandMicrophone::kMinimumFreeBytes) {
    internal = false;
    if (report) errors.PushBack(COLLECT_ERROR::e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_AUDIO);
  }
  if (card) {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    const bool present = devices && devices->GetSystemState().IsStorageCardPresent();
    if (!present) {
      card = false;
      if (report) errors.PushBack(COLLECT_ERROR::e_NO_SD_CARD);
    } else if (GetStorageCardFreeSpace() < CommandMicrophone::kMinimumFreeBytes) {
      card = false;
      if (report) errors.PushBack(COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO);
    }
  }
}

std::wstring NewVoiceFile(const std::wstring& folder) {
  if (folder.empty()) return std::wstring();
  try {
    return MakeUniqueVoiceFileName(L"Voice", folder);
  } catch (const std::exception&) {
    return std::wstring();
  }
}

SoundIn*& VoiceInputOverride() {
  static SoundIn* input = nullptr;
  return input;
}

}  // namespace

void SetVoiceInput(SoundIn* input) { VoiceInputOverride() = input; }

SoundIn* GetVoiceInput() {
  if (SoundIn* input = VoiceInputOverride()) return input;
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices ? devices->GetSoundIn() : nullptr;
}

const std::wstring& CommandMicrophone::GetRecordingPath() { return Paths().recording; }
const std::wstring& CommandMicrophone::GetCopyPath() { return Paths().copy; }

Localization::TranslatedText CommandMicrophone::GetCaption() {
  SoundIn* input = GetVoiceInput();
  const int state = input ? input->GetState() : SoundIn::kIdle;
  if (state == SoundIn::kIdle) return Localization::Translate(eC_String(L"Start Recording"), eC_String(L"No name group"));
  if (state == SoundIn::kRecording) return Localization::Translate(eC_String(L"Stop"), eC_String(L"No name group"));
  return Localization::Translate(eC_String(L""), eC_String(L"No name group"));
}

void CommandMicrophone::Execute() {
  SoundIn* input = GetVoiceInput();
  if (!input) return;
  const bool idle = input->GetState() != SoundIn::kRecording;
  bool internal = false;
  bool card = false;
  CheckStorage(internal, card, idle);
  COLLECT_ERROR::CollectError::Instance().ShowAndClear();
  if (idle)
    Start(*input, internal, card);
  else
    Stop(*input, internal && card);
}

void CommandMicrophone::Start(SoundIn& input, bool internal, bool card) {
  RecordingPaths& paths = Paths();
  paths = RecordingPaths();
  if (internal) {
    paths.recording = NewVoiceFile(GetMapResourceFolder(kMediaVoice));
    if (card) {
      // Only the name is chosen here: the copy is made at Stop, and a recording that ends at its
      // limit has none.
      paths.copy = NewVoiceFile(GetStorageResourceFolder(kMediaVoice));
      std::error_code error;
      if (!paths.copy.empty()) std::filesystem::remove(Util::ToHostPathUtf8(paths.copy), error);
    }
  } else if (card) {
    paths.recording = NewVoiceFile(GetStorageResourceFolder(kMediaVoice));
  }
  if (paths.recording.empty()) return;
  // The unique name was reserved as an empty file; the recorder writes it anew.
  if (WQAudio::StartRecordAudioAS(&input, paths.recording, kMaxDurationMs)) return;
  std::error_code error;
  std::filesystem::remove(Util::ToHostPathUtf8(paths.recording), error);
  paths = RecordingPaths();
}

void CommandMicrophone::Stop(SoundIn& input, bool bothKept) {
  // Stop stops whatever the media say: a full or missing medium is no reason to keep the
  // microphone recording for the rest of its ten minutes.
  input.Stop();
  RecordingPaths& paths = Paths();
  const std::wstring copy = paths.copy;
  paths.copy.clear();
  if (!bothKept || copy.empty()) return;
  // The copy reads the whole file: wait until the recorder has written it.
  input.WaitUntilIdle();
  // A file that took the copy's name since the start is never overwritten. A copy that was not
  // made is said: the card may be taken away in the belief that the note is on it.
  std::error_code error;
  std::filesystem::copy_file(Util::ToHostPathUtf8(paths.recording), Util::ToHostPathUtf8(copy),
                             std::filesystem::copy_options::none, error);
  if (!error) return;
  auto& errors = COLLECT_ERROR::CollectError::Instance();
  errors.PushBack(COLLECT_ERROR::e_CANNOT_COPY_AUDIO_FILE_TO_SD_CARD);
  errors.ShowAndClear();
}

}  // namespace Commands
