/*
 * Works out the light bar without any GL: LedSteps turns a deviation into whole LED steps, Light
 * turns the steps into lists of lit LEDs, and IndicesOf turns a list into triangles over the
 * rectangles from Build. Build comes first, since Light depends on its LED count, and it clears
 * the lit lists, so Light has to follow each Build.
 */
#include "Screens/Bases/GuidanceDrawing/LightBarModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Guidance {

int LightBarModel::EffectiveLedCount(int setting) {
  // Taking one off before clamping keeps the result odd, as both limits are odd, so there is a
  // middle LED: 20 gives 19, 36 gives 35 and 0 gives 5.
  if (setting % 2 == 0) --setting;
  return std::clamp(setting, kMinLeds, kMaxLeds);
}

int LightBarModel::LedSteps(float deviation, float oneLedDeviation) {
  if (!std::isfinite(deviation)) return 0;
  // A unit of 0 (a light-bar setting that never applied) puts any deviation at the bar's end,
  // so the driver is not shown "on line"; only 0/0 or a unit that is no number has no side.
  const float k = std::round(deviation / oneLedDeviation);
  if (std::isnan(k)) return 0;
  if (!std::isfinite(k)) return k > 0 ? 127 : -127;
  // Clamped while still a float, because converting one outside the range of int is undefined.
  return static_cast<int>(std::clamp(k, -127.0f, 127.0f));
}

std::array<float, 3> LightBarModel::Rgb(LedColour colour) {
  switch (colour) {
    case LedColour::Green: return {0, 1, 0};
    case LedColour::Yellow: return {1, 1, 0};
    case LedColour::Red: return {1, 0, 0};
    case LedColour::Unlit: break;
  }
  return {0.6f, 0.6f, 0.6f};
}

std::string LightBarModel::HexText(LedColour colour) {
  const auto rgb = Rgb(colour);
  char text[8];
  // Unlit grey is 0.6 * 255 = 153, so "#999999"; with the final null that fills the 8 characters.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(std::lround(rgb[0] * 255)),
                static_cast<unsigned>(std::lround(rgb[1] * 255)), static_cast<unsigned>(std::lround(rgb[2] * 255)));
  return text;
}

std::vector<LightBarModel::LedColour> LightBarModel::Colours() const {
  std::vector<LedColour> colours(static_cast<std::size_t>(ledCount_), LedColour::Unlit);
  const std::pair<const std::vector<int>*, LedColour> lists[] = {
      {&green_, LedColour::Green}, {&yellow_, LedColour::Yellow}, {&red_, LedColour::Red}};
  for (const auto& [leds, colour] : lists)
    for (int i : *leds)
      if (i >= 0 && i < ledCount_) colours[static_cast<std::size_t>(i)] = colour;
  return colours;
}

std::vector<uint8_t> LightBarModel::IndicesOf(const std::vector<int>& leds) {
  std::vector<uint8_t> out;
  out.reserve(leds.size() * 6);
  for (int i : leds) {
    // Each LED owns four vertices, so LED 2 gives 8, 9, 10 and 9, 10, 11. The highest, LED 34,
    // ends at 139, which fits 8 bits; LED 64 would wrap.
    const auto b = static_cast<uint8_t>(4 * i);
    for (uint8_t o : {0, 1, 2, 1, 2, 3}) out.push_back(static_cast<uint8_t>(b + o));
  }
  return out;
}

void LightBarModel::Build(int ledCountSetting, float width, float height) {
  ledCount_ = EffectiveLedCount(ledCountSetting);
  // For 21 LEDs in 640 x 40, pitch is about 30.48: LED 0 spans x from 3 to 27.48 and y from 2 to
  // 38.
  const float pitch = std::fabs(width) / static_cast<float>(ledCount_);
  const float top = std::trunc(height) - 2;
  vertices_.clear();
  std::vector<int> all;
  for (int i = 0; i < ledCount_; ++i) {
    const float left = static_cast<float>(i) * pitch + 3, right = left + (pitch - 6);
    vertices_.push_back({left, 2});
    vertices_.push_back({left, top});
    vertices_.push_back({right, 2});
    vertices_.push_back({right, top});
    all.push_back(i);
  }
  allIndices_ = IndicesOf(all);
  green_.clear();
  yellow_.clear();
  red_.clear();
}

void LightBarModel::Light(int k) {
  green_.clear();
  yellow_.clear();
  red_.clear();
  const int n = ledCount_, c = n / 2;
  // s is the window's first LED. With 21 LEDs c is 10: k = 0, 1 and -1 light 9 to 11, k = 3 lights
  // 11 to 13 and k = -3 lights 7 to 9. At k = 12 LED 20 alone is left; at 13 the window is off the
  // bar and 19 and 20 turn red.
  const int s = k == 0 ? c - 1 : (k < 0 ? c + k : c + k - 2);
  for (int i = std::max(s, 0); i <= s + 2 && i < n; ++i) {
    (i >= c - 1 && i <= c + 1 ? green_ : yellow_).push_back(i);
  }
  if (green_.empty() && yellow_.empty() && n >= 2) red_ = k < 1 ? std::vector<int>{0, 1} : std::vector<int>{n - 2, n - 1};
}

}  // namespace Guidance
