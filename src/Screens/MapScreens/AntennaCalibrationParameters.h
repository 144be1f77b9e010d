#pragma once
// Screen 98: the twelve antenna calibration values, one per band (GPS L1, L2, L5, GLONASS L1, L2,
// L3) for the internal and for an external antenna, each a button bound to its setting. The
// calibration mappers hand a changed value to the receiver; the screen only lays them out.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class AntennaCalibrationParameters : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 98;

  explicit AntennaCalibrationParameters(const ScreenCreateArgs& args);
  ~AntennaCalibrationParameters() override = default;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }
};
