#pragma once
// Screen 147 "Track Base Points"; see the source for what it does.
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"

class CKP4HGListPointsToConstructTrack : public HydroGuidanceScreens::HydroListScreen {
 public:
  static constexpr unsigned kPollMs = 300;
  explicit CKP4HGListPointsToConstructTrack(const ScreenCreateArgs& args);
  ~CKP4HGListPointsToConstructTrack() override;
  void DoAnimate(const eC_Value& tickFactor) override;
  // What the tick does: the rows again when a command changed them.
  void ShowChangedRows();
  const std::vector<int>& Order() const { return Life()->order; }

 protected:
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override;
};
