#pragma once
// Screen 194: the drawing menu of the current map: a new point (189), a new polygon or polyline
// (the map controller starts the drawing, then 192) or the arrangement of the survey layer's
// points (193).

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4MapDraw : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 194;
  static constexpr int kArrangeScreenId = 193;

  explicit CKP4MapDraw(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
};
