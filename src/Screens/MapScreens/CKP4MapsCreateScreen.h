#pragma once
// Screen 199: the new map's name and abbreviation (edited on the keyboard) and its coordinate
// system among the favourites; "Create" makes the map current and opens it.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4MapsCreateScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 199;
  explicit CKP4MapsCreateScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
  // The name check, then the create command.
  void Create();

 private:
  CGUICommandPtr create_;
};
