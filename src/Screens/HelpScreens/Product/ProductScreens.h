#pragma once
// The product information pages: the menu (217 "Options") with its two picture pages, standard
// items (367, picture 803) and accessories (1, picture 801), whose only button goes back; and the
// contacts table (58), ten inert cells reached only by a switch to its id.

#include <vector>

#include "Enumerations/StyleEnumerations.h"
#include "Screens/HelpScreens/Tutorial/CKP4BaseTutorialScreen.h"

class CKP4ButtonControl;

class CKP4OptionsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 217;
  static constexpr int kStandardItems = 367;
  static constexpr int kAccessories = 1;

  explicit CKP4OptionsScreen(const ScreenCreateArgs& args);
  ~CKP4OptionsScreen() override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(std::move(dto)); }
};

// The picture pages: "Back" goes back in the history, "Next" is hidden.
class CKP4StandardItemsScreen : public CKP4BaseTutorialScreen {
 public:
  static constexpr ImageResource_t kImage = IMG_SCREENSBACKGROUNDS_STANDARDITEMS;
  explicit CKP4StandardItemsScreen(const ScreenCreateArgs& args);
  ~CKP4StandardItemsScreen() override;
};

class CKP4AccessoriesScreen : public CKP4BaseTutorialScreen {
 public:
  static constexpr ImageResource_t kImage = IMG_SCREENSBACKGROUNDS_ACCESSORIES2;
  explicit CKP4AccessoriesScreen(const ScreenCreateArgs& args);
  ~CKP4AccessoriesScreen() override;
};

class KP4ContactsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 58;

  explicit KP4ContactsScreen(const ScreenCreateArgs& args);
  ~KP4ContactsScreen() override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(std::move(dto)); }

  // The ten cells in reading order (the screen's buttons).
  std::vector<CKP4ButtonControl*> GetCells() const;
};
