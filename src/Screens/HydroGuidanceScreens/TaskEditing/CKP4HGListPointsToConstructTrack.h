#pragma once
// Screen 147 "Track Base Points"; see the source for what it does.
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"

class CKP4HGListPointsToConstructTrack : public HydroGuidanceScreens::HydroListScreen {
 public:
  static constexpr unsigned kPollMs = 300;
  explicit CKP4HGListPointsToConstructTrack(const ScreenCreateArgs& args);
  ~CKP4HGListPointsToConstructTrack() override;
  // The kit's animation tick, every 300 ms: runs OnAnimationTimer.
  void DoAnimate(const eC_Value& tickFactor) override;
  // The screen's periodic callback: the rows again when a command changed them.
  void OnAnimationTimer();
  const std::vector<int>& Order() const { return Life()->order; }

 protected:
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override;
  // The panel's current row is the one "+/-" marks, the first point as soon as the rows are in.
  bool KeepsInitialPick() const override { return false; }
};
