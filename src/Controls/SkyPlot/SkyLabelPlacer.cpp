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
  return w > 0 && h > 0 ? w * h : 0.0f;
}

}  // namespace

SkyLabelPlacer::SkyLabelPlacer(const CGUIRect& bounds, std::vector<CGUIRect> symbols)
    : bounds_(bounds), symbols_(std::move(symbols)) {}

float SkyLabelPlacer::Covered(std::size_t index, const CGUIRect& box) const {
  float covered = 0.0f;
  for (std::size_t i = 0; i < symbols_.size(); ++i)
    if (i != index) covered += OverlapArea(box, symbols_[i]);
  for (const CGUIRect& name : placed_) covered += OverlapArea(box, name);
  return covered;
}

void SkyLabelPlacer::Place(std::size_t index, float x, float y, float symbolWidth, float symbolHeight, float width,
                           float height, float& left, float& top) {
  const float centredLeft = std::floor(x - width / 2.0f + 0.5f);
  const float middleTop = std::floor(y - height / 2.0f + 0.5f);
  const std::pair<float, float> places[] = {
      {centredLeft, std::floor(y + symbolHeight + 0.5f)},
      {centredLeft, std::floor(y - symbolHeight - height + 0.5f)},
      {std::floor(x + symbolWidth / 2.0f + kSideGap + 0.5f), middleTop},
      {std::floor(x - symbolWidth / 2.0f - kSideGap - width + 0.5f), middleTop},
  };
  float best = std::numeric_limits<float>::max();
  CGUIRect chosen;
  for (const auto& [l, t] : places) {
    // Kept inside the control: a name that would cross its edge is moved in.
    const float inLeft = std::clamp(l, bounds_.x1, std::max(bounds_.x1, bounds_.x2 - width));
    const float inTop = std::clamp(t, bounds_.y1, std::max(bounds_.y1, bounds_.y2 - height));
    const CGUIRect box(inLeft, inTop, inLeft + width, inTop + height);
    const float covered = Covered(index, box);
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
