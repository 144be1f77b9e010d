#pragma once
// The update-now model's trace lines: "[<method> at <source file>:<line>]", optionally followed
// in the same record by a marker. Nothing is composed while logging is off.

#include <string>

namespace UpdateNowLog {

std::wstring Location(const char* method, const char* file, int line);
// Logs the location followed by `suffix` as one record in category 0.
void Trace(const char* method, const char* file, int line, const std::wstring& suffix = std::wstring());
// The same record, narrow (the error texts of the download arrive as UTF-8).
void TraceNarrow(const char* method, const char* file, int line, const std::string& suffix);

}  // namespace UpdateNowLog

#define YQ_UPDATE_NOW_TRACE(method, ...) \
  UpdateNowLog::Trace("CKP4UpdateNowScreenModel::" method, __FILE__, __LINE__, ##__VA_ARGS__)
#define YQ_UPDATE_NOW_TRACE_NARROW(method, suffix) \
  UpdateNowLog::TraceNarrow("CKP4UpdateNowScreenModel::" method, __FILE__, __LINE__, suffix)
