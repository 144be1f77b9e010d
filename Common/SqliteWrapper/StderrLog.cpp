/*
 * Formats each report with a local time stamp, turns the wide texts into UTF-8 and prints them to
 * the stream it was given, which it never closes.
 */
#include "SqliteWrapper/StderrLog.h"

#include "SqliteWrapper/Query.h"
#include "Utils/Text/TextConversion.h"

#include <ctime>

namespace {

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 2000-01.
  std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

}  // namespace

void StderrLog::error(Database&, Query& query, const std::wstring& text) {
  std::fprintf(out, "%s :: Query: %s: %s(%d)\n (QUERY: \"%s\")\n", Stamp().c_str(),
               Util::WideToUtf8(text).c_str(), Util::WideToUtf8(query.GetError()).c_str(),
               query.GetErrorCode(), Util::WideToUtf8(query.GetLastQuery()).c_str());
}

void StderrLog::error(Database&, const std::wstring& text) {
  std::fprintf(out, "%s :: Database: %s\n", Stamp().c_str(), Util::WideToUtf8(text).c_str());
}
