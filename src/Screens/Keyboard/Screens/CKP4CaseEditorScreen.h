#pragma once
// Screens 29 and 30: a setting's cases as buttons in the view's columns; the current case has the
// focus, a press stores the case's name and goes back (then the opener's follow-up runs). Screen 30
// is the same with rows 55 high, so that six rows fit.

#include <functional>

#include "Controls/Basics/KP4Subject.h"
#include "ScreenFramework/Binders/ISettingEditorScreen.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

namespace KP4Keyboard {

// A subject so that the opener binds it to its setting: it is disabled and greyed while the
// setting is.
class CKP4CaseEditorScreen : public CKP4BaseScreen, public ISettingEditorScreen, public KP4Subject {
 public:
  static constexpr int kScreenId = 29;

  explicit CKP4CaseEditorScreen(const ScreenCreateArgs& args);

  eC_String GetTitle() const override;
  bool IsValueEditor() const override { return true; }

  void SetCallback(const std::function<void()>& callback) override { callback_ = callback; }
  void SetFollowUpCommand(const CGUICommandPtr& command) override { followUp_ = command; }
  void SetEntryDecorator(const EntryDecorator& decorator) override { decorator_ = decorator; }
  void SetSetting(const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view) override;
  void Rebuild() override;

  // The caption a case shows: its own, else its name with the long unit name of its kind.
  static std::wstring CaseCaption(const Settings::IValueEnumerator& item);
  const std::vector<CKP4ValueButtonControl*>& GetCaseButtons() const { return buttons_; }

 protected:
  virtual void SetupColumns();
  void BuildCaseButtons();

 private:
  Settings::SettingObjectPtr setting_;
  Settings::SettingViewPtr view_;
  CGUICommandPtr followUp_;
  std::function<void()> callback_;
  EntryDecorator decorator_;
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
