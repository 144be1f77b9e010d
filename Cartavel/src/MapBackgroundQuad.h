#pragma once
// One tile of the background pyramid during a frame's walk (level L splits the unit square of
// the map plane into 2^L x 2^L tiles), and a tile kept for drawing in the frame.

#include "CachedValue.h"
#include "CartavelObjectBase.h"
#include "ImageCacheManager.h"

namespace Cartavel {

struct QuadSplitLimits {
  std::int32_t maxLevel;
  float minSplitWidth;
};

class MapBackgroundQuad : public CartavelObjectBase {
 public:
  MapBackgroundQuad(MapControlCore& core, std::int32_t x, std::int32_t y, std::int32_t level);

  TMarshalRect<float> CalcRect() const;
  const TMarshalRect<float>& GetRect() { return rect_.Get(); }
  bool IsInView();
  bool NeedsSplit(const QuadSplitLimits& limits);
  ImageCacheKey GetCacheKey() const;
  MapBackgroundQuad CreateChild(int dx, int dy) const;
  PointD GetRelativeOrigin() const;
  PointD GetRelativeSize() const;
  // Children first, then the tile itself: every visible tile down to the split limit is
  // requested, and the held ones are kept for drawing.
  void CollectRenderedQuads(const QuadSplitLimits& limits);

 private:
  std::int32_t x_;
  std::int32_t y_;
  std::int32_t level_;
  CachedValue<TMarshalRect<float>> rect_;
};

class RenderedBackgroundQuad : public CartavelObjectBase {
 public:
  using CartavelObjectBase::CartavelObjectBase;
  void Draw();

  TMarshalRect<float> rect{0.0f, 0.0f, 0.0f, 0.0f};
  std::int32_t level = 0;
  ImagePtr image;
};

}  // namespace Cartavel
