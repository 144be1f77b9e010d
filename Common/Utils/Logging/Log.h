#pragma once
// Logging front end: every subsystem writes its diagnostic records through these functions.
// A record is the caller's text only; the logger adds no time, category or thread tag. Callers
// that want timing write the elapsed-time prefix (WriteLogTimePrefix) in front of their text.
// Nothing here is composed while logging is off.

#include <ostream>
#include <sstream>
#include <string>

namespace Util {

// The program's 24 log categories; any other number is written only when enabled explicitly.
enum LogCategory : int {
  LogDefault = 0,
  LogDataRecording = 1,
  LogPort = 2,
  LogMemoryLeak = 3,
  LogSoundIn = 4,
  LogGnssReceiver = 5,
  LogMainController = 6,
  LogScreenManager = 7,
  LogActionScreen = 8,
  LogStatusBar = 9,
  LogSurveyManager = 10,
  LogSurveyObject = 11,
  LogMapsDatabase = 12,
  LogCpuLoading = 13,
  LogCpuUsageTest = 14,
  LogInputEvent = 15,
  LogAutoTest = 16,
  LogHeapInfo = 17,
  LogMapScreen = 18,
  LogUhfOutStream = 19,
  LogUserActivity = 20,
  LogUserClickActivity = 21,
  LogTemperatures = 22,
  LogAutomation = 23,
};

// The display name of a category, "Unknown" for a number that names none.
const char* GetLogCategoryName(int category);

bool IsLoggingEnabled();

void Log(const char* text, bool newline = true, int category = LogDefault);
void Log(const std::string& text, bool newline = true, int category = LogDefault);
void Log(const wchar_t* text, bool newline = true, int category = LogDefault);
void Log(const std::wstring& text, bool newline = true, int category = LogDefault);
void Log(int value, bool newline = true, int category = LogDefault);

// Stream form for records composed of several values: test IsLoggingEnabled first.
void LogEndLine(std::ostringstream& stream, bool newline);
void LogFlush(std::ostringstream& stream, int category);

// Passes a finished record on without the enabled test.
void WriteLog(const std::string& record, int category);

// "[ <seconds since the previous prefix> / <seconds since the stopwatch reset> sec] : ".
void WriteLogTimePrefix(std::ostream& stream);
// The time prefix without a line end, then the text with one.
void LogWithTime(std::string text, int category);
// Sets both time bases to now and logs "\n" and "[ Stopwatch was reseted ]\n".
void ResetLogStopwatch(int category);

// Logs MakePrintable(data, length) without a line end.
void LogBytes(const char* data, int length, int category);
// A copy in which every byte below 0x20 or from 0x80 on becomes '.'; empty for length <= 0.
std::string MakePrintable(const char* data, int length);

// The performance counter in seconds, and the seconds since `start` rounded to milliseconds.
double GetLogSeconds();
double GetLogSecondsSince(double start);

}  // namespace Util
