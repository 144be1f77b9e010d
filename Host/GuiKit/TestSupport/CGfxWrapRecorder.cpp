/*
 * Stands in for a real graphics wrapper by turning drawing calls into text lines, appended to one
 * list in call order. Besides the lines it keeps a little state that answers queries: image sizes
 * set by the test, the set of loaded images and whether the last colour blends. Tests compare the
 * lines as strings, so the word order, spacing and number format are part of the contract.
 */
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"

#include <sstream>

namespace {

// Puts a space before each value, so the result can follow a call name directly: {1, 2} gives " 1
// 2".
std::string Values(std::initializer_list<eC_Value> values) {
  std::string text;
  for (eC_Value v : values) text += " " + FormatRecordedValue(v);
  return text;
}

}  // namespace

std::string FormatRecordedValue(eC_Value value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// substr(1) drops the leading space; callers that add a name supply their own.
std::string FormatRecordedRect(const CGUIRect& r) { return Values({r.x1, r.y1, r.x2, r.y2}).substr(1); }

void CGfxWrapRecorder::SetForegroundColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  // Alpha 255 is opaque and turns blending off; 254 already turns it on.
  blending_ = alpha < 255;
  Record("SetForegroundColor " + std::to_string(red) + " " + std::to_string(green) + " " +
         std::to_string(blue) + " " + std::to_string(alpha));
}

void CGfxWrapRecorder::SetLineWidth(eC_Value width) { Record("SetLineWidth" + Values({width})); }

void CGfxWrapRecorder::Line(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) {
  Record("Line" + Values({x1, y1, x2, y2}));
}

void CGfxWrapRecorder::Rect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) {
  Record("Rect" + Values({x1, y1, x2, y2}));
}

void CGfxWrapRecorder::FilledRect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) {
  Record("FilledRect" + Values({x1, y1, x2, y2}));
}

void CGfxWrapRecorder::Ellipse(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2, bool filled) {
  // The fill flag is recorded through the call name, not as an extra value.
  Record(std::string(filled ? "FilledEllipse" : "Ellipse") + Values({x1, y1, x2, y2}));
}

void CGfxWrapRecorder::BlitImgExt(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width,
                                  eC_Value height, uint8_t alpha) {
  // Image 7 at 10, 20 with size 30 by 40 and alpha 255 gives "BlitImgExt 7 10 20 30 40 255"; the
  // last two coordinates are a size, not a corner.
  Record("BlitImgExt " + std::to_string(image) + Values({x, y, width, height}) + " " + std::to_string(alpha));
}

unsigned CGfxWrapRecorder::GetImgWidth(ImageResource_t image) const {
  auto it = sizes_.find(image);
  // An image without a size set by the test measures 0, whether or not it is loaded.
  return it == sizes_.end() ? 0 : it->second.first;
}

unsigned CGfxWrapRecorder::GetImgHeight(ImageResource_t image) const {
  auto it = sizes_.find(image);
  return it == sizes_.end() ? 0 : it->second.second;
}

void CGfxWrapRecorder::SetCliprect(const CGUIRect& rect) {
  // The base class still gets the rectangle, so its own clip handling goes on as usual.
  CGfxWrap::SetCliprect(rect);
  Record("SetCliprect " + FormatRecordedRect(rect));
}

void CGfxWrapRecorder::StartFrame(const CGUIRect& area) { Record("StartFrame " + FormatRecordedRect(area)); }

void CGfxWrapRecorder::PresentFrame(const CGUIRect& area) {
  Record("PresentFrame " + FormatRecordedRect(area));
}

void CGfxWrapRecorder::LoadImgImpl(const eC_String& path, const ImageResource_t& image) {
  // Recorded before the outcome is known, so failed attempts show up in the list too.
  Record("LoadImg " + std::to_string(image) + " " + path.ToUtf8());
  if (failing_.count(path.ToUtf8())) {
    // An image loaded earlier under this id is forgotten, so a failed reload leaves the slot
    // empty.
    loaded_.erase(image);
    return;
  }
  loaded_.insert(image);
}

void CGfxWrapRecorder::UnloadImg(const ImageResource_t& image) {
  // Also recorded for an image that is not loaded, which lets a test notice surplus unloads.
  Record("UnloadImg " + std::to_string(image));
  loaded_.erase(image);
}

void CGfxWrapRecorder::ClearRenderTarget(const CGUIColor& c) {
  Record("ClearRenderTarget " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) +
         " " + std::to_string(c.a));
}

void CGfxWrapRecorder::BlitBitmap(int id, eC_Value absX, eC_Value absY, uint8_t alpha) {
  Record("BlitBitmap " + std::to_string(id) + Values({absX, absY}) + " " + std::to_string(alpha));
}

bool CGfxWrapRecorder::BeginBitmapDrawing(CGUIBitmapPlane& plane) {
  // The line carries the plane's id and source position, under the name "DrawToBitmap"; the
  // matching end is "DrawToScreen" with the same id.
  Record("DrawToBitmap " + std::to_string(plane.GetID()) + Values({plane.GetSourceX(), plane.GetSourceY()}));
  return true;
}

void CGfxWrapRecorder::EndBitmapDrawing(CGUIBitmapPlane& plane) {
  Record("DrawToScreen " + std::to_string(plane.GetID()));
}
