#pragma once
// Screen 4 "Actions": the survey types as one radio group, two a row; types 10 to 12 only in the
// extended mode. Choosing one stores it and opens its screen (ActionSelection).

#include <vector>

#include "Localization/TranslatedText.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4AdvancedRadioButtonControl;

class CKP4ActionsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 4;
  explicit CKP4ActionsScreen(const ScreenCreateArgs& args);

  // Stores the type's item and opens the screen of that work (ActionSelection::SelectActionType).
  void SelectActionType(int type);
  // One action button in the screen's radio group, selected when its type is the current one.
  CKP4AdvancedRadioButtonControl* AddActionTypeButton(const Localization::TranslatedText& caption, int type);

  // In the order of the survey type numbers, from 1.
  const std::vector<CKP4AdvancedRadioButtonControl*>& GetButtons() const { return buttons_; }

 private:
  std::vector<CKP4AdvancedRadioButtonControl*> buttons_;
};
