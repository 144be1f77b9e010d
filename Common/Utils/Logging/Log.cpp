#include "Utils/Logging/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "Utils/Text/TextConversion.h"

// Minimal logger: records of categories enabled through YQ_LOG_STDERR go to standard error.
// The full logger (categories, outputs, trace file, thread statistics) replaces this file.
namespace Util {
namespace {

bool StderrWanted() {
  static const bool wanted = std::getenv("YQ_LOG_STDERR") != nullptr;
  return wanted;
}

}  // namespace

bool IsLoggingEnabled() { return true; }

void WriteLog(const std::string& record, int /*category*/) {
  if (!StderrWanted()) return;
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  std::fwrite(record.data(), 1, record.size(), stderr);
}

void Log(const char* text, bool newline, int category) {
  std::string record = text ? text : "";
  if (newline) record += '\n';
  WriteLog(record, category);
}
void Log(const std::string& text, bool newline, int category) { Log(text.c_str(), newline, category); }
void Log(const wchar_t* text, bool newline, int category) {
  Log(WideToUtf8(text ? std::wstring(text) : std::wstring()), newline, category);
}
void Log(const std::wstring& text, bool newline, int category) { Log(WideToUtf8(text), newline, category); }
void Log(int value, bool newline, int category) { Log(std::to_string(value), newline, category); }

void LogEndLine(std::ostringstream& stream, bool newline) {
  if (newline) stream << '\n';
}
void LogFlush(std::ostringstream& stream, int category) {
  const std::string text = stream.str();
  WriteLog(text.substr(0, text.find('\0')), category);
}

}  // namespace Util
