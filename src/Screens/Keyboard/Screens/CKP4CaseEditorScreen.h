#pragma once
// Screens 29 and 30: a setting's cases as buttons in the view's columns; the current case has the
// focus, a press stores the case's name, runs the opener's follow-up and goes back. Screen 30
// is the same with rows 55 high, so that six rows fit.

#include <functional>

#include "Screens/Bases/BaseSettingEditorScreen.h"

class CKP4ValueButtonControl;

namespace KP4Keyboard {

// A setting editor, and through it a subject, so that the opener binds it to its setting: it is
// disabled and greyed while the setting is.
class CKP4CaseEditorScreen : public BaseSettingEditorScreen {
 public:
  static constexpr int kScreenId = 29;

  explicit CKP4CaseEditorScreen(const ScreenCreateArgs& args);

  void BuildChoices() override;


 protected:
  virtual void SetupColumns();
  virtual void BuildCaseButtons();

 private:
  std::vector<CKP4ValueButtonControl*> buttons_;
};

class CKP4CaseEditorScreen_SixLines : public CKP4CaseEditorScreen {
 public:
  static constexpr int kScreenId = 30;
  static constexpr float kRowHeight = 55.0f;
  using CKP4CaseEditorScreen::CKP4CaseEditorScreen;

 protected:
  void SetupColumns() override;
};

}  // namespace KP4Keyboard
