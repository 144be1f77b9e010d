#include "KeyboardCore/Keys/CKP4KeySet.h"
#include "KeyboardCore/layouts/KeySetBuilders.h"
#include "Settings/Model/SettingsAccess.h"

namespace KP4Keyboard {
namespace {

int lastLayoutId = 0;

int NationalLanguage(const std::wstring& userLanguage) {
  static const std::pair<const wchar_t*, int> kLanguages[] = {
      {L"ru-RU", kRussian}, {L"de-DE", kGerman}, {L"pl-PL", kPolish}, {L"cs-CZ", kCzech}};
  for (const auto& [name, language] : kLanguages)
    if (userLanguage == name) return language;
  return kNoLanguage;
}

}  // namespace

int GetLastLayoutId() { return lastLayoutId; }

KeySetPtr CreateKeySetFor(int layoutId, int language, const std::wstring& userLanguage) {
  if (const int national = NationalLanguage(userLanguage)) language = national;
  if (layoutId == kLayoutKeepCurrent) {
    layoutId = lastLayoutId;
  } else {
    lastLayoutId = layoutId;
  }
  KeySetPtr set;
  if (const KeySetBuilder build = KeySetBuilderOf(layoutId, language)) {
    build(set);
  } else if (layoutId >= kLayoutNationalLower && layoutId <= kLayoutNationalMoreSymbols) {
    CreateLanguagePageKeySet(set);
  } else {
    ResetKeySet(set);
  }
  return set;
}

KeySetPtr CreateKeySet(int layoutId, int language) {
  return CreateKeySetFor(layoutId, language, Settings::GetObjectById("Stng/Common/Language/Language")->GetValue());
}

}  // namespace KP4Keyboard
