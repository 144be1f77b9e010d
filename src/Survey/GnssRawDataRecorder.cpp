/*
 * Starts and stops raw data recording to the receiver's internal memory and to the storage card,
 * and writes event marks that describe the current point. StartRecording builds the marks once,
 * tries both targets independently, reports a code for each and queues the resulting file names as
 * pending resources. StopRecording uses the remembered names to end the recordings and then
 * forgets them. Settings are read anew at each step, and stake-out types are skipped at both start
 * and stop.
 */
#include "Survey/GnssRawDataRecorder.h"

#include <sys/statvfs.h>

#include <cmath>
#include <cstdio>

#include "MapDatabase/Stores/ResourceRoot.h"
#include "Survey/ISurveyAction.h"
#include "Survey/PointNames.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/ProgramLog.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/WallClock.h"

namespace COLLECT_ERROR {

const char* RecordingStatusText(int code) {
  switch (code) {
    case e_NO_FREE_GNSS_MEMORY: return "No free space on Internal GNSS memory\n";
    case e_CANNT_CREATE_FILE_ON_GNSS: return "Can't create file on Internal GNSS memory\n";
    case e_LIMIT_NUMBER_FILES_ON_GNSS: return "Exceeded the limit number of files on Internal GNSS memory\n";
    case e_NO_FREE_STORAGE_CARD_MEMORY_FOR_GNSS_DATA: return "No free space on SD Card for GNSS data\n";
    case e_NO_CANNOT_CREATE_FILE_ON_STORAGE_CARD_MEMORY_FOR_GNSS_DATA: return "Can't create file on SD card";
    case e_NO_SD_CARD: return "SD Card not found\n";
    // Any other code, e_OK among them, gives an empty text.
    default: return "";
  }
}

}  // namespace COLLECT_ERROR

