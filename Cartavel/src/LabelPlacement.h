#pragma once
// The per-frame placement of label rectangles: a rectangle is placed when it touches or overlaps
// none of the rectangles placed before it in the frame, so an earlier point wins a contested place.

#include "Cartavel/ValueTypes.h"

#include <vector>

namespace Cartavel {

using PlacedLabels = std::vector<TMarshalRect<float>>;

// Both valid: the rectangle holding both; one valid: that one; neither: the empty rectangle.
TMarshalRect<float> UniteRects(const TMarshalRect<float>& a, const TMarshalRect<float>& b);

// Touching edges collide.
bool RectsCollide(const TMarshalRect<float>& a, const TMarshalRect<float>& b);

enum class LabelPlacement { NothingToPlace, Placed, Collided };

// An empty rectangle places nothing; a free one is appended to `placed`; a colliding one leaves
// `placed` as it was.
LabelPlacement PlaceLabelRect(const TMarshalRect<float>& rect, PlacedLabels& placed);

}  // namespace Cartavel
