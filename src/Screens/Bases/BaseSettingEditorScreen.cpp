#include "Screens/Bases/BaseSettingEditorScreen.h"

#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "Settings/Interfaces/ISettingView.h"

BaseSettingEditorScreen::BaseSettingEditorScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeCancelApplyInactive();
}

BaseSettingEditorScreen::~BaseSettingEditorScreen() = default;

void BaseSettingEditorScreen::SetSetting(const Settings::SettingObjectPtr& setting,
                                         const Settings::SettingViewPtr& view) {
  setting_ = setting;
  view_ = view;
  title_ = view ? eC_String(view->GetCaption()) : eC_String();
}
