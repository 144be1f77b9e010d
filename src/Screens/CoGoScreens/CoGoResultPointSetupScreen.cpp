/*
 * Builds a form for a result point's properties almost wholly from the base class's rows, adding
 * them in display order and arranging the grid once they are all in.
 */
#include "Screens/CoGoScreens/CoGoResultPointSetupScreen.h"

#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const bool registered =
    RegisterScreen(CoGoResultPointSetupScreen::kScreenId, L"CoGo Result Setup", &CreateScreen<CoGoResultPointSetupScreen>, 5, 0);

// Passed to the base as a function pointer, so the captions are looked up under "Point Survey",
// not this screen's own name.
Localization::TranslatedText PointSurveyText(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Point Survey"));
}

}  // namespace

CoGoResultPointSetupScreen::CoGoResultPointSetupScreen(const ScreenCreateArgs& args) : BaseShapeParamsScreen(args) {
  LoadCodeModel();
  AdjustLayout();
  // The result's rows stand apart by the style's normal gap, not the survey forms' small one.
  builder->GetGrid().UseNormalGap();
  AddNameLayerCommentControls(&PointSurveyText);
  AddCodeControls();
  AddAttributeControls();
  AddFavouritesHint();
  AddFavouriteCodeButtons();
  builder->GetGrid().Arrange();
  StartLongPressTimer();
}
