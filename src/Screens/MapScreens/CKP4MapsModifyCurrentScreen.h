#pragma once
// Screen 205: the current map's name (on the keyboard) and the favourite coordinate system.
// "Apply" renames the current map to the typed name when it differs (a name that cannot be a
// folder name, or a failed rename, is reported and the old name kept), makes the selected
// favourite the map's own system when it is another one, then goes back.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4MapsModifyCurrentScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 205;
  explicit CKP4MapsModifyCurrentScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
  // True when the screen may go back.
  bool ApplyModifyCurrentMap();
};
