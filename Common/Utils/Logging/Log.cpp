/*
 * Turns text, wide text, numbers and raw bytes into records and hands them to the Logger
 * singleton. The Log overloads funnel into the const char* one, which adds the line end and calls
 * WriteLog; LogFlush goes to WriteLog directly, so its caller has to test IsLoggingEnabled. The
 * elapsed-time prefix rests on two time bases shared by the threads, which WriteLogTimePrefix and
 * ResetLogStopwatch use under one lock.
 */
#include "Utils/Logging/Log.h"

#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

#include <cmath>
#include <mutex>

namespace Util {
namespace {

// Indexed by the LogCategory value, so the order here must follow that enum: 23 gives
// "Automation", while 24 is past the end and makes GetLogCategoryName return "Unknown".
constexpr const char* kCategoryNames[] = {
    "Default",        "DataRecording",
    "Port",           "MemoryLeak",
    "SoundIn",        "GnssReceiver",
    "MainController", "ScreenManager",
    "ActionScreen",   "StatusBar",
    "SurveyManager",  "SurveyObject",
    "MapsDatabase",   "CPU loading",
    "CPU usage test", "Input event",
    "AutoTest",       "HeapInfo",
    "MapScreen",      "UhfOutStream",
    "User Activity",  "User Click Activity",
    "Temperatures",   "Automation",
};

// The two time bases of the elapsed-time prefix, shared by every thread; 0 means not yet set.
struct LogTimeBases {
  std::mutex lock;
  double previous = 0.0;
  double reset = 0.0;
};

// Allocated once and never deleted, so a line logged while static objects are being destroyed at
// exit still finds a live lock.
LogTimeBases& TimeBases() {
  static auto* bases = new LogTimeBases;
  return *bases;
}

// Adding one half before the floor rounds to the nearest millisecond: 1.2346 becomes 1234.6, then
// 1235.1, then 1235, and so 1.235.
double RoundToMilliseconds(double seconds) { return std::floor(seconds * 1000.0 + 0.5) * 0.001; }

}  // namespace

const char* GetLogCategoryName(int category) {
  constexpr int count = static_cast<int>(sizeof kCategoryNames / sizeof kCategoryNames[0]);
  return category >= 0 && category < count ? kCategoryNames[category] : "Unknown";
}

bool IsLoggingEnabled() { return Logger::Instance().IsEnabled(); }

void WriteLog(const std::string& record, int category) { Logger::Instance().Write(record, category); }

void Log(const char* text, bool newline, int category) {
  if (!IsLoggingEnabled()) return;
  std::string record = text ? text : "";
  if (newline) record += '\n';
  WriteLog(record, category);
}

void Log(const std::string& text, bool newline, int category) { Log(text.c_str(), newline, category); }

void Log(const wchar_t* text, bool newline, int category) {
  // Tested here as well as in the narrow overload, so that the conversion costs nothing while
  // logging is off.
  if (!IsLoggingEnabled()) return;
  Log(WideToUtf8(text ? std::wstring(text) : std::wstring()), newline, category);
}

void Log(const std::wstring& text, bool newline, int category) {
  if (!IsLoggingEnabled()) return;
  Log(WideToUtf8(text), newline, category);
}

void Log(int value, bool newline, int category) {
  if (!IsLoggingEnabled()) return;
  Log(std::to_string(value), newline, category);
}

void LogEndLine(std::ostringstream& stream, bool newline) {
  if (newline) stream << '\n';
}

// Cuts the record at its first NUL, as the const char* route of Log does; without one, find gives
// npos and substr keeps the whole text.
void LogFlush(std::ostringstream& stream, int category) {
  const std::string text = stream.str();
  WriteLog(text.substr(0, text.find('\0')), category);
}

double GetLogSeconds() { return static_cast<double>(GetPerformanceTimeMs()) * 0.001; }

double GetLogSecondsSince(double start) { return RoundToMilliseconds(GetLogSeconds() - start); }

void WriteLogTimePrefix(std::ostream& stream) {
  const double now = GetLogSeconds();
  double step = 0.0;
  double total = 0.0;
  {
    LogTimeBases& bases = TimeBases();
    std::lock_guard<std::mutex> guard(bases.lock);
    if (bases.previous == 0.0) bases.previous = now;
    if (bases.reset == 0.0) bases.reset = now;
    // The step has to be taken before previous moves on to now. With reset at 10.0, previous at
    // 12.0 and now at 12.5 the prefix reads "[ 0.5 / 2.5 sec] : "; when neither base was set
    // before, both numbers are 0.
    step = RoundToMilliseconds(now - bases.previous);
    bases.previous = now;
    total = RoundToMilliseconds(now - bases.reset);
  }
  stream << "[ " << step << " / " << total << " sec] : ";
}

void LogWithTime(std::string text, int category) {
  if (!IsLoggingEnabled()) return;
  std::ostringstream prefix;
  WriteLogTimePrefix(prefix);
  Log(prefix.str(), false, category);
  Log(text, true, category);
}

void ResetLogStopwatch(int category) {
  if (!IsLoggingEnabled()) return;
  const double now = GetLogSeconds();
  {
    LogTimeBases& bases = TimeBases();
    std::lock_guard<std::mutex> guard(bases.lock);
    bases.previous = now;
    bases.reset = now;
  }
  Log("\n", false, category);
  Log("[ Stopwatch was reseted ]", true, category);
}

void LogBytes(const char* data, int length, int category) {
  if (!IsLoggingEnabled()) return;
  Log(MakePrintable(data, length), false, category);
}

std::string MakePrintable(const char* data, int length) {
  if (!data || length <= 0) return std::string();
  std::string text(data, static_cast<std::size_t>(length));
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Line ends and tabs are replaced too, and a multi-byte UTF-8 character gives one dot per
    // byte: 'A', 0x0A, 0xC3, 0xA9 becomes "A...".
    if (byte < 0x20 || byte >= 0x80) c = '.';
  }
  return text;
}

}  // namespace Util
