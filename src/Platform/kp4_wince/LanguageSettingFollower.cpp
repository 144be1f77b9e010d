/*
 * Observes one setting from construction to destruction and hands a call to post for each change
 * of it.
 */
#include "Platform/kp4_wince/LanguageSettingFollower.h"

#include <string>
#include <utility>

#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingViewModel.h"

LanguageSettingFollower::LanguageSettingFollower(Settings::IObserverHandler& observers, Post post)
    : observers_(observers), post_(std::move(post)) {
  observers_.Subscribe(kSettingId, this);
}

LanguageSettingFollower::~LanguageSettingFollower() { observers_.UnsubscribeAll(this); }

void LanguageSettingFollower::OnChanged(Settings::ISettingObject* object) {
  if (!object || object->GetId().Text() != kSettingId) return;
  // The posted function is static and holds no pointer to this object, so a call still queued may
  // run after the follower is gone.
  if (post_) post_(&LanguageSettingFollower::ApplyLanguageSetting);
}

void LanguageSettingFollower::ApplyLanguageSetting() {
  if (Settings::ISettingViewModel* views = Settings::GetViewModel()) views->ClearCache();
  // Read when the call runs, not when the change came, so calls queued by two quick changes both
  // apply the later value.
  const std::wstring code = Settings::GetValueTextById(kSettingId);
  // Whatever the setting holds goes to the translation service, which reads a language file only
  // for the languages it has.
  if (Localization::IStringResourceProvider* provider = GetStringResourceProvider())
    provider->SetLanguage(code.c_str());
}
