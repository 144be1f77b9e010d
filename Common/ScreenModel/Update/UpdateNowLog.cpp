/*
 * Builds one narrow location text and hands it to the log either widened, with a wide suffix, or
 * as it is, so that narrow error texts need no conversion; the suffix follows the bracket
 * directly, as in "[M at f.cpp:12]==Ev==".
 */
#include "ScreenModel/Update/UpdateNowLog.h"

#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace UpdateNowLog {

namespace {

std::string NarrowLocation(const char* method, const char* file, int line) {
  return std::string("[") + method + " at " + file + ":" + std::to_string(line) + "]";
}

}  // namespace

std::wstring Location(const char* method, const char* file, int line) {
  return Util::Utf8ToWide(NarrowLocation(method, file, line));
}

void Trace(const char* method, const char* file, int line, const std::wstring& suffix) {
  if (!Util::IsLoggingEnabled()) return;
  Util::Log(Location(method, file, line) + suffix, true, Util::LogDefault);
}

void TraceNarrow(const char* method, const char* file, int line, const std::string& suffix) {
  if (!Util::IsLoggingEnabled()) return;
  Util::Log(NarrowLocation(method, file, line) + suffix, true, Util::LogDefault);
}

}  // namespace UpdateNowLog
