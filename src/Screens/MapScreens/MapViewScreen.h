#pragma once
// Screen 206: the map screen's display options on one page: drawing, view attributes, points
// list and layers as buttons; cursor motion, current position, background map (opens 15) and
// snapping as values of their settings. Rebuilt on every showing, so a background chosen on 15
// shows on the way back.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class MapViewScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 206;
  static constexpr int kBackgroundMapsScreenId = 15;

  explicit MapViewScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
};
