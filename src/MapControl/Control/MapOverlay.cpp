#include "MapControl/Control/MapOverlay.h"

#include <cmath>

namespace MapControl {
namespace {

float Snap(float v) { return std::floor(v + 0.5f); }

OverlayPosition At(float x, float y) { return {Snap(x), Snap(y)}; }

}  // namespace

BaseCoordStringBuilder* FindCoordTextBuilder(const CoordTextBuilders& builders, int kind) {
  const auto found = builders.find(kind);
  return found == builders.end() ? nullptr : found->second.get();
}

OverlayTexts MakeOverlayTexts(const CoordTextBuilders& builders, int kind, const std::wstring& caption) {
  BaseCoordStringBuilder* builder = FindCoordTextBuilder(builders, kind);
  if (!builder) return {};
  return {MakeCoordText(*builder), MakeScaleText(*builder), MakeNameText(caption, *builder)};
}

OverlayLayout PlaceOverlay(OverlayExtent control, OverlayExtent coord, OverlayExtent scale, OverlayExtent name,
                           OverlayExtent modeImage) {
  const float right = control.width - kOverlaySideMargin;
  const float bottom = control.height - kOverlayEdgeMargin;
  return {At(kOverlaySideMargin, bottom - coord.height), At(right - scale.width, bottom - scale.height),
          At(kOverlaySideMargin, kOverlayEdgeMargin), At(right - modeImage.width, kOverlayEdgeMargin)};
}

ScaleBaseLines MakeScaleBaseLines(float left, float top, float width, float height) {
  // The centre is in absolute pixels, the ends relative to the control: the viewer uses only the
  // ground length of each line, which the offset does not change on a flat view.
  const float cx = left + width / 2.0f, cy = top + height / 2.0f;
  return {{0.0f, cy, width, cy}, {cx, 0.0f, cx, height}};
}

}  // namespace MapControl