namespace SURVEY {
namespace {

constexpr const char* kInternalFormat = "Stng/Gnss/RecordData/InternalMemoryFormat";
constexpr const char* kInternalPeriod = "Stng/Gnss/RecordData/InternalMemoryPeriod";
constexpr const char* kInternalRotation = "Stng/Gnss/RecordData/AFRM/InternalMemoryRotationPeriod";
constexpr const char* kCardFormat = "Stng/Gnss/RecordData/SDCardFormat";
constexpr const char* kCardPeriod = "Stng/Gnss/RecordData/SDCardPeriod";
constexpr const char* kCardRotation = "Stng/Gnss/RecordData/AFRM/SDCardRotationPeriod";
constexpr int kResourceRawData = 8;
constexpr int kPlaceReceiver = 1;
constexpr int kPlaceFileSystem = 3;

void Log(const std::string& text) { Util::Log(text, true, Util::LogDataRecording); }
// The recorder's lines in the program log are of its level.
constexpr int kProgramLogLevel = 2;

bool IsStakeOutType(int type) { return type == 7 || type == 8; }

bool FormatIsNone(const char* key) { return SettingText(key) == L"None"; }

std::int64_t StatvfsFreeBytes(const std::string& folder) {
  struct statvfs info {};
  // A failed query gives -1, which differs from the 0 of a full card.
  if (::statvfs(folder.c_str(), &info) != 0) return -1;
  // Both factors are widened before the product: 2,000,000 blocks of 4096 bytes are 8,192,000,000
  // bytes, more than 32 bits hold. f_bavail counts the blocks open to ordinary processes.
  return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

SYSTEMTIME LocalNow() {
  SYSTEMTIME now{};
  Util::GetLocalTime(now);
  return now;
}

}  // namespace

std::wstring SanitizeFileName(const std::wstring& name) {
  static const std::wstring kReplaced = L"\"&()*,/:<>?@\\{|}";
  std::wstring out = name;
  // No separator is left, and every caller appends "_" and more, so dots stay as they are: the
  // name is always one file inside its folder.
  for (wchar_t& c : out)
    if (c <= 32 || kReplaced.find(c) != std::wstring::npos) c = L'_';
  if (out.size() > 40) out.resize(39);
  return out;
}

std::string SanitizeEventField(const std::wstring& value) {
  std::wstring out = value;
  for (wchar_t& c : out)
    if (c < 32 || c == 127 || c == L'"' || c == L';') c = L'_';
  return Util::WideToUtf8(out);
}

// The fields _SIT=P1 and _ANH=1.5 give event,"_SIT=P1";event,"_ANH=1.5" and a line feed. An empty
// list gives the line feed alone.
std::string MakeEventMarkLine(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += ";";
    line += "event,\"" + field + "\"";
  }
  return line + "\n";
}

GnssRawDataRecorder::GnssRawDataRecorder(IDataRecorder* recorder, FreeSpaceFunction freeSpace,
                                         LocalTimeFunction localTime)
    : recorder_(recorder),
      freeSpace_(freeSpace ? std::move(freeSpace) : FreeSpaceFunction(StatvfsFreeBytes)),
      localTime_(localTime ? std::move(localTime) : LocalTimeFunction(LocalNow)) {}

IDataRecorder* GnssRawDataRecorder::Recorder() const {
  // The environment is asked on every call, so its recorder may be set after this object is made.
  // The result can be null, and callers check it.
  return recorder_ != nullptr ? recorder_ : GetSurveyEnvironment().dataRecorder;
}

std::wstring GnssRawDataRecorder::RawDataFolder() {
  return MapsDb::GetRawDataRecordingFolder();
}

void GnssRawDataRecorder::BuildEventMarks(std::vector<std::string>& fields, int mode) {
  fields.clear();
  ISurveyAction* action = GetSurveyAction();
  // Without an action the marks carry the nil id.
  const GUID id = action != nullptr ? action->GetObjectId() : GUID{};
  const double antennaHeight = GetAntennaHeight();
  std::string height = Util::ToString(antennaHeight);
  if (SettingText("Stng/Antenna/Orientation") == L"Slant") height += "s";
  // Mode 1 is written as static, every other value as dynamic.
  fields.push_back(mode == 1 ? "_DYM=STATIC" : "_DYM=DYNAMIC");
  fields.push_back("_SIT=" + SanitizeEventField(GetCurrentPointName()));
  fields.push_back("_GUI=" + Util::WideToUtf8(Util::GuidToBracedWString(id)));
  fields.push_back("_ANH=" + height);
  fields.push_back("_ANT=" + SanitizeEventField(Util::Utf8ToWide(GetAntennaName())));
  fields.push_back("_DSC=" + SanitizeEventField(GetCurrentComment()));
  fields.push_back("_FEA=" + SanitizeEventField(SettingText("Stng/Common/Survey/Type")));
}

void GnssRawDataRecorder::PublishResult(int code) { EventSink().SurveyError(code); }

std::wstring GnssRawDataRecorder::TimedName(const std::wstring& base, const wchar_t* extension) {
  const SYSTEMTIME now = localTime_();
  wchar_t stamp[16];
  // The remainders keep each part to two digits, so the stamp takes seven characters and a
  // terminator and fits the buffer. 09:05:07 gives "_090507".
  std::swprintf(stamp, 16, L"_%02u%02u%02u", static_cast<unsigned>(now.wHour) % 100u,
                static_cast<unsigned>(now.wMinute) % 100u, static_cast<unsigned>(now.wSecond) % 100u);
  return base + stamp + extension;
}

void GnssRawDataRecorder::StartRecording() {
  if (IsStakeOutType(GetCurrentSurveyActionType())) return;
  ISurveyAction* action = GetSurveyAction();
  std::vector<std::string> fields;
  // Both targets get the same fields, built once before either starts.
  BuildEventMarks(fields, action != nullptr ? action->GetMode() : 0);
  const int internal = StartRecording2InternalMemory(fields);
  // The code is published on success too, so a SurveyError handler must expect e_OK.
  PublishResult(internal);
  // A name left from before must not be queued below as if this start had made the file.
  if (internal != COLLECT_ERROR::e_OK) internalName_.clear();
  const int card = StartRecording2SDMemory(fields);
  PublishResult(card);
  // The card name is set before the recorder is asked to start, so a refused start leaves a name
  // that has to go.
  if (card != COLLECT_ERROR::e_OK) m_FileName_SD.clear();
  active_ = internal == COLLECT_ERROR::e_OK || card == COLLECT_ERROR::e_OK;
  QueueRecordedFiles();
  Util::ProgramLogPrintf(kProgramLogLevel, "GnssRawDataRecorder::StartRecording() returns %d", active_ ? 1 : 0);
}

int GnssRawDataRecorder::StartRecording2InternalMemory(const std::vector<std::string>& fields) {
  // A target that is switched off is no error: it returns e_OK and leaves the name as it was.
  if (FormatIsNone(kInternalFormat)) return COLLECT_ERROR::e_OK;
  const double period = SettingDouble(kInternalPeriod);
  // Written as a negated comparison so that a NaN period is turned away as well.
  if (!(period >= 0.01)) return COLLECT_ERROR::e_OK;
  long long size = 0, free = 0;
  // No recorder and a failed memory query give the same code as full memory.
  if (Recorder() == nullptr || !Recorder()->GetMemoryInfo(size, free) || free <= kMinimumReceiverFree)
    return COLLECT_ERROR::e_NO_FREE_GNSS_MEMORY;
  const int rotation = SettingInt(kInternalRotation);
  const std::wstring base = SanitizeFileName(GetCurrentPointName());
  // With the point P1 at 09:05:07, rotation 0 gives "P1_090507", while rotation 1 or more starts
  // the recorder with the bare prefix "P1_".
  std::wstring name = rotation < 1 ? TimedName(base, L"") : base + L"_";
  // The file count is looked at only after a failed start, to choose between the two error codes.
  if (!Recorder()->StartDataRecording(IDataRecorder::kInternalMemory, name, period, rotation, fields))
    return Recorder()->GetFileCount() >= Recorder()->GetMaxFiles() ? COLLECT_ERROR::e_LIMIT_NUMBER_FILES_ON_GNSS
                                                                 : COLLECT_ERROR::e_CANNT_CREATE_FILE_ON_GNSS;
  // The star is added after the start, so "P1_*" is what StopRecording passes on and what is
  // queued as the resource.
  if (rotation >= 1) name += L"*";
  internalName_ = name;
  return COLLECT_ERROR::e_OK;
}

bool GnssRawDataRecorder::HasSDCardFreeSpace() {
  // Only the BWX format has its space checked; other formats pass without a look at the card.
  if (SettingText(kCardFormat) != L"BWX") return true;
  Log("GnssRawDataRecorder::HasSDCardFreeSpace()");
  IDeviceFacade* device = GetSurveyEnvironment().device;
  const bool present = device != nullptr && device->IsStorageAvailable();
  // A missing card counts as 0 bytes free, and the folder is not queried.
  const std::int64_t free = present ? freeSpace_(Util::WideToUtf8(Util::GetFolderRoot(Util::FolderRoot::StorageCard))) : 0;
  if (free <= kMinimumCardFree) {
    Log("No free space on SD Card");
    return false;
  }
  Log("SD Card present and has enough free space");
  return true;
}

int GnssRawDataRecorder::StartRecording2SDMemory(const std::vector<std::string>& fields) {
  if (FormatIsNone(kCardFormat)) return COLLECT_ERROR::e_OK;
  const double period = SettingDouble(kCardPeriod);
  if (!(period >= 0.01)) return COLLECT_ERROR::e_OK;
  IDeviceFacade* device = GetSurveyEnvironment().device;
  // Presence is tested before space so that a missing card gets its own code instead of the one
  // for a full card.
  if (device == nullptr || !device->IsStorageAvailable()) {
    Log("NO SD Card");
    return COLLECT_ERROR::e_NO_SD_CARD;
  }
  Log("SD Card OK");
  if (!HasSDCardFreeSpace()) return COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_GNSS_DATA;
  const std::wstring folder = RawDataFolder();
  // Either slash at the end of the folder counts, so the path does not get a second separator.
  const bool separated = !folder.empty() && (folder.back() == L'/' || folder.back() == L'\\');
  // Unlike the internal name, this one carries the time whatever the rotation is.
  m_FileName_SD = folder + (separated ? L"" : L"/") + TimedName(SanitizeFileName(GetCurrentPointName()), L".bwx");
  Util::ProgramLogPrintf(kProgramLogLevel, "GnssRawDataRecorder::StartRecording2SDMemory: m_FileName_SD=%s",
                         Util::WideToUtf8(folder).c_str());
  Util::ProgramLogPrintf(kProgramLogLevel, "GnssRawDataRecorder::StartRecording2SDMemory: m_FileName_SD=%s",
                         Util::WideToUtf8(m_FileName_SD).c_str());
  Util::ProgramLogPrintf(kProgramLogLevel, "GnssRawDataRecorder::StartRecording2SDMemory: period_sd=%d",
                         static_cast<int>(period));
  const int rotation = SettingInt(kCardRotation);
  if (Recorder() == nullptr ||
      !Recorder()->StartDataRecording(IDataRecorder::kStorageCard, m_FileName_SD, period, rotation, fields)) {
    Util::ProgramLogPrintf(kProgramLogLevel,
                           "GnssRawDataRecorder::StartRecording2SDMemory: StartDataRecording returns false");
    return COLLECT_ERROR::e_NO_CANNOT_CREATE_FILE_ON_STORAGE_CARD_MEMORY_FOR_GNSS_DATA;
  }
  return COLLECT_ERROR::e_OK;
}

void GnssRawDataRecorder::StopRecording() {
  // The type is read again here, so it must be the same as at the start for the two calls to pair
  // up.
  if (IsStakeOutType(GetCurrentSurveyActionType())) return;
  Log("void GnssRawDataRecorder::StopRecording()");
  if (IDataRecorder* recorder = Recorder()) {
    // The stop is sent for each target whose format is not None, even if its start failed; the
    // name is then empty.
    if (!FormatIsNone(kInternalFormat)) recorder->StopDataRecording(IDataRecorder::kInternalMemory, internalName_);
    if (!FormatIsNone(kCardFormat)) recorder->StopDataRecording(IDataRecorder::kStorageCard, m_FileName_SD);
  }
  internalName_.clear();
  m_FileName_SD.clear();
}

void GnssRawDataRecorder::WriteEventMarks(int mode) {
  if (!active_ || Recorder() == nullptr) return;
  std::vector<std::string> fields;
  // The marks take the caller's mode, whereas StartRecording takes the action's own.
  BuildEventMarks(fields, mode);
  Recorder()->SendRawCommand(MakeEventMarkLine(fields));
}

void GnssRawDataRecorder::QueueRecordedFiles() {
  // An empty name means there is no file to attach for that target. A rotating internal recording
  // is queued once, under its star pattern.
  if (!internalName_.empty()) QueuePendingResource(internalName_, kResourceRawData, kPlaceReceiver);
  if (!m_FileName_SD.empty()) QueuePendingResource(m_FileName_SD, kResourceRawData, kPlaceFileSystem);
}

}  // namespace SURVEY
