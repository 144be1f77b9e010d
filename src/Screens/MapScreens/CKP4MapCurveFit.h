#pragma once
// Screen 193: all points of the survey layer as one new object: their mean as a new point
// (188), or a polyline or polygon joining them by creation or by name.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"

class CKP4MapCurveFit : public BaseScreenWithModel<SCREEN_MODEL::CKP4MapCurveFitModel> {
 public:
  static constexpr int kScreenId = 193;

  explicit CKP4MapCurveFit(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
};
