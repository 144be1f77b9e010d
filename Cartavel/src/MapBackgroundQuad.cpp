/*
 * Walks the tile pyramid depth first from a given tile and records what the frame can draw. A
 * tile's indexes give its screen rectangle through the map viewer, and that rectangle decides
 * visibility, splitting and request priority. Tiles whose image is held go into the frame state's
 * list, and drawing is a separate pass over that list.
 */
#include "MapBackgroundQuad.h"

#include "BufferedRender.h"
#include "FrameState.h"
#include "MapViewer.h"
#include "RenderConfig.h"

#include <algorithm>
#include <cmath>

namespace Cartavel {

MapBackgroundQuad::MapBackgroundQuad(MapControlCore& core, std::int32_t x, std::int32_t y, std::int32_t level)
    : CartavelObjectBase(core), x_(x), y_(y), level_(level) {
  // The handler holds this object's address. CreateChild returns a prvalue, which C++17 builds
  // directly in the caller's variable, so the address stays right.
  rect_.SetHandler([this] { return CalcRect(); });
}

TMarshalRect<float> MapBackgroundQuad::CalcRect() const {
  // A tile's side is 2^-level of the unit square: x 3 at level 2 has side 0.25 and spans 0.75 to
  // 1.
  const double s = std::ldexp(1.0, -level_);
  const PointF a = GetMapViewer().MapToScreen({x_ * s, y_ * s});
  const PointF b = GetMapViewer().MapToScreen({x_ * s + s, y_ * s + s});
  return {a.x, a.y, b.x, b.y};
}

bool MapBackgroundQuad::IsInView() {
  const TMarshalRect<float>& r = GetRect();
  const TMarshalRect<float>& v = GetRenderConfig().GetViewport();
  return std::max(r.left, v.left) <= std::min(r.right, v.right) && std::max(r.top, v.top) <= std::min(r.bottom, v.bottom);
}

bool MapBackgroundQuad::NeedsSplit(const QuadSplitLimits& limits) {
  const TMarshalRect<float>& r = GetRect();
  // Both limits are strict: with a minimum of 300, a tile 300 pixels wide stays whole and one 301
  // wide may split.
  return limits.maxLevel > level_ && limits.minSplitWidth < r.right - r.left;
}

ImageCacheKey MapBackgroundQuad::GetCacheKey() const {
  return {level_, x_, y_, GetImageStorageManager().GetCurrentLayerId()};
}

MapBackgroundQuad MapBackgroundQuad::CreateChild(int dx, int dy) const {
  return MapBackgroundQuad(GetCore(), 2 * x_ + dx, 2 * y_ + dy, level_ + 1);
}

PointD MapBackgroundQuad::GetRelativeOrigin() const {
  const double s = std::ldexp(1.0, -level_);
  return {x_ * s, y_ * s};
}

PointD MapBackgroundQuad::GetRelativeSize() const {
  const double s = std::ldexp(1.0, -level_);
  return {s, s};
}

void MapBackgroundQuad::CollectRenderedQuads(const QuadSplitLimits& limits) {
  if (!IsInView()) return;
  MapInfo info;
  GetImageStorageManager().GetMapInfo(info);
  if (level_ > info.mipLevelMax) return;
  // A map info may name levels deeper than an int's indexes reach (a file edited by hand): the
  // children of the deepest level would wrap their indexes, so that level is not split.
  if (NeedsSplit(limits) && level_ < kMaxPyramidLevel) {
    for (const auto& d : {std::make_pair(0, 0), std::make_pair(0, 1), std::make_pair(1, 0), std::make_pair(1, 1)}) {
      MapBackgroundQuad child = CreateChild(d.first, d.second);
      child.CollectRenderedQuads(limits);
    }
  }
  const TMarshalRect<float>& r = GetRect();
  const PointF c{(r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f};
  const PointF p = GetRenderConfig().GetViewportCenter();
  // Squared pixel distance from the tile's middle to the viewport's: 30 across and 40 down gives
  // 2500.
  const float priority = (c.x - p.x) * (c.x - p.x) + (c.y - p.y) * (c.y - p.y);
  ImagePtr image = GetImageCacheManager().GetImage(GetCacheKey(), priority);
  if (!image || image->IsEmpty()) return;
  auto rendered = std::make_shared<RenderedBackgroundQuad>(GetCore());
  rendered->rect = r;
  rendered->level = level_;
  rendered->image = std::move(image);
  GetRenderConfig().GetFrameState().renderedQuads.push_back(std::move(rendered));
}

void RenderedBackgroundQuad::Draw() {
  const float tile = GetImageStorageManager().GetEnlargedTileSize();
  const float w = rect.right - rect.left;
  // Alpha stays full until the width passes half of that sum, then falls: with a tile size of 256,
  // a width of 262400 gives 0.5 and alpha 127. A zero width divides to infinity, which clamps to
  // 1.
  const float q = (tile + 262144.0f) / w * 0.5f;
  // clamp lets a NaN through, and casting one to a byte is undefined, so it is replaced first.
  const float a = std::isnan(q) ? 1.0f : std::clamp(q, 0.0f, 1.0f);
  GraphicState state;
  state.colour = {255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)};
  state.image = image.get();
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({state, {2, 2, level}});
  buffer.AddImage({rect.left, rect.top, rect.right, rect.bottom});
}

}  // namespace Cartavel
