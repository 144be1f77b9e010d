#pragma once
// Screen 207: what the map draws beside each point (name, symbol, the photo, audio and raw-data
// icons, altitude, code), each a check box bound to its setting; in the "YQ" interface style also
// the current-position marker, the background map (opens 15) and the snap distance. The style is
// read once, when the screen is built.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ViewAttributesScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 207;
  static constexpr const char* kUiStyleSetting = "Stng/Maps/Draw/DebugParameters/UiStyle";

  explicit CKP4ViewAttributesScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }

  int GetCheckBoxCount() const { return checkBoxes_; }

 private:
  int checkBoxes_ = 0;
};
