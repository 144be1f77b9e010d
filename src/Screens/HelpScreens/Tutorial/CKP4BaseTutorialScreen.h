#pragma once
// The base of the full-screen picture pages (tutorial and product pages): "Back" and "Next" with
// the minus and plus icons but no commands (the page sets them), the status bar hidden and out of
// input while the page is shown (the window's reset before the next switch brings it back), an
// empty label that can take the focus, and the page picture over the whole display.

#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4Image;

class CKP4BaseTutorialScreen : public CKP4BaseScreen {
 public:
  static constexpr ImageResource_t kBackImage = IMG_BOTTOMLINE_ICONS_MINUS;
  static constexpr ImageResource_t kNextImage = IMG_BOTTOMLINE_ICONS_PLUS;
  static constexpr float kPageWidth = 800;
  static constexpr float kPageHeight = 480;

  explicit CKP4BaseTutorialScreen(const ScreenCreateArgs& args);
  ~CKP4BaseTutorialScreen() override;

  static BottomLineButtons MakeBottomLine();
  // The picture stretched over the display, a child of the screen.
  CKP4Image* AddPageImage(int imageId);
  CKP4Image* GetPageImage() const { return page_; }

 protected:
  static void HideStatusBar();

 private:
  CKP4Image* page_ = nullptr;
};
