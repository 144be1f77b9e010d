/*
 * Tries up to four boxes for a name in a fixed order, pulls each into the disc and sums the area
 * it would cover. A box that covers nothing wins at once, otherwise the smallest sum does. The
 * result becomes an obstacle for later names, so the order of calls matters, and since nothing
 * clears that store, a new layout needs a new placer.
 */
#include "Controls/SkyPlot/SkyLabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Between a name and the symbol it stands beside.
constexpr float kSideGap = 2.0f;

float OverlapArea(const CGUIRect& a, const CGUIRect& b) {
  const float w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
  const float h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
  // Both sides must be positive: boxes apart in both directions would otherwise multiply two
  // negatives into a false overlap. Boxes that only touch give 0.
  return w > 0 && h > 0 ? w * h : 0.0f;
}

}  // namespace

SkyLabelPlacer::SkyLabelPlacer(float centreX, float centreY, float radius, std::vector<CGUIRect> symbols)
    : centreX_(centreX), centreY_(centreY), radius_(radius), symbols_(std::move(symbols)) {}

// The name's own symbol is skipped, so index must follow the order of symbols_. A spot under two
// obstacles counts twice.
float SkyLabelPlacer::Covered(std::size_t index, const CGUIRect& box) const {
  float covered = 0.0f;
  for (std::size_t i = 0; i < symbols_.size(); ++i)
    if (i != index) covered += OverlapArea(box, symbols_[i]);
  for (const CGUIRect& name : placed_) covered += OverlapArea(box, name);
  return covered;
}

bool SkyLabelPlacer::InsideDisc(const CGUIRect& box) const {
  // The larger distance on each axis gives the corner farthest from the centre; if that one is
  // inside, the whole box is.
  const float dx = std::max(std::fabs(box.x1 - centreX_), std::fabs(box.x2 - centreX_));
  const float dy = std::max(std::fabs(box.y1 - centreY_), std::fabs(box.y2 - centreY_));
  return dx * dx + dy * dy <= radius_ * radius_;
}

CGUIRect SkyLabelPlacer::IntoDisc(float left, float top, float width, float height) const {
  const float dx = centreX_ - (left + width / 2.0f), dy = centreY_ - (top + height / 2.0f);
  const float distance = std::hypot(dx, dy);
  const float ux = distance > 0 ? dx / distance : 0.0f, uy = distance > 0 ? dy / distance : 0.0f;
  CGUIRect box(left, top, left + width, top + height);
  // At the centre the box is inside unless it is wider than the disc; it goes no further.
  for (int step = 1; step <= static_cast<int>(std::ceil(distance)) && !InsideDisc(box); ++step) {
    // Counted from the original place, not the last box, so rounding does not add up over the
    // steps.
    const float l = std::floor(left + ux * static_cast<float>(step) + 0.5f);
    const float t = std::floor(top + uy * static_cast<float>(step) + 0.5f);
    box = CGUIRect(l, t, l + width, t + height);
  }
  return box;
}

void SkyLabelPlacer::Place(std::size_t index, float x, float y, float symbolWidth, float symbolHeight, float width,
                           float height, float& left, float& top) {
  const float centredLeft = std::floor(x - width / 2.0f + 0.5f);
  const float middleTop = std::floor(y - height / 2.0f + 0.5f);
  // With y 100, symbolHeight 8 and a name 8 high, the tops are 108 under and 84 over.
  const std::pair<float, float> places[] = {
      {centredLeft, std::floor(y + symbolHeight + 0.5f)},
      {centredLeft, std::floor(y - symbolHeight - height + 0.5f)},
      {std::floor(x + symbolWidth / 2.0f + kSideGap + 0.5f), middleTop},
      {std::floor(x - symbolWidth / 2.0f - kSideGap - width + 0.5f), middleTop},
  };
  float best = std::numeric_limits<float>::max();
  CGUIRect chosen;
  for (const auto& [l, t] : places) {
    const CGUIRect box = IntoDisc(l, t, width, height);
    const float covered = Covered(index, box);
    // Strictly less, so on a tie the earlier place stays.
    if (covered < best) {
      best = covered;
      chosen = box;
    }
    if (covered == 0.0f) break;
  }
  placed_.push_back(chosen);
  left = chosen.x1;
  top = chosen.y1;
}
