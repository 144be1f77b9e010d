#include "Controls/Base/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t Towards(uint8_t channel, uint8_t end, double share) {
  return static_cast<uint8_t>(std::lround(channel + (end - channel) * share));
}

uint8_t TowardsWhite(uint8_t channel, double share) { return Towards(channel, 255, share); }

}  // namespace

double RelativeLuminance(const StyleColor& colour) {
  return 0.2126 * Linear(colour.GetRed()) + 0.7152 * Linear(colour.GetGreen()) +
         0.0722 * Linear(colour.GetBlue());
}

StyleColor ReadableOn(const StyleColor& colour, const StyleColor& themeText) {
  // A dark theme text means light rows: the colour was made for them.
  if (RelativeLuminance(themeText) < 0.5 || RelativeLuminance(colour) >= kLeastLuminanceOnDark) return colour;
  StyleColor lighter = colour;
  // Steps of 2.5 %: near the bound one step moves the luminance by about 0.02, so the colour is
  // not paled more than needed.
  for (int step = 1; step <= 40 && RelativeLuminance(lighter) < kLeastLuminanceOnDark; ++step) {
    const double share = step / 40.0;
    lighter.SetRed(TowardsWhite(colour.GetRed(), share));
    lighter.SetGreen(TowardsWhite(colour.GetGreen(), share));
    lighter.SetBlue(TowardsWhite(colour.GetBlue(), share));
  }
  return lighter;
}

double ContrastRatio(const StyleColor& a, const StyleColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

StyleColor ReadableAgainst(const StyleColor& colour, const StyleColor& background, double ratio) {
  if (ContrastRatio(colour, background) >= ratio) return colour;
  // Below this luminance white stands out further from the background than black does.
  const uint8_t end = RelativeLuminance(background) < 0.18 ? 255 : 0;
  StyleColor moved = colour;
  for (int step = 1; step <= 100 && ContrastRatio(moved, background) < ratio; ++step) {
    const double share = step / 100.0;
    moved.SetRed(Towards(colour.GetRed(), end, share));
    moved.SetGreen(Towards(colour.GetGreen(), end, share));
    moved.SetBlue(Towards(colour.GetBlue(), end, share));
  }
  return moved;
}
