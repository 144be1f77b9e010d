/*
 * Collects a frame's primitives, images and texts in batches and replays them through the render
 * back end. GetBatch has to come first: it finds or makes the batch, through a small ring of
 * recent selections or the map by key and then by state, and the Add calls append to that current
 * batch. Flush walks the map in key order, joins neighbouring batches of equal state into runs and
 * draws each run in turn. The content stays until Clear, so it can be flushed again.
 */
#include "BufferedRender.h"

#include "GraphicStateController.h"
#include "RenderConfig.h"
#include "RenderCounters.h"

#include <boost/tokenizer.hpp>

#include <stdexcept>
#include <vector>

namespace Cartavel {

BufferedRender::BufferedRender(MapControlCore& core) : CartavelObjectBase(core) {}

BufferedRender::Entry* BufferedRender::FindRecent(const BatchKey& batchKey) const {
  if (batchKey.state.image != nullptr) return nullptr;
  // Newest first: runs of one batch (the markers of a layer) find it at once.
  for (std::size_t n = 0; n < recentCount_; ++n) {
    // recentNext_ is the slot written next, so the newest entry lies just before it. Adding
    // kRecent keeps the unsigned sum from dropping below zero: with recentNext_ = 1, n = 0 reads
    // slot 0 and n = 1 reads slot 3.
    const Recent& r = recent_[(recentNext_ + kRecent - 1 - n) % kRecent];
    if (r.key.stage == batchKey.key.stage && r.key.order == batchKey.key.order &&
        r.key.subOrder == batchKey.key.subOrder && r.state == batchKey.state)
      return r.entry;
  }
  return nullptr;
}

void BufferedRender::RememberRecent(const BatchKey& batchKey, Entry* entry) {
  if (batchKey.state.image != nullptr) return;
  recent_[recentNext_] = Recent{batchKey.key, batchKey.state, entry};
  recentNext_ = (recentNext_ + 1) % kRecent;
  if (recentCount_ < kRecent) ++recentCount_;
}

void BufferedRender::GetBatch(const BatchKey& batchKey) {
  if (Entry* entry = FindRecent(batchKey)) {
    // Selecting the current batch again is not recorded, so a long run of one batch does not push
    // the others out of the ring.
    if (entry != current_) RememberRecent(batchKey, entry);
    current_ = entry;
    return;
  }
  auto keyEntry = batches_.find(batchKey.key);
  if (keyEntry == batches_.end()) {
    StateMap states(11);
    states.max_load_factor(1.0f);
    keyEntry = batches_.emplace(batchKey.key, std::move(states)).first;
  }
  auto stateEntry = keyEntry->second.try_emplace(batchKey.state).first;
  // Both maps keep their elements in place when others are inserted, even on a rehash, so this
  // pointer and those in the ring hold until Clear.
  current_ = &*stateEntry;
  RememberRecent(batchKey, current_);
}

void BufferedRender::Clear() {
  batches_.clear();
  current_ = nullptr;
  // The ring points into the maps just emptied, so it must be forgotten with them.
  recentCount_ = recentNext_ = 0;
}

// Every caller takes its batch with GetBatch first.
BufferedRender::Entry& BufferedRender::Current() { return *current_; }

void BufferedRender::AddPrimitives(int type, const OpenGL::Vertex2* vertices, int count) {
  if (type < 0 || type >= PrimitiveType::Count) throw std::out_of_range("invalid vector<T> subscript");
  auto& lists = Current().second.primitives[static_cast<std::size_t>(type)];
  // Points, lines and triangles stand alone, so the vertices of many calls can share one list and
  // one draw call. A strip would run on from one call's last vertex into the next call's first, so
  // the other types get a list per call: two filled rectangles make two lists of 4, two outlines
  // one list of 16.
  const bool joined = type == PrimitiveType::Points || type == PrimitiveType::Lines || type == PrimitiveType::Triangles;
  if (!joined || lists.empty()) lists.emplace_back();
  // A count of zero or less may leave an empty list behind, which Run::Draw skips.
  if (count > 0) lists.back().insert(lists.back().end(), vertices, vertices + count);
}

void BufferedRender::AddPoint(const OpenGL::Vertex2& point) {
  AddPrimitives(PrimitiveType::Points, &point, 1);
  GetRenderCounters().AddPoint({point.x, point.y});
}

void BufferedRender::AddText(const OpenGL::Vertex2& position, const wchar_t* text) {
  Current().second.texts.push_back({position, text ? std::wstring(text) : std::wstring()});
}

void BufferedRender::AddMultilineText(const OpenGL::Vertex2& position, const std::wstring& text) {
  // The line step is measured with the current batch's font, so the batch must be selected before
  // the text is added.
  const int font = Current().first.font;
  float y = position.y;
  for (const std::wstring& line : SplitLines(text)) {
    float width = 0.0f, height = 0.0f;
    GetRender().MeasureText(line.c_str(), font, &width, &height);
    AddText({position.x, y}, line.c_str());
    y += height;
  }
}

void BufferedRender::AddImage(const ImageRect& rect) { Current().second.images.push_back(rect); }

void BufferedRender::AddImageCentered(const OpenGL::Vertex2& centre) {
  IImageHandle* image = Current().first.image;
  // Without an image the rectangle shrinks to the centre point. A 20 by 10 image centred at (100,
  // 50) covers 90 to 110 across and 45 to 55 down.
  const float w = image ? static_cast<float>(image->GetWidth()) : 0.0f;
  const float h = image ? static_cast<float>(image->GetHeight()) : 0.0f;
  const float left = centre.x - w * 0.5f, top = centre.y - h * 0.5f;
  AddImage({left, top, left + w, top + h});
}

void BufferedRender::AddRectOutline(float left, float top, float right, float bottom) {
  // Four separate segments, each corner given twice, so that outlines can share the joined Lines
  // list.
  const OpenGL::Vertex2 v[8] = {{left, top},     {left, bottom}, {left, bottom}, {right, bottom},
                                {right, bottom}, {right, top},   {right, top},   {left, top}};
  AddPrimitives(PrimitiveType::Lines, v, 8);
}

void BufferedRender::AddFilledRect(float left, float top, float right, float bottom) {
  // The corners zigzag because a strip builds triangles from vertices 0-1-2 and 1-2-3; going round
  // the rectangle instead would leave part of it unfilled.
  const OpenGL::Vertex2 v[4] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
  AddPrimitives(PrimitiveType::TriangleStrip, v, 4);
}

std::size_t BufferedRender::BatchCount() const {
  std::size_t count = 0;
  for (const auto& group : batches_) count += group.second.size();
  return count;
}

namespace {

void CheckResult(const Dll::Result& result) {
  if (result.code != Dll::ResultCode::Success) throw std::domain_error(result.message);
}

// Raises ExitEvent however the flush ends, so the kit's drawing state is always restored.
class FlushGuard {
 public:
  explicit FlushGuard(GraphicStateControllerImpl& controller) : controller_(controller) {}
  ~FlushGuard() { controller_.process_event(ExitEvent{}); }

