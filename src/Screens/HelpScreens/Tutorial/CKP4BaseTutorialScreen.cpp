#include "Screens/HelpScreens/Tutorial/CKP4BaseTutorialScreen.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace {

BottomLineButton PageButton(const wchar_t* caption, int image) {
  BottomLineButton button;
  button.caption = Localization::Translate(eC_String(caption), eC_String(L"No name group")).Text;
  button.imageId = image;
  button.shown = true;
  return button;
}

}  // namespace

CKP4BaseTutorialScreen::CKP4BaseTutorialScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = MakeBottomLine();
  HideStatusBar();
  CKP4LabelControl* focus = builder->AddLabel(Localization::Translate(eC_String(), eC_String(L"No name group")));
  focus->SetFocussable(true);
  focus->SetClickThrough(false);
  builder->GetGrid().Arrange();
}

CKP4BaseTutorialScreen::~CKP4BaseTutorialScreen() = default;

BottomLineButtons CKP4BaseTutorialScreen::MakeBottomLine() {
  BottomLineButtons buttons;
  buttons.left = PageButton(L"Back", kBackImage);
  buttons.right = PageButton(L"Next", kNextImage);
  buttons.SetFirstOption(true);
  buttons.SetSecondOption(false);
  return buttons;
}

CKP4Image* CKP4BaseTutorialScreen::AddPageImage(int imageId) {
  // No kit id of its own: the picture is never a focus or remote-control target.
  page_ = new CKP4Image(this, 0, 0, kPageWidth, kPageHeight, static_cast<ImageResource_t>(imageId), true, 0);
  return page_;
}

void CKP4BaseTutorialScreen::HideStatusBar() {
  if (CGUICompositeObject* bar = GetStatusBar()) {
    bar->SetInvisible(true);
    bar->SetDisabled(true);
  }
}
