#pragma once
// Screen 184 "Low Power Off", opened by the battery task when the power board reports low power.
// Normally a menu (turn off, suspend, Home, exit); in the device's test mode a countdown that
// shows the battery and cut-off voltages, goes back when external power comes and turns the
// device off when the battery is too low or the count has run out. The screen and the battery
// task share only the "Stng/Temporary/LowerPower/..." settings.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;

class CKP4StatusBarLowPowerScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 184;
  static constexpr const char* kScreenIsOn = "Stng/Temporary/LowerPower/ScreenIsOn";
  static constexpr const char* kBackTime = "Stng/Temporary/LowerPower/BackTime";
  static constexpr const char* kRemain = "Stng/Temporary/LowerPower/Remain";
  static constexpr const char* kCutOffVoltage = "Stng/Temporary/LowerPower/CutOffVoltage";
  static constexpr const char* kResumeOnPowerOn = "Stng/Common/Power/ResumeOnPowerOn";

  explicit CKP4StatusBarLowPowerScreen(const ScreenCreateArgs& args);
  ~CKP4StatusBarLowPowerScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void OnDeactivate() override;

  bool IsCountdown() const { return secondsButton_ != nullptr; }
  CKP4ButtonControl* GetSecondsButton() const { return secondsButton_; }
  CKP4ButtonControl* GetVoltageButton() const { return voltageButton_; }
  CKP4ButtonControl* GetCutoffButton() const { return cutoffButton_; }

 private:
  void BuildMenu();
  void BuildCountdown();
  void Leave();

  CKP4ButtonControl* secondsButton_ = nullptr;
  CKP4ButtonControl* voltageButton_ = nullptr;
  CKP4ButtonControl* cutoffButton_ = nullptr;
};
