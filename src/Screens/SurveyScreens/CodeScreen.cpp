#include "Screens/SurveyScreens/CodeScreen.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered = RegisterScreen(CodeScreen::kScreenId, L"Code", &CreateScreen<CodeScreen>, 5, 0);

}  // namespace

CodeScreen::CodeScreen(const ScreenCreateArgs& args) : BaseShapeParamsScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApply();
  AdjustLayout();
  AddCodeControls();
  AddAttributeControls();
  builder->AddLabel(Localization::TranslatedText(eC_String(L" ")));
  builder->GetGrid().NextRow();
  hint_ = AddFavouritesHint();
  AddFavouriteCodeButtons();
  builder->GetGrid().Arrange();
  StartLongPressTimer();
}

bool CodeScreenRegistered() { return registered; }
