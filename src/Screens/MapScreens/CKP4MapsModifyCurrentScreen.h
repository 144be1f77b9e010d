#pragma once
// Screen 205: the current map's name (on the keyboard) and the favourite coordinate system.
// "Apply" renames the current map only by what the user changed on this screen's keyboard for
// this map (the name, the abbreviation or both; a part confirmed as the keyboard opened with it
// is kept from the map), while "Stng/Maps/DbName" still holds what the keyboard wrote there; a
// name that cannot be a folder name, or a failed rename, is reported and the old name kept.
// Without such an edit the map keeps its name, whatever the setting holds. It makes the selected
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
