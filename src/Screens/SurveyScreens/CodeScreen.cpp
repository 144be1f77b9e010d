#include "Screens/SurveyScreens/CodeScreen.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"

namespace {

const bool registered = RegisterScreen(CodeScreen::kScreenId, L"Code", &CreateScreen<CodeScreen>, 5, 0);

// The screen shows the code record its opener (the Fixed Base Station, a survey's parameters)
// put into the code model; the gallery opens it on the record of the survey type about to run,
// as those openers load it, whichever screen it drew before.
[[maybe_unused]] const bool arranged = ShootStates::RegisterArrange(CodeScreen::kScreenId, [] {
  BaseShapeParamsScreen::LoadCodeModel(*SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>());
});

}  // namespace

CodeScreen::CodeScreen(const ScreenCreateArgs& args) : BaseShapeParamsScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  AdjustLayout();
  AddCodeControls();
  AddAttributeControls();
  builder->AddLabel(Localization::TranslatedText(eC_String(L" ")));
  builder->GetGrid().NextRow();
  hint_ = AddFavouritesHint(true);
  AddFavouriteCodeButtons();
  builder->GetGrid().Arrange();
  StartLongPressTimer();
}

bool CodeScreenRegistered() { return registered; }
