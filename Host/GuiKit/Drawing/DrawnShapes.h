#pragma once
// What the graphics back end drew besides texts, one primitive or image blit at a time, for a
// watcher of a frame (the layout check sees where glyphs and drawings lie under or over texts
// this way). Nothing watches by default; the back end reports only while an observer is set.
// GUI thread only.

#include <functional>
#include <utility>

#include "GuiKit/Core/CGUIColor.h"
#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/KitTypes.h"

struct CGUIImageData;

struct DrawnShape {
  enum class Kind { Line, Outline, Fill, Image };
  Kind kind = Kind::Fill;
  // Absolute pixels: a line's two end points as (x1, y1) and (x2, y2); otherwise the box drawn
  // into (an outline on its innermost pixels, an ellipse inside it, an image stretched over it).
  CGUIRect box;
  bool ellipse = false;
  eC_Value lineWidth = 1;
  // The primitive's colour; an image's is white with the blit's opacity.
  CGUIColor colour;
  // The clip rectangle the drawing was cut to.
  CGUIRect clip;
  // Images: the id and the decoded picture (valid during the call only).
  ImageResource_t image{};
  const CGUIImageData* picture = nullptr;
};

namespace DrawnShapes {

using DrawObserver = std::function<void(const DrawnShape&)>;
// The process's one observer, empty by default.
DrawObserver& Observer();
// Returns the previous observer.
inline DrawObserver SetDrawObserver(DrawObserver observer) {
  DrawObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}
bool IsObserved();
// Called by the back end for each drawing while an observer is set.
void Report(const DrawnShape& shape);

}  // namespace DrawnShapes
