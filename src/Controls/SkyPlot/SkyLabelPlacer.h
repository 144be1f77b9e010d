#pragma once
// Where the sky plot writes each satellite's name. A name's own place is centred under its
// symbol; satellites close together in the sky would put names over each other and over their
// neighbours' symbols, and a satellite on the horizon at the chart's side would put its name
// past the control's edge. So each name, in the order the satellites are drawn, takes the first
// of its places (under, over, right of, left of its symbol) that stays inside the control and
// clear of the names placed before it and of every other symbol; when none is clear, the place
// that covers least of them.

#include <vector>

#include "GuiKit/Core/CGUIRect.h"

class SkyLabelPlacer {
 public:
  // bounds: the control's rectangle; symbols: every drawn symbol's rectangle (an empty one for a
  // satellite drawn without a symbol), in drawing order.
  SkyLabelPlacer(const CGUIRect& bounds, std::vector<CGUIRect> symbols);

  // The top left corner of the name of satellite `index` (centred on x, y; its symbol half
  // `symbolHeight` high), `width` x `height` pixels; the name then counts as placed.
  void Place(std::size_t index, float x, float y, float symbolWidth, float symbolHeight, float width, float height,
             float& left, float& top);

 private:
  float Covered(std::size_t index, const CGUIRect& box) const;

  CGUIRect bounds_;
  std::vector<CGUIRect> symbols_;
  std::vector<CGUIRect> placed_;
};
