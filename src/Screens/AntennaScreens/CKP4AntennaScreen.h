#pragma once
// Screen 252 "Antenna": the measured height and how it was measured, the external antenna and
// its cable, the antenna input the receiver uses and the spectrum calibration of the external
// antenna. "Calibrate" follows the antenna type at once and the connected input every 3 s.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4ButtonControl;

class CKP4AntennaScreen : public CKP4BaseScreen, public Settings::IObjectObserver {
 public:
  static constexpr int kScreenId = 252;
  static constexpr unsigned kRefreshMs = 3000;

  explicit CKP4AntennaScreen(const ScreenCreateArgs& args);
  ~CKP4AntennaScreen() override;

  void OnChanged(Settings::ISettingObject* object) override;
  void DoAnimate(const eC_Value& tickFactor) override;
  CKP4ButtonControl* GetCalibrateButton() const { return calibrate_; }

 private:
  CKP4ButtonControl* calibrate_ = nullptr;
};
