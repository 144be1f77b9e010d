#pragma once
// Screen 7 "Antenna & Action": the antenna type (shown, not edited), the measured height with
// its slant or vertical measurement, and the way to the "Actions" screen. Every control is bound
// to its setting; the page has no logic of its own.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

namespace ActionScreen {

class CKP4AntennaAndActionsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 7;
  static constexpr int kActionsScreenId = 4;
  explicit CKP4AntennaAndActionsScreen(const ScreenCreateArgs& args);
};

// Screen 446 "Visual Stakeout Setup": the two settings of the visual stake-out view and the way
// to the camera's video settings. It redraws itself on its first twelve 100 ms steps, then only
// when something changes.
class CKP4VisualStakeoutSettingsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 446;
  static constexpr unsigned kRedrawPeriodMs = 100;
  static constexpr int kLastRedrawStep = 10;

  explicit CKP4VisualStakeoutSettingsScreen(const ScreenCreateArgs& args);
  ~CKP4VisualStakeoutSettingsScreen() override;
  void DoAnimate(const eC_Value& step) override;
  int GetRedrawCount() const { return redraws_; }

 private:
  int redraws_ = 0;
};

bool AntennaAndStakeoutPagesRegistered();

}  // namespace ActionScreen
