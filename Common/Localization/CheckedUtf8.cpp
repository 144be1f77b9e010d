/*
 * Both conversions let the throwing utf8 library fill a local buffer and touch the caller's string
 * only after the whole text has converted, so a false return leaves the output as it was. An
 * atomic flag for each direction limits the log to its first failure.
 */
#include "Localization/CheckedUtf8.h"

#include <atomic>
#include <iterator>

#include <utf8.h>

#include "Utils/Logging/Log.h"

namespace Localization {

namespace {

void LogOnce(std::atomic<bool>& logged, const char* text) {
  // exchange hands back the former value, so when several threads fail at once just one of them
  // logs.
  if (!logged.exchange(true)) Util::Log(text);
}

std::atomic<bool> g_badUtf8Logged{false};
std::atomic<bool> g_badWideLogged{false};

}  // namespace

bool Utf8ToWideChecked(const std::string& utf8, std::wstring& wide) {
  static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32 here");
  try {
    std::u32string units;
    utf8::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(units));
    wide.assign(units.begin(), units.end());
    return true;
  } catch (const utf8::exception&) {
    LogOnce(g_badUtf8Logged, "Localization: a language file text is not valid UTF-8; the source text is shown");
    return false;
  }
}

bool WideToUtf8Checked(const std::wstring& wide, std::string& utf8) {
  try {
    std::string out;
    utf8::utf32to8(wide.begin(), wide.end(), std::back_inserter(out));
    utf8 = std::move(out);
    return true;
  } catch (const utf8::exception&) {
    LogOnce(g_badWideLogged, "Localization: a text to translate is not valid Unicode; it is shown untranslated");
    return false;
  }
}

}  // namespace Localization
