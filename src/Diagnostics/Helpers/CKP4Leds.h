#pragma once
// The lamps the LED test drives: the power board's status LED (board values 0 to 255) and the
// two back LEDs. The default goes through the device manager; tests put their own.

#include <memory>

namespace Diagnostics {
namespace Helpers {

class IKP4Leds {
 public:
  virtual ~IKP4Leds() = default;
  virtual void SetLedBrightness(int red, int green) = 0;
  virtual void SetBackLeds(bool green1, bool red1, bool green2, bool red2) = 0;
};

IKP4Leds& GetLeds();
// Null restores the device manager's lamps.
void SetLeds(std::shared_ptr<IKP4Leds> leds);

// Brightness levels 0 to 10 as board values: 0, 1, 2, 4, 8, 16, 32, 64, 128, 192, 255; a larger
// level is returned unchanged.
int BrightnessLevelToValue(int level);

}  // namespace Helpers
}  // namespace Diagnostics
