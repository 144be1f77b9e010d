#pragma once
// The base of a screen that edits one setting handed to it when it is opened: the opener's
// binding command gives it the setting and its item-list view, then asks it to build its
// choices. The title is the view's caption; the bottom line's "Cancel" discards the pending
// changes and goes back, "Apply" is off (a choice writes and goes back itself).

#include <functional>

#include "Controls/Basics/KP4Subject.h"
#include "ScreenFramework/Binders/ISettingEditorScreen.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class BaseSettingEditorScreen : public CKP4BaseScreen, public KP4Subject, public ISettingEditorScreen {
 public:
  explicit BaseSettingEditorScreen(const ScreenCreateArgs& args);
  ~BaseSettingEditorScreen() override;

  eC_String GetTitle() const override { return title_; }
  bool IsValueEditor() const override { return true; }

  void SetCallback(const ButtonCallback& callback) override { callback_ = callback; }
  void SetFollowUpCommand(const CGUICommandPtr& command) override { followUp_ = command; }
  void SetSetting(const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view) override;

  // Builds the editor's controls for the stored setting.
  void BuildChoices() override = 0;

  Settings::SettingObjectPtr GetSetting() const { return setting_; }
  Settings::SettingViewPtr GetView() const { return view_; }

 protected:
  const CGUICommandPtr& GetFollowUp() const { return followUp_; }
  const ButtonCallback& GetCallback() const { return callback_; }

 private:
  eC_String title_;
  Settings::SettingObjectPtr setting_;
  Settings::SettingViewPtr view_;
  // The value holder and the command go first, then the view and the setting.
  ButtonCallback callback_;
  CGUICommandPtr followUp_;
};
