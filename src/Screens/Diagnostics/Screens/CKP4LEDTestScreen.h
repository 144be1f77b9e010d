#pragma once
// Screen 76 "LED Test": a 20 s countdown that blinks the status LED and both back LEDs red and
// green, then the lamps return to the settings; the operator judges what was seen.

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {
namespace Screens {

class CKP4LEDTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 76;
  static constexpr int kSeconds = 20;
  explicit CKP4LEDTestScreen(const ScreenCreateArgs& args);
};

// Screen 69 "Charger Test": the operator connects external power and judges the result.
class CKP4ChargerTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 69;
  explicit CKP4ChargerTestScreen(const ScreenCreateArgs& args);
};

}  // namespace Screens
}  // namespace Diagnostics
