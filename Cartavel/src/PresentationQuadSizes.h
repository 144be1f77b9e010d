#pragma once
// The size, in screen pixels, of the quad-tree cells that the point passes draw as one point. It
// grows while the map moves or zooms over many points, so motion stays fluid.

#include <cstddef>
#include <cstdint>

namespace Cartavel {

enum class MotionMode : int;

// Size kinds of the two point passes.
namespace PresentationKind {
constexpr int Basic = 1;
constexpr int Additional = 2;
}  // namespace PresentationKind

struct PresentationQuadSizes {
  float desiredBasicPresentationQuadSizeAbs = 20.0f;
  float additionalPresentationQuadSizeMultiplier = 3.0f;
  float movingModeQuadSizeMultiplier = 1.5f;
  float zoomingModeQuadSizeMultiplier = 2.0f;
  std::int32_t lodShiftThreshold = 100;

  // `indexedCount` is the number of points in the tree's root.
  float QuadSize(MotionMode mode, int kind, std::size_t indexedCount) const;
};

}  // namespace Cartavel
