/*
 * Holds the setting an editor screen works on, its view and title; these arrive through
 * SetSetting, after construction.
 */
#include "Screens/Bases/BaseSettingEditorScreen.h"

#include "Controls/BottomLine/BottomLineButtons.h"
#include "Settings/Interfaces/ISettingView.h"

BaseSettingEditorScreen::BaseSettingEditorScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeCancelApplyInactive();
}

BaseSettingEditorScreen::~BaseSettingEditorScreen() = default;

void BaseSettingEditorScreen::SetSetting(const Settings::SettingObjectPtr& setting,
                                         const Settings::SettingViewPtr& view) {
  setting_ = setting;
  view_ = view;
  // The title is a snapshot of the caption; a null view leaves it empty.
  title_ = view ? eC_String(view->GetCaption()) : eC_String();
}
