#pragma once
// Screen 210 "Mounting Method": how the receiver is held, the tilt corrections by the levels and
// the compass, and "Lift & Tilt". A warning shows while "Lift & Tilt" is on without both
// corrections (checked every 100 ms).

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;

class CKP4MountingMethod : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 210;
  static constexpr unsigned kWarningCheckMs = 100;

  explicit CKP4MountingMethod(const ScreenCreateArgs& args);
  ~CKP4MountingMethod() override;

  void DoAnimate(const eC_Value& tickFactor) override;

  CKP4LabelControl* GetWarning() const { return warning_; }
  // The warning rule: lift-and-tilt on while a correction is off.
  static bool NeedsWarning(bool liftAndTilt, bool byLevels, bool byCompass);

 private:
  CKP4LabelControl* warning_ = nullptr;
};
