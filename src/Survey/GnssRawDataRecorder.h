#pragma once
// Records the receiver's raw data while a survey runs: into the receiver's internal memory, into
// a ".bwx" file under "<storage>/Raw Data" on the storage card, or both, with event marks that
// describe the survey (point name and id, antenna, description, feature type, static or
// dynamic). The recorded files are queued as resources of the next stored survey object. Start,
// stop and mode changes come from the survey manager on the GUI thread; the recorder takes no
// lock.
//
// Event-mark fields are user and imported text put into a receiver command line: quotes,
// semicolons and control characters in them are replaced, so no text can end the quoted item or
// start a command of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Survey/SurveyPorts.h"
#include "Utils/Time/SystemTime.h"

namespace COLLECT_ERROR {
enum STATUS_RECORDING : int {
  e_OK = 0,
  e_NO_FREE_GNSS_MEMORY = 1,
  e_CANNT_CREATE_FILE_ON_GNSS = 2,
  e_LIMIT_NUMBER_FILES_ON_GNSS = 3,
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_GNSS_DATA = 10,
  e_NO_CANNOT_CREATE_FILE_ON_STORAGE_CARD_MEMORY_FOR_GNSS_DATA = 11,
  e_NO_SD_CARD = 20,
};
// The text the error collector shows for a code; empty for e_OK and unknown codes.
const char* RecordingStatusText(int code);
}  // namespace COLLECT_ERROR

namespace SURVEY {

// The point name usable as a file name inside "Raw Data": control characters, space and
// "&()*,/:<>?@\{|} get "_"; a name over 40 characters is cut to 39. With no separator left, and
// "_" and more always appended by the callers, it names one file inside the folder.
std::wstring SanitizeFileName(const std::wstring& name);
// An event-mark value made safe for the receiver's command line (see above).
std::string SanitizeEventField(const std::wstring& value);
// The receiver command line of event marks: one `event,"<field>"` item per field, joined by ";",
// ending in "\n".
std::string MakeEventMarkLine(const std::vector<std::string>& fields);

class GnssRawDataRecorder : public IRawDataRecorder {
 public:
  // Free bytes of the storage card's volume (-1 unreadable); the local time for file names.
  using FreeSpaceFunction = std::function<std::int64_t(const std::string& hostFolder)>;
  using LocalTimeFunction = std::function<SYSTEMTIME()>;

  static constexpr long long kMinimumReceiverFree = 524289;
  static constexpr std::int64_t kMinimumCardFree = 1048576;

  // A null recorder: the environment's. Missing functions: statvfs and the local clock.
  explicit GnssRawDataRecorder(IDataRecorder* recorder, FreeSpaceFunction freeSpace = {},
                               LocalTimeFunction localTime = {});

  void StartRecording() override;
  void StopRecording() override;
  void WriteEventMarks(int mode) override;
  void QueueRecordedFiles() override;

  bool HasSDCardFreeSpace();
  int StartRecording2SDMemory(const std::vector<std::string>& fields);
  int StartRecording2InternalMemory(const std::vector<std::string>& fields);
  void BuildEventMarks(std::vector<std::string>& fields, int mode);
  // The folder raw files go to: the storage card root + "/Raw Data".
  static std::wstring RawDataFolder();

  const std::wstring& InternalFileName() const { return internalName_; }
  const std::wstring& CardFileName() const { return m_FileName_SD; }
  bool IsRecordingActive() const { return active_; }

 private:
  IDataRecorder* Recorder() const;
  void PublishResult(int code);
  std::wstring TimedName(const std::wstring& base, const wchar_t* extension);

  IDataRecorder* recorder_;
  FreeSpaceFunction freeSpace_;
  LocalTimeFunction localTime_;
  std::wstring internalName_;
  std::wstring m_FileName_SD;
  bool active_ = false;
};

}  // namespace SURVEY
