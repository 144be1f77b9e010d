#pragma once
// The language of the translated texts follows its setting for the whole session: a settings file
// recalled, a factory reset or the remote control changes it as the language screen does. The
// switch frees and loads fonts and pictures and empties the screen cache, so it runs on the GUI
// thread: each change is handed to `post`, which the program points at the kit's command queue.

#include <functional>

#include "Settings/Interfaces/IObserverHandler.h"

class LanguageSettingFollower final : public Settings::IObjectObserver {
 public:
  static constexpr const char* kSettingId = "Stng/Common/Language/Language";
  using Post = std::function<void(std::function<void()> call)>;

  LanguageSettingFollower(Settings::IObserverHandler& observers, Post post);
  ~LanguageSettingFollower();
  LanguageSettingFollower(const LanguageSettingFollower&) = delete;
  LanguageSettingFollower& operator=(const LanguageSettingFollower&) = delete;

  void OnChanged(Settings::ISettingObject* object) override;

  // Empties the view cache, then hands the setting's language to the string resource provider, so
  // that the next request builds each view with the new texts. A text that names no language of
  // the program is not handed over.
  static void ApplyLanguageSetting();

 private:
  Settings::IObserverHandler& observers_;
  Post post_;
};
