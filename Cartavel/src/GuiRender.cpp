/*
 * Queues the centre cursor and, when debugging is on, a block of statistics into the buffered
 * renderer. Each part first selects a batch by state and key, then adds its primitive. The
 * statistics are collected afresh on each draw from the frame state, the image cache, the timer
 * and the quad tree.
 */
#include "GuiRender.h"

#include "BackgroundParts.h"
#include "Controller.h"
#include "LayersDrawingManager.h"
#include "RenderConfig.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/format.hpp>

namespace Cartavel {

void GuiRender::Draw() {
  DrawCenterCursor();
  if (GetRenderConfig().GetSettingsRecord().ShowDebugInfo != 0) DrawStatistics();
}

void GuiRender::DrawCenterCursor() {
  const ResourceRecord& resources = GetRenderConfig().GetResources();
  // The chosen picture is dereferenced at once for its size, so both cursor resources must be
  // loaded before the first draw.
  IImageHandle* image =
      GetLayersDrawingManager().HasSelectedShape() ? resources.centerCursorSelected : resources.centerCursor;
  const float w = static_cast<float>(image->GetWidth()), h = static_cast<float>(image->GetHeight());
  const PointF c = GetRenderConfig().GetViewportCenter();
  // The picture is centred on the viewport centre: 32 by 32 pixels around (400, 300) spans (384,
  // 284) to (416, 316).
  const float left = c.x - w * 0.5f, top = c.y - h * 0.5f;
  GraphicState state;
  state.colour = {255, 255, 255, 255};
  state.image = image;
  BufferedRender& buffer = GetBufferedRender();
  buffer.GetBatch({state, {6, 2, 0}});
  buffer.AddImage({left, top, left + w, top + h});
}

namespace {
template <class T>
std::wstring Line(const wchar_t* pattern, const T& value) {
  return (boost::wformat(pattern) % value).str();
}
}  // namespace

std::wstring GuiRender::BuildStatisticsText() {
  // The lines stay in the member for Lines() after the call; without the clear they would pile up
  // frame by frame.
  lines_.clear();
  const ImageCacheStatistics cache = GetImageCacheManager().GetStatistics();
  FrameState& frame = GetRenderConfig().GetFrameState();
  lines_.push_back(Line(L"Frame number: %1%", frame.GetFrameNumber()));
  lines_.push_back(Line(L"Average FPS: %1%", frame.GetFramesPerSecond()));
  lines_.push_back(Line(L"Average Frame Render Time: %1% sec", frame.GetAverageFrameTime()));
  lines_.push_back(Line(L"All image cache items: %1%", cache.cachedImages));
  lines_.push_back(Line(L"Non empty image count: %1%", cache.nonEmptyImages));
  lines_.push_back(Line(L"Empty image count: %1%", cache.emptyImages));
  lines_.push_back(Line(L"Images in loading queue: %1%", cache.queuedRequests));
  lines_.push_back(Line(L"Timer status: %1%", GetController().IsTimerRunning() ? 1 : 0));
  const GeomertyQuadTree& index = GetLayersDrawingManager().GetQuadTree();
  lines_.push_back(Line(L"Point count: %1%", index.GetPointCount()));
  // Both counts are taken in the quad tree before its test against the visible rectangle, so they
  // can exceed the number of points drawn.
  lines_.push_back(Line(L"Basic presentation count: %1%", frame.PresentationCounts()[0]));
  lines_.push_back(Line(L"Additional presentation count: %1%", frame.PresentationCounts()[1]));
  // Moves in steps of 0.25: a root cell three quad sizes wide gives log2(3) * 4 = 6.34, rounded up
  // to 7, hence 1.75.
  lines_.push_back(Line(L"Geometry Lod: %1%", index.geometryLod));
  return boost::algorithm::join(lines_, L"\n");
}

void GuiRender::DrawStatistics() {
  GraphicState state;
  state.colour = {0, 192, 0, 255};
  state.font = GetRenderConfig().GetResources().statisticsFont;
  BufferedRender& buffer = GetBufferedRender();
  // Stage 7 is kOverlayStage, so the text still appears while buffered rendering is switched off.
  buffer.GetBatch({state, {7, 4, 0}});
  const std::wstring text = BuildStatisticsText();
  buffer.AddText({100.0f, 50.0f}, text.c_str());
}

}  // namespace Cartavel
