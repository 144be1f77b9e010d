#include "LabelPlacement.h"

#include <algorithm>

namespace Cartavel {

TMarshalRect<float> UniteRects(const TMarshalRect<float>& a, const TMarshalRect<float>& b) {
  const bool av = a.IsValid(), bv = b.IsValid();
  if (av && bv) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
  }
  if (av) return a;
  if (bv) return b;
  return TMarshalRect<float>::Empty();
}

bool RectsCollide(const TMarshalRect<float>& r, const TMarshalRect<float>& q) {
  return std::max(r.left, q.left) <= std::min(r.right, q.right) &&
         std::max(r.top, q.top) <= std::min(r.bottom, q.bottom);
}

LabelPlacement PlaceLabelRect(const TMarshalRect<float>& rect, PlacedLabels& placed) {
  if (!rect.IsValid()) return LabelPlacement::NothingToPlace;
  for (const TMarshalRect<float>& q : placed)
    if (RectsCollide(rect, q)) return LabelPlacement::Collided;
  placed.push_back(rect);
  return LabelPlacement::Placed;
}

}  // namespace Cartavel
