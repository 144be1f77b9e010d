#pragma once
// Where the sky plot writes each satellite's name. A name's own place is centred under its
// symbol; satellites close together in the sky would put names over each other and over their
// neighbours' symbols ("G2G25"), and a satellite on the horizon would put its name off the
// chart's light disc, where it cannot be read, or past the screen's edge ("R13"). So each name,
// in the order the satellites are drawn, takes the first of its places (under, over, right of,
// left of its symbol), each moved towards the chart's centre until it lies inside the disc, that
// is clear of the names placed before it and of every other symbol; when none is clear, the
// place that covers least of them.

#include <vector>

#include "GuiKit/Core/CGUIRect.h"

class SkyLabelPlacer {
 public:
  // The disc names stay inside: centre and radius. symbols: every drawn symbol's rectangle (an
  // empty one for a satellite drawn without a symbol), in drawing order.
  SkyLabelPlacer(float centreX, float centreY, float radius, std::vector<CGUIRect> symbols);

  // The top left corner of the name of satellite `index` (centred on x, y; its symbol half
  // `symbolHeight` high), `width` x `height` pixels, on whole pixels; the name then counts as
  // placed.
  void Place(std::size_t index, float x, float y, float symbolWidth, float symbolHeight, float width, float height,
             float& left, float& top);

 private:
  float Covered(std::size_t index, const CGUIRect& box) const;
  bool InsideDisc(const CGUIRect& box) const;
  // The box moved in whole pixels towards the centre until it lies inside the disc.
  CGUIRect IntoDisc(float left, float top, float width, float height) const;

  float centreX_, centreY_, radius_;
  std::vector<CGUIRect> symbols_;
  std::vector<CGUIRect> placed_;
};
