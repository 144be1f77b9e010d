#pragma once
// Screen 289 "Language": one radio button per language, named in its own language, two a row.
// While the screen exists it follows the language setting: a change loads the new language at
// once, with no restart.

#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4RadioButtonControl;

class CKP4LanguageScreen : public CKP4BaseScreen, public Settings::IObjectObserver {
 public:
  static constexpr int kScreenId = 289;
  explicit CKP4LanguageScreen(const ScreenCreateArgs& args);
  ~CKP4LanguageScreen() override;

  void OnChanged(Settings::ISettingObject* object) override;
  const std::vector<CKP4RadioButtonControl*>& GetButtons() const { return buttons_; }

 private:
  std::vector<CKP4RadioButtonControl*> buttons_;
};
