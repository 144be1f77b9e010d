#pragma once
// Screen 252 "Antenna": the measured height and how it was measured, the external antenna and
// its cable, the antenna input the receiver uses and the spectrum calibration of the external
// antenna. "Calibrate" follows the antenna type at once and the connected input every 3 s. A
// slant too short for the antenna in use is said in red under the rows: its height then goes to
// the receiver as measured.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class CKP4AntennaScreen : public CKP4BaseScreen, public Settings::IObjectObserver {
 public:
  static constexpr int kScreenId = 252;
  static constexpr unsigned kRefreshMs = 3000;

  explicit CKP4AntennaScreen(const ScreenCreateArgs& args);
  ~CKP4AntennaScreen() override;

  void OnChanged(Settings::ISettingObject* object) override;
  void DoAnimate(const eC_Value& tickFactor) override;
  CKP4ButtonControl* GetCalibrateButton() const { return calibrate_; }
  CKP4LabelControl* GetSlantWarning() const { return slantWarning_; }

 private:
  void UpdateSlantWarning();

  CKP4ButtonControl* calibrate_ = nullptr;
  CKP4LabelControl* slantWarning_ = nullptr;
};
