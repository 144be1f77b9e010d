/*
 * Runs the background pass of a frame and carries the background's coordinate system across the
 * interface as plain records. A pass walks the pyramid from its single top tile, which fills the
 * frame state's list, then sorts that list by level and draws it.
 */
#include "MapBackgroundQuadRoot.h"

#include "BufferedRender.h"
#include "FrameState.h"
#include "ImageStorageManager.h"
#include "MapBackgroundQuad.h"
#include "RenderConfig.h"

#include <algorithm>
#include <cstring>

namespace Cartavel {

CoordSystemInfo* MapBackgroundQuadRoot::GetCoordSystem(CoordSystemInfo* out) {
  const CoordSystemDescription d = DescribeOuterCoordSystem(*coordSystem);
  out->kind = d.kind;
  std::memcpy(out->parameters, d.parameters.data(), sizeof out->parameters);
  return out;
}

void MapBackgroundQuadRoot::SetCoordSystem(const CoordSystemInfo& info) {
  CoordSystemDescription d{info.kind, {}};
  std::memcpy(d.parameters.data(), info.parameters, sizeof info.parameters);
  coordSystem = CreateOuterCoordSystem(d);
}

void MapBackgroundQuadRoot::DrawBasicPresentation(PlacedLabels&) {
  const RenderSettings& settings = GetRenderConfig().GetSettingsRecord();
  if (settings.IsBackgroundDisabled != 0) return;
  MapInfo info;
  GetImageStorageManager().GetMapInfo(info);
  const QuadSplitLimits limits{info.mipLevelMax, GetImageStorageManager().GetEnlargedTileSize()};
  // With a zero limit any tile of positive width would split, so the walk would request the
  // visible tiles of all levels down to the deepest.
  if (limits.minSplitWidth == 0.0f) return;
  MapBackgroundQuad root(GetCore(), 0, 0, 0);
  root.CollectRenderedQuads(limits);
  auto& quads = GetRenderConfig().GetFrameState().renderedQuads;
  // The walk lists children before their parent, so the order has to be turned round. The sort
  // need not be stable, as tiles of one level do not overlap.
  std::sort(quads.begin(), quads.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
  for (const auto& quad : quads) quad->Draw();
  if (settings.ShowDebugInfo == 0) return;
  GraphicState outline;
  outline.colour = {255, 255, 255, 255};
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({outline, {2, 3, 0}});
  for (const auto& quad : quads) buffer.AddRectOutline(quad->rect.left, quad->rect.top, quad->rect.right, quad->rect.bottom);
}

}  // namespace Cartavel
