#pragma once
// Screen 205: the current map's name (on the keyboard) and the favourite coordinate system.
// "Apply" only goes back: the name typed stays in "Stng/Maps/DbName" and the system chosen stays
// selected among the favourites, the current map keeps its name and its system.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4MapsModifyCurrentScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 205;
  explicit CKP4MapsModifyCurrentScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
};