 private:
  GraphicStateControllerImpl& controller_;
};

}  // namespace

namespace {

// Consecutive batches of one state drawn as one: every list of a type from every batch before the
// next type, then the images, then the texts, with one state application for the whole run.
struct Run {
  // Points at a key inside batches_, as parts points at its values, so a run is usable only while
  // the buffer is unchanged.
  const GraphicState* state;
  std::vector<const PrimitiveBatch*> parts;

  bool IsEmpty() const {
    for (const PrimitiveBatch* part : parts)
      if (!part->IsEmpty()) return false;
    return true;
  }
  bool HasTexts() const {
    for (const PrimitiveBatch* part : parts)
      if (!part->texts.empty()) return true;
    return false;
  }
  void Draw(IRender& render) const {
    for (int type = 0; type < PrimitiveType::Count; ++type)
      for (const PrimitiveBatch* part : parts)
        for (const VertexList& list : part->primitives[static_cast<std::size_t>(type)])
          if (!list.empty()) render.DrawPrimitives(type, list.data(), static_cast<int>(list.size()));
    for (const PrimitiveBatch* part : parts)
      for (const ImageRect& r : part->images) CheckResult(render.DrawImage(r.left, r.top, r.right, r.bottom));
  }
  void DrawTexts(IRender& render) const {
    for (const PrimitiveBatch* part : parts) part->DrawTexts(render);
  }
};

}  // namespace

void BufferedRender::Flush() {
  const bool bufferDisabled = GetRenderConfig().GetSettingsRecord().IsBufferedRenderDisabled != 0;
  std::vector<Run> runs;
  for (const auto& group : batches_) {
    // With buffering disabled, batches of other stages are still collected and kept, but only the
    // overlay is drawn.
    if (bufferDisabled && group.first.stage != kOverlayStage) continue;
    for (const auto& entry : group.second) {
      // Equal states join across keys too: states A, A, B give two runs, A, B, A three. A
      // different key alone therefore does not keep one batch's images ahead of the next batch's
      // primitives.
      if (runs.empty() || *runs.back().state != entry.first) runs.push_back({&entry.first, {}});
      runs.back().parts.push_back(&entry.second);
    }
  }
  IRender& render = GetRender();
  GraphicStateControllerImpl controller(render);
  // Declared after the controller, so it is destroyed first and its ExitEvent still reaches a live
  // controller, also when an exception unwinds.
  FlushGuard guard(controller);
  for (const Run& run : runs) {
    if (!run.IsEmpty()) {
      controller.process_event(OpenGlModeEvent{});
      CheckResult(render.PushMatrix());
      try {
        run.state->Apply(*this);
        run.Draw(render);
      } catch (...) {
        // The result of this pop is not checked, so that the first error is the one that reaches
        // the caller.
        render.PopMatrix();
        throw;
      }
      CheckResult(render.PopMatrix());
    }
    // Texts come after the matrix is popped and in the other mode, so a run's texts follow its own
    // primitives and images but precede the next run's.
    if (run.HasTexts()) {
      controller.process_event(GuilianiModeEvent{});
      run.state->ApplyText(render);
      run.DrawTexts(render);
    }
  }
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  using Separator = boost::char_separator<wchar_t>;
  boost::tokenizer<Separator, std::wstring::const_iterator, std::wstring> lines(text, Separator(L"\n"));
  return std::vector<std::wstring>(lines.begin(), lines.end());
}

void MeasureMultilineText(IRender& render, const std::wstring& text, int font, float& width, float& height) {
  float w = 0.0f, h = 0.0f;
  for (const std::wstring& line : SplitLines(text)) {
    float lw = 0.0f, lh = 0.0f;
    render.MeasureText(line.c_str(), font, &lw, &lh);
    w = std::max(w, lw);
    h += lh;
  }
  width = w;
  height = h;
}

TextExtentCache::Extent TextExtentCache::GetExtent(IRender& render, const std::wstring& text, int font) {
  // Holds one text only, so alternating between two texts measures each time. The initial 0 by 0
  // already fits the initial empty text, which has no lines.
  if (text != text_ || font != font_) {
    text_ = text;
    font_ = font;
    MeasureMultilineText(render, text, font, extent_.width, extent_.height);
  }
  return extent_;
}

}  // namespace Cartavel
