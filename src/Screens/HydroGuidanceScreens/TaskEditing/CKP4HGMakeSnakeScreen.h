#pragma once
// Screen 157 "Make Snake"; see the source for what it does.
#include "Guidance/Hydro/Task.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;

class CKP4HGMakeSnakeScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGMakeSnakeScreen(const ScreenCreateArgs& args);
  const HydroGuidance::SpecialPoint* Point(int n) const { return points_[n]; }
  CKP4LabelControl* NameLabel(int n) const { return names_[n]; }

 private:
  const HydroGuidance::SpecialPoint* points_[3] = {};
  CKP4LabelControl* names_[3] = {};
};
