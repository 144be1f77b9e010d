/*
 * Holds a mutex-guarded folder path and a fixed list of names in function-local statics, so both
 * are ready even when first used during static initialisation.
 */
#include "Localization/LanguageFolder.h"

#include <algorithm>
#include <mutex>

namespace Localization {

namespace {

struct FolderState {
  std::mutex mutex;
  std::wstring folder;
};

FolderState& State() {
  static FolderState state;
  return state;
}

}  // namespace

void SetLanguageFolder(const std::wstring& folder) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().folder = folder;
}

std::wstring GetLanguageFolder() {
  std::lock_guard<std::mutex> lock(State().mutex);
  // The copy is made while the lock is held.
  return State().folder;
}

const std::vector<std::wstring>& KnownLanguages() {
  static const std::vector<std::wstring> kLanguages = {L"en-US", L"ru-RU", L"pl-PL",  L"sr-Latn-CS", L"de-DE",
                                                       L"cs-CZ", L"hu-HU", L"zh-CHT", L"zh-TW",      L"tr-TR"};
  return kLanguages;
}

bool IsKnownLanguage(const std::wstring& language) {
  const auto& known = KnownLanguages();
  // The match is exact and case-sensitive: "de-DE" is known, "DE-de" is not.
  return std::find(known.begin(), known.end(), language) != known.end();
}

}  // namespace Localization
