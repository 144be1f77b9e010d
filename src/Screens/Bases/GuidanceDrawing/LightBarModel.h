#pragma once
// The light bar's LEDs and which of them are lit for a deviation: a window of three LEDs that
// follows the deviation, green on the three central LEDs and yellow elsewhere, or the two end
// LEDs in red when the window has left the bar.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Guidance {

class LightBarModel {
 public:
  static constexpr int kMinLeds = 5;
  static constexpr int kMaxLeds = 35;

  enum class LedColour { Unlit, Green, Yellow, Red };
  // Red, green, blue in 0..1: what the bar draws for each state (unlit LEDs are grey).
  static std::array<float, 3> Rgb(LedColour colour);
  // The same colour as "#rrggbb" (each component x 255, rounded).
  static std::string HexText(LedColour colour);

  // An even count loses one LED; the count is then kept within 5..35.
  static int EffectiveLedCount(int setting);
  // deviation / oneLedDeviation rounded half away from zero, within -127..127.
  static int LedSteps(float deviation, float oneLedDeviation);

  // Rectangles of the LEDs in a bar of width x height pixels (3 pixels of gap on each side).
  void Build(int ledCountSetting, float width, float height);
  void Light(int k);

  int LedCount() const { return ledCount_; }
  const std::vector<std::array<float, 2>>& Vertices() const { return vertices_; }
  const std::vector<uint8_t>& AllIndices() const { return allIndices_; }
  const std::vector<int>& Green() const { return green_; }
  const std::vector<int>& Yellow() const { return yellow_; }
  const std::vector<int>& Red() const { return red_; }
  // The state of every LED, in bar order, after the last Light.
  std::vector<LedColour> Colours() const;
  // The six triangle indices of the listed LEDs.
  static std::vector<uint8_t> IndicesOf(const std::vector<int>& leds);

 private:
  int ledCount_ = 0;
  std::vector<std::array<float, 2>> vertices_;
  std::vector<uint8_t> allIndices_;
  std::vector<int> green_, yellow_, red_;
};

}  // namespace Guidance
