/*
 * Records a voice note for the surveyed point and, when both storage places are selected, copies
 * it to the card after the recording ends. StartRecordingVoice picks the place and starts the
 * input, CheckForStopRecordingVoice tests the card ahead of the copy, and StopRecordingVoice ends
 * the recording and starts the copy. The calls share no stored path: period, places and file name
 * are read again from the media ports each time, so they must stay the same from start to stop for
 * the copy to find its source. Outcomes are status codes, sent as survey error events.
 */
#include "Survey/Media/VoiceRecorder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Media/MediaFolders.h"
#include "Sound/SoundIn.h"
#include "Sound/WQAudio.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Survey/Media/SurveyEvents.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"

namespace Media {

namespace {
const MediaPorts& Ports() { return GetMediaPorts(); }
IVoiceInput* Input() { return Ports().voiceInput; }
void LogLine(const char* text) { Util::Log(text, true, Util::LogDataRecording); }
void LogPart(const char* text) { Util::Log(text, false, Util::LogDataRecording); }
void LogLine(const std::wstring& text) { Util::Log(text, true, Util::LogDataRecording); }
}  // namespace

bool SoundInVoiceInput::Start(const std::wstring& path, int maxDurationMs) {
  return WQAudio::StartRecordAudioAS(&input_, std::filesystem::path(Util::ToHostPathUtf8(path)).wstring(),
                                     maxDurationMs);
}

void SoundInVoiceInput::Stop() { input_.Stop(); }

void SoundInVoiceInput::WaitIdle() { input_.WaitIdle(); }

// Reads the leading decimal number of the setting's text; 0 means no voice recording, and start,
// check and stop all test for it. Thus "30", if within kMaxPeriodSeconds, gives 30, which Record
// passes on as 30000 ms, while an empty text, "abc" or "-5" gives 0.
int VoiceRecorder::PeriodSeconds() const {
  if (!Ports().settingText) return 0;
  const std::wstring text = Ports().settingText(kPeriodSetting);
  const long seconds = std::wcstol(text.c_str(), nullptr, 10);
  // A negative period, or one whose milliseconds do not fit the sound input's length, would be
  // refused by the input after the note was registered: it counts as no voice recording.
  return seconds > 0 && seconds <= kMaxPeriodSeconds ? static_cast<int>(seconds) : 0;
}

std::wstring VoiceRecorder::FileName() const {
  return PointNameForFile(Ports().pointName ? Ports().pointName() : std::wstring()) + L".wav";
}

void ReportRecordingStatus(int status) {
  if (CoreEventHub* hub = GetCoreEventHub())
    hub->Emit<SURVEY::Events::SurveyErrorEvent>(static_cast<COLLECT_ERROR::STATUS_RECORDING>(status));
}

void VoiceRecorder::Report(int status) const { ReportRecordingStatus(status); }

// An empty folder is no error: nothing is queued or recorded and the status is OK. Otherwise the
// file is queued as a resource before the input starts, which is why an unusable period has to be
// turned away earlier, in PeriodSeconds.
COLLECT_ERROR::STATUS_RECORDING VoiceRecorder::Record(const std::wstring& folder) {
  if (folder.empty()) return COLLECT_ERROR::e_OK;
  const std::wstring path = folder + L"/" + FileName();
  LogPart("   full_path=");
  LogLine(path);
  if (Ports().resources != nullptr) Ports().resources->QueueResourceFile(path, kVoiceObjectType, kResourceStorePlace);
  if (IVoiceInput* input = Input()) input->Start(path, PeriodSeconds() * 1000);
  return COLLECT_ERROR::e_OK;
}

COLLECT_ERROR::STATUS_RECORDING VoiceRecorder::StartRecordingVoice() {
  LogLine("GnssRawDataRecorder::StartRecordingVoice()");
  if (PeriodSeconds() == 0) return COLLECT_ERROR::e_OK;
  bool internal = false, card = false;
  if (Ports().storagePlace) Ports().storagePlace(kMediaSurveyPhotoAndVoice, internal, card);
  // Internal memory wins when both places are selected; the card then gets its copy at the stop.
  // Free space must exceed kMinimumFreeBytes, so 1048576 bytes are refused and 1048577 pass, and a
  // missing port counts as no space.
  if (internal) {
    if (!Ports().internalFreeSpace || Ports().internalFreeSpace() <= kMinimumFreeBytes) {
      return COLLECT_ERROR::e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_AUDIO;
    }
    return Record(Ports().mapFolder ? Ports().mapFolder(kMediaSurveyPhotoAndVoice) : std::wstring());
  }
  if (card) {
    if (!(Ports().cardPresent && Ports().cardPresent())) {
      LogLine("NO SD Card");
      return COLLECT_ERROR::e_NO_SD_CARD;
    }
    LogLine("SD Card OK");
    if (!Ports().cardFreeSpace || Ports().cardFreeSpace() <= kMinimumFreeBytes) {
      return COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO;
    }
    return Record(Ports().cardFolder ? Ports().cardFolder(kMediaSurveyPhotoAndVoice) : std::wstring());
  }
  return COLLECT_ERROR::e_OK;
}

// Tests the card without touching the recording, so trouble can be reported before the copy is
// due. It matters just for two selected places: with the card alone, StartRecordingVoice makes the
// presence and space tests itself.
COLLECT_ERROR::STATUS_RECORDING VoiceRecorder::CheckForStopRecordingVoice() {
  LogLine("GnssRawDataRecorder::CheckForStopRecordingVoice");
  bool internal = false, card = false;
  if (Ports().storagePlace) Ports().storagePlace(kMediaSurveyPhotoAndVoice, internal, card);
  if (PeriodSeconds() == 0 || !(internal && card)) return COLLECT_ERROR::e_OK;
  if (!(Ports().cardPresent && Ports().cardPresent())) {
    LogLine("NO SD Card");
    return COLLECT_ERROR::e_NO_SD_CARD;
  }
  const std::wstring folder = Ports().cardFolder ? Ports().cardFolder(kMediaSurveyPhotoAndVoice) : std::wstring();
  LogPart("second folder= ");
  LogLine(folder);
  if (folder.empty()) return COLLECT_ERROR::e_NO_SD_CARD;
  LogLine("if (full_path2.length())");
  if (!Ports().cardFreeSpace || Ports().cardFreeSpace() <= kMinimumFreeBytes) {
    return COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO;
  }
  LogLine("Free space on SD Card OK!!");
  return COLLECT_ERROR::e_OK;
}

void VoiceRecorder::StopRecordingVoice() {
  LogLine("VoiceRecorder::StopRecordingVoice()");
  if (PeriodSeconds() == 0) return;
  LogLine("GETDEVICE.GetAudio().GetMicrophone().Stop();");
  // The input is stopped before the places are looked at, so the recording is ended even when no
  // copy is due or the card is gone.
  if (IVoiceInput* input = Input()) input->Stop();
  const std::wstring name = FileName();
  bool internal = false, card = false;
  if (Ports().storagePlace) Ports().storagePlace(kMediaSurveyPhotoAndVoice, internal, card);
  if (!(internal && card)) return;
  if (!(Ports().cardPresent && Ports().cardPresent())) {
    LogLine("NO SD Card");
    Report(COLLECT_ERROR::e_NO_SD_CARD);
    return;
  }
  // This must spell the path just as Record did, folder, slash and FileName, or the copy has no
  // source.
  const std::wstring first = (Ports().mapFolder ? Ports().mapFolder(kMediaSurveyPhotoAndVoice) : std::wstring()) + L"/" + name;
  LogPart("first folder= ");
  LogLine(first);
  const std::wstring folder = Ports().cardFolder ? Ports().cardFolder(kMediaSurveyPhotoAndVoice) : std::wstring();
  LogPart("second folder= ");
  LogLine(folder);
  if (folder.empty()) {
    Report(COLLECT_ERROR::e_NO_SD_CARD);
    return;
  }
  LogLine("if (full_path2.length())");
  if (!Ports().cardFreeSpace || Ports().cardFreeSpace() <= kMinimumFreeBytes) {
    Report(COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO);
    return;
  }
  LogLine("Free space on SD Card OK!!");
  Report(CopyVoiceToStorageCard(first, folder + L"/" + name, name));
}

COLLECT_ERROR::STATUS_RECORDING VoiceRecorder::CopyVoiceToStorageCard(const std::wstring& first,
                                                                      const std::wstring& second,
                                                                      const std::wstring& name) {
  // The file is complete only once the input is idle; the stop before has ended its recording.
  if (IVoiceInput* input = Input()) input->WaitIdle();
  std::error_code error;
  // With copy_options::none an existing target is an error: a file of that name on the card is
  // kept and the copy is reported as failed.
  const bool copied = std::filesystem::copy_file(Util::ToHostPathUtf8(first), Util::ToHostPathUtf8(second),
                                                 std::filesystem::copy_options::none, error);
  if (!copied || error) {
    LogLine("Can't copy audio file to SD CARD");
    return COLLECT_ERROR::e_CANNOT_COPY_AUDIO_FILE_TO_SD_CARD;
  }
  LogPart("StopRecordingVoice()/copy audio files to full_path2=");
  LogLine(second);
  // Without a resource store the copy counts as unregistered, although the file stays on the card;
  // Record merely skips its queueing in that case.
  if (Ports().resources == nullptr ||
      !Ports().resources->AddResourceObject(name, kVoiceObjectType, second, kResourceStorePlace)) {
    LogLine("Can't register to database\ncopying audio file to SD CARD");
    return COLLECT_ERROR::e_CANNOT_REGISTER_AUDIO_FILES_SD_CARD;
  }
  return COLLECT_ERROR::e_OK;
}

// True means status OK, not that a recording runs: a period of 0 or no selected place gives true
// as well.
bool VoiceRecorder::StartVoiceAndReport() {
  const COLLECT_ERROR::STATUS_RECORDING status = StartRecordingVoice();
  Report(status);
  return status == COLLECT_ERROR::e_OK;
}

bool VoiceRecorder::CheckVoiceAndReport() {
  const COLLECT_ERROR::STATUS_RECORDING status = CheckForStopRecordingVoice();
  Report(status);
  return status == COLLECT_ERROR::e_OK;
}

}  // namespace Media
