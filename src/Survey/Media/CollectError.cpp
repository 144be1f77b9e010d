/*
 * Gathers the status codes of recording problems and turns them into one translated message for
 * the user. A fixed table gives a code its log name and its English text. Producers add codes
 * through PushBack; ShowAndClear later builds the text, hands it to the message sink and empties
 * the list. One mutex guards both the list and the sink pointer. Once InstallAsCoreCollector has
 * run, problems reported by the core arrive in the same list.
 */
#include "Survey/Media/CollectError.h"

#include <algorithm>
#include <string>

#include "Core/Media/MediaErrors.h"
#include "Localization/Translate.h"
#include "Utils/Logging/Log.h"

namespace COLLECT_ERROR {

namespace {

// A null text means there is nothing specific to show; for a code other than e_OK,
// BuildErrorMessage then prints the number instead.
struct Entry {
  const char* name;
  const char* text;
};

// Indexed by code; 25 and 26 have no text of their own and are shown as unknown errors.
const Entry kTable[] = {
    {"e_OK", nullptr},
    {"e_NO_FREE_GNSS_MEMORY", "No free space on Internal GNSS memory\n"},
    {"e_CANNT_CREATE_FILE_ON_GNSS", "Can't create file on Internal GNSS memory\n"},
    {"e_LIMIT_NUMBER_FILES_ON_GNSS", "Exceeded the limit number of files on Internal GNSS memory\n"},
    {"e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_AUDIO", "No free space on Internal Memory for audio\n"},
    {"e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO_BOTTOM_CAMERA", "No free space on Internal Memory for bottom camera photo\n"},
    {"e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO_FRONT_CAMERA", "No free space on Internal Memory for front camera photo\n"},
    {"e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO", "No free space on SD Card for audio\n"},
    {"e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO_BOTTOM_CAMERA", "No free space on SD Card for bottom camera photo\n"},
    {"e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO_FRONT_CAMERA", "No free space on SD Card for front camera photo\n"},
    {"e_NO_FREE_STORAGE_CARD_MEMORY_FOR_GNSS_DATA", "No free space on SD Card for GNSS data\n"},
    {"e_NO_CANNOT_CREATE_FILE_ON_STORAGE_CARD_MEMORY_FOR_GNSS_DATA", "Can't create file on SD card"},
    {"e_CANNOT_TAKE_PHOTO_FRONT_CAMERA", "Can't take photo from front camera\n"},
    {"e_CANNOT_TAKE_PHOTO_BOTTOM_CAMERA", "Can't take photo from bottom camera\n"},
    {"e_CANNOT_COPY_AUDIO_FILE_TO_SD_CARD", "Can't copy audio file to SD Card\n"},
    {"e_CANNOT_COPY_PHOTO_FILE_TO_SD_CARD", "Can't copy photo file to SD Card\n"},
    {"e_CANNOT_REGISTER_AUDIO_FILES_SD_CARD", "Can't register in database audio file on SD CARD\n"},
    {"e_CANNOT_REGISTER_PHOTO_FILES_SD_CARD", "Can't register in database photo file on SD Card\n"},
    {"e_CANNOT_REGISTER_PHOTO_FILES_MOUNTED_VOLUME", "Can't register in database photo file on Internal Memory\n"},
    {"e_NO_INTERNAL_MEMORY", "Internal Memory not found\n"},
    {"e_NO_SD_CARD", "SD Card not found\n"},
    {"e_NO_FREE_STORAGE_CARD_MEMORY_FOR_SCREENSHOT", "No free space on SD Card for screenshot\n"},
    {"e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_SCREENSHOT", "No free space on Internal Memory for screenshot\n"},
    {"e_CANNOT_SAVE_PHOTO_SD", "Can't save photo to SD card"},
    {"e_CANNOT_SAVE_PHOTO_MV", "Can't save photo to internal memory"},
    {"e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO", nullptr},
    {"e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO", nullptr},
    {"e_CANNOT_DELETE_FAVORITES", "Can't delete favorites"},
    {"e_QUEUE_OVERFLOW", "Can't save photo due to queue overflow"},
};
// The count follows the table: 29 rows accept the codes 0 to 28. A row's position is its code, so
// a row put in the middle would shift the texts of the codes after it.
constexpr int kTableSize = static_cast<int>(sizeof kTable / sizeof kTable[0]);

void LogLine(const char* text) { Util::Log(text, true, Util::LogDataRecording); }

// Widens char by char, which is right for plain ASCII texts like those above. The pointer must not
// be null.
std::wstring Widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

}  // namespace

// The range is tested before the table is indexed, so a negative or too large code gives null.
const char* StatusName(int code) { return code >= 0 && code < kTableSize ? kTable[code].name : nullptr; }
const char* StatusText(int code) { return code >= 0 && code < kTableSize ? kTable[code].text : nullptr; }

CollectError::CollectError(Translator translator) : translator_(std::move(translator)) {}

CollectError& CollectError::Instance() {
  // A function-local static is built once, even when several threads ask for it at the same
  // moment.
  static CollectError collector(
      [](const std::wstring& text, const std::wstring& context) { return Localization::TranslateToWString(text, context); });
  return collector;
}

void CollectError::PushBack(int code) {
  LogLine("CollectError::PushBack");
  std::lock_guard<std::mutex> guard(lock_);
  if (code == e_OK) return;
  LogLine("if (_val != e_OK)");
  // Pushing 20, 10 and 20 again leaves 20, 10: a repeated problem neither adds a line nor moves
  // its first one.
  if (std::find(codes_.begin(), codes_.end(), code) != codes_.end()) return;
  LogLine("if (it == m_vector.end())");
  codes_.push_back(code);
}

void CollectError::Clear() {
  LogLine("CollectError::Clear()");
  std::lock_guard<std::mutex> guard(lock_);
  codes_.clear();
}

// BuildErrorMessage calls this with lock_ held, so the translator must not call back into the
// collector: the same thread cannot lock a std::mutex twice.
std::wstring CollectError::Translated(const char* text) const {
  const std::wstring wide = Widen(text);
  return translator_ ? translator_(wide, kContext) : wide;
}

std::wstring CollectError::BuildErrorMessage() const {
  LogLine("CollectError::BuildErrorMessage()");
  std::lock_guard<std::mutex> guard(lock_);
  std::wstring message;
  for (const int code : codes_) {
    const char* text = StatusText(code);
    // Tested before the text, because e_OK has a null text and would otherwise be reported as an
    // unknown error.
    if (code == e_OK) {
      LogLine("e_OK");
    } else if (text != nullptr) {
      LogLine(StatusName(code));
      message += Translated(text);
    } else {
      Util::Log("Unknown error=", false, Util::LogDataRecording);
      Util::Log(code, true, Util::LogDataRecording);
      // Code 25, for example, gives "Unknown error: 25"; the number is added after translation, so
      // one translated text serves all codes.
      message += Translated("Unknown error: ") + std::to_wstring(code);
    }
    message += L"\n";
  }
  Util::Log(message, true, Util::LogDataRecording);
  return message;
}

void CollectError::ShowAndClear() {
  bool any = false;
  IMessageSink* sink = nullptr;
  {
    // The lock covers just this look at the state. BuildErrorMessage and Clear lock for themselves
    // and would deadlock if it were still held.
    std::lock_guard<std::mutex> guard(lock_);
    any = !codes_.empty();
    sink = sink_;
  }
  if (any) {
    const std::wstring text = BuildErrorMessage();
    // The sink is called without the lock, so an open message box does not block producers.
    if (!text.empty() && sink != nullptr) sink->ShowMessage(text);
  }
  Clear();
}

// The pointer is borrowed: the sink must stay alive until another one or null is set.
void CollectError::SetMessageSink(IMessageSink* sink) {
  std::lock_guard<std::mutex> guard(lock_);
  sink_ = sink;
}

// Returns a copy, which the caller can walk without holding the lock.
std::vector<int> CollectError::Codes() const {
  std::lock_guard<std::mutex> guard(lock_);
  return codes_;
}

// The lambda holds a bare this, so the collector must live for as long as the core can report
// through it.
void CollectError::InstallAsCoreCollector() {
  Core::SetErrorCollector([this](int code) { PushBack(code); });
}

}  // namespace COLLECT_ERROR
