/*
 * Writes levelled lines to a file and echoes them to the debugger output. Open settles the flags,
 * the destination and the start time; Printf and VPrintf format and cut the text, then Write takes
 * the lock and WriteLocked filters by state and level, builds the prefixes and emits the line. The
 * state moves from Closed to Opened and between Opened and Paused, and the public methods that
 * touch it hold one non-recursive lock, so they must not call each other while holding it.
 */
#include "Utils/Logging/LogFile.h"

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"
#include "Utils/Time/WallClock.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Util {

std::string FormatText(const char* format, va_list arguments) {
  if (!format) return std::string();
  va_list measure;
  // The measuring call consumes the argument list it is given, so it works on a copy and leaves
  // the original for the second call. A length of zero or a negative one, which reports a
  // formatting error, gives an empty string.
  va_copy(measure, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return std::string();
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

std::string CutText(std::string text, std::size_t longest) {
  if (text.size() <= longest) return text;
  // The byte at end is the first one dropped. While it is a continuation byte the cut would split
  // a character, so end moves back to that character's lead byte: 0x61 0xC3 0xA9 cut to 2 bytes
  // leaves only 0x61.
  std::size_t end = longest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

namespace {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatText(format, arguments);
  va_end(arguments);
  return text;
}

std::string TimeOfDaySuffix() {
  SYSTEMTIME now{};
  GetLocalTime(now);
  return Format("%02u%02u%02u", now.wHour, now.wMinute, now.wSecond);
}

// Three blanks per level as "%*s" lays out " " (a negative width pads on the right, so a negative
// level indents as much as its positive twin). Wider than a whole line it is cut to one line's
// worth: three times a large level does not fit an int.
std::string Indent(int level) {
  constexpr long long kLongestIndent = 1023;
  // Level 2 and level -2 both give 6 blanks, level 0 gives 1, and level 1000 would give 3000 but
  // is held at 1023. The multiplication is done in long long so that no int level can overflow it.
  const long long width = std::min(std::llabs(3LL * level), kLongestIndent);
  return std::string(static_cast<std::size_t>(std::max(width, 1LL)), ' ');
}

}  // namespace

LogFile::~LogFile() { Close(); }

std::string LogFile::BuildName(const std::string& name) const {
  if (openFlags_ & kFileWithoutName) return std::string();
  if (openFlags_ & kTimeOfDaySuffix) return name + TimeOfDaySuffix();
  return name;
}

int LogFile::Open(const std::string& name, unsigned openFlags, unsigned lineFlags, int maxLevel) {
  std::lock_guard<std::mutex> guard(lock_);
  if (state_ != Closed) return kAlreadyOpen;
  // The settings are stored and the counter restarts before the open is known to succeed;
  // BuildName reads openFlags_ and so depends on this order. The state stays Closed on failure, so
  // Open may be called again.
  openFlags_ = openFlags;
  lineFlags_ = lineFlags;
  maxLevel_ = maxLevel;
  counter_ = 0;
  if (openFlags == 0) return kNoOpenFlags;
  fileOutput_ = (openFlags & (kGivenName | kFileWithoutName | kTimeOfDaySuffix)) != 0;
  start_ = GetTimeMs();
  if (!fileOutput_) {
    if (!(openFlags & kDebugOutputOnly)) return kNoOutput;
    state_ = Opened;
    return kDone;
  }
  const std::string fileName = BuildName(name);
  // The length is checked with the time-of-day suffix already added: six more bytes, so with that
  // suffix a given name may have at most 253.
  if (fileName.empty() || fileName.size() > kLongestName) return kOpenFailed;
  file_ = std::fopen(fileName.c_str(), (openFlags & kAppend) ? "a" : "w");
  if (!file_) return kOpenFailed;
  fileName_ = fileName;
  state_ = Opened;
  // The position right after opening for append is not the file's end on every platform, so it is
  // moved there before ftell tells whether the file already held anything.
  std::fseek(file_, 0, SEEK_END);
  emptyAtOpen_ = std::ftell(file_) == 0;
  return kDone;
}

int LogFile::Write(const char* text, int level) {
  std::lock_guard<std::mutex> guard(lock_);
  return WriteLocked(text, level);
}

int LogFile::WriteLocked(const char* text, int level) {
  if (state_ != Opened || maxLevel_ < 0 || level > maxLevel_) return 0;
  // Counted only after the filter, so lines dropped by level or pause leave no gap in the numbers,
  // and a count of 0 at Close means that no line was written.
  ++counter_;
  std::string line;
  if (lineFlags_ & kCounter) line += Format("%4ld - ", counter_);
  if (lineFlags_ & kSeconds) {
    const auto elapsed = static_cast<std::int32_t>(GetTimeMs() - start_);
    line += Format("(%.3lf) - ", elapsed * 0.001);
  }
  if (lineFlags_ & kLevel) line += Format("<%ld> - ", static_cast<long>(level));
  if (lineFlags_ & kIndent) line += Indent(level);
  line += text ? text : "";
  // The prefixes count towards the bound, and one byte is kept back for the line end: 1022 bytes
  // plus "\n" make 1023.
  line = CutText(std::move(line), kLongestLine - 1);
  line += "\n";
  if (fileOutput_ && file_) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
  }
  // The lock is still held here, so nothing that runs inside this call may use the same log again.
  OutputDebugText(Utf8ToWide(line));
  return 0;
}

int LogFile::Printf(int level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int result = VPrintf(level, format, arguments);
  va_end(arguments);
  return result;
}

int LogFile::VPrintf(int level, const char* format, va_list arguments) {
  const std::string text = CutText(FormatText(format, arguments), kLongestText);
  return Write(text.c_str(), level);
}

int LogFile::Close() {
  std::lock_guard<std::mutex> guard(lock_);
  // A paused log can be closed as well; only the Closed state is refused.
  if (!fileOutput_ || state_ == Closed || !file_) return kNotOpen;
  std::fclose(file_);
  file_ = nullptr;
  if (emptyAtOpen_ && counter_ == 0 && (openFlags_ & kDeleteIfEmpty)) std::remove(fileName_.c_str());
  state_ = Closed;
  return kDone;
}

int LogFile::Pause() {
  std::lock_guard<std::mutex> guard(lock_);
  if (state_ != Opened) return kNotOpen;
  state_ = Paused;
  return kDone;
}

int LogFile::Resume() {
  std::lock_guard<std::mutex> guard(lock_);
  if (state_ != Paused) return kNotPaused;
  state_ = Opened;
  return kDone;
}

void LogFile::SetMaxLevel(int level) {
  std::lock_guard<std::mutex> guard(lock_);
  maxLevel_ = level;
}

int LogFile::GetMaxLevel() const {
  std::lock_guard<std::mutex> guard(lock_);
  return maxLevel_;
}

unsigned LogFile::GetOpenFlags() const {
  std::lock_guard<std::mutex> guard(lock_);
  return openFlags_;
}

int LogFile::GetState() const {
  std::lock_guard<std::mutex> guard(lock_);
  return state_;
}

std::string LogFile::GetFileName() const {
  std::lock_guard<std::mutex> guard(lock_);
  return fileName_;
}

}  // namespace Util
