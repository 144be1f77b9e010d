#pragma once
// A small self-contained log-file writer: numbered, timed lines with a level, each also echoed to
// the debugger output. Lines of several threads never mix. The log keeps the bounds of the fixed
// buffers its readers were built for: a longer name is refused, a longer text or line is cut.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace Util {

class LogFile {
 public:
  // Open flags.
  static constexpr unsigned kGivenName = 0x01;
  static constexpr unsigned kFileWithoutName = 0x02;  // no name is built, so the open fails
  static constexpr unsigned kTimeOfDaySuffix = 0x04;  // the name followed by HHmmss local time
  static constexpr unsigned kDeleteIfEmpty = 0x08;    // at Close, when empty at open and no line written
  static constexpr unsigned kAppend = 0x10;           // else the file is created anew or emptied
  static constexpr unsigned kDebugOutputOnly = 0x40;  // without a file flag: no file at all

  // Line flags, prefixes in this order: counter, seconds, level, indent.
  static constexpr unsigned kSeconds = 0x02;  // "(%.3lf) - " since Open
  static constexpr unsigned kLevel = 0x04;    // "<%ld> - "
  static constexpr unsigned kCounter = 0x08;  // "%4ld - "
  static constexpr unsigned kIndent = 0x100;  // three blanks per level (one for level 0)

  // Result codes.
  static constexpr int kDone = 0;
  static constexpr int kOpenFailed = 1;
  static constexpr int kNotOpen = 2;
  static constexpr int kNotPaused = 3;
  static constexpr int kAlreadyOpen = 4;
  static constexpr int kNoOutput = 5;
  static constexpr int kNoOpenFlags = 6;

  enum State { Closed = 0, Opened = 1, Paused = 2 };

  // Bounds in bytes, line end included for a line: a name of 259 (with its time-of-day suffix),
  // a line of 1023, a formatted text of 1023.
  static constexpr std::size_t kLongestName = 259;
  static constexpr std::size_t kLongestLine = 1023;
  static constexpr std::size_t kLongestText = 1023;

  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  int Open(const std::string& name, unsigned openFlags, unsigned lineFlags, int maxLevel);
  int Open(unsigned openFlags, unsigned lineFlags, int maxLevel) {
    return Open(std::string(), openFlags, lineFlags, maxLevel);
  }
  // A line is written only when the log is open (not paused) and its level is not above the
  // maximum (a negative maximum writes nothing). Always 0.
  int Write(const char* text, int level);
  int Printf(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  int VPrintf(int level, const char* format, va_list arguments);
  int Close();
  int Pause();
  int Resume();

  void SetMaxLevel(int level);
  int GetMaxLevel() const;
  unsigned GetOpenFlags() const;
  int GetState() const;
  std::string GetFileName() const;

 private:
  int WriteLocked(const char* text, int level);
  std::string BuildName(const std::string& name) const;

  mutable std::mutex lock_;
  FILE* file_ = nullptr;
  unsigned lineFlags_ = 0;
  int maxLevel_ = 0;
  int state_ = Closed;
  unsigned openFlags_ = 0;
  long counter_ = 0;
  std::uint64_t start_ = 0;
  std::string fileName_;
  bool emptyAtOpen_ = false;
  bool fileOutput_ = false;
};

// printf into a string of whatever length the text needs.
std::string FormatText(const char* format, va_list arguments);

// The text cut to at most `longest` bytes, never inside a UTF-8 sequence.
std::string CutText(std::string text, std::size_t longest);

}  // namespace Util
