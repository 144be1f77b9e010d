#pragma once
// Screen 294 "GNSS": the tracked systems, the elevation mask, the interference rejection and the
// ways to the receive, transmit and record screens, the networks, the duration and the filter
// of accepted positions.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4GnssScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 294;
  // 1 + 1.2 + 3 * 14/15 = 5 fifths: the five system boxes fill the row.
  static constexpr float kGlonassFactor = 1.2f;
  static constexpr float kOtherSystemFactor = 0.93333334f;

  explicit CKP4GnssScreen(const ScreenCreateArgs& args);
};
