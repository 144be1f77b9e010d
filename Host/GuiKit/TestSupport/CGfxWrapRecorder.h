#pragma once
// A graphics wrapper without hardware: records every call it gets as one text line, so tests
// can check what was drawn and in which order. Image sizes are whatever the test sets.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GuiKit/Drawing/CGfxWrap.h"

class CGfxWrapRecorder : public CGfxWrap {
 public:
  CGfxWrapRecorder(unsigned width = 800, unsigned height = 480) : width_(width), height_(height) {}

  unsigned GetPhysicalScreenWidth() const override { return width_; }
  unsigned GetPhysicalScreenHeight() const override { return height_; }

  void SetForegroundColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) override;
  void SetLineWidth(eC_Value width) override;
  void Line(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) override;
  void Rect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) override;
  void FilledRect(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) override;
  void Ellipse(eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2, bool filled) override;
  void BlitImgExt(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                  uint8_t alpha = 255) override;
  unsigned GetImgWidth(ImageResource_t image) const override;
  unsigned GetImgHeight(ImageResource_t image) const override;
  void SetCliprect(const CGUIRect& rect) override;
  void UnloadImg(const ImageResource_t& image) override;
  bool IsImgLoaded(const ImageResource_t& image) const override { return loaded_.count(image) != 0; }
  void ClearRenderTarget(const CGUIColor& colour) override;
  void BlitBitmap(int id, eC_Value absX, eC_Value absY, uint8_t alpha = 255) override;
  // Paths whose loading fails (the slot stays empty), as a missing file would.
  void SetFailingPath(const std::string& utf8Path) { failing_.insert(utf8Path); }

  void SetImageSize(ImageResource_t image, unsigned width, unsigned height) {
    sizes_[image] = {width, height};
  }
  bool IsBlending() const { return blending_; }
  // Lets a font wrapper (or a test) add its own lines in drawing order.
  void Record(const std::string& line) { calls_.push_back(line); }
  const std::vector<std::string>& GetCalls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 protected:
  void StartFrame(const CGUIRect& area) override;
  void PresentFrame(const CGUIRect& area) override;
  void LoadImgImpl(const eC_String& path, const ImageResource_t& image) override;
  bool BeginBitmapDrawing(CGUIBitmapPlane& plane) override;
  void EndBitmapDrawing(CGUIBitmapPlane& plane) override;

 private:
  unsigned width_, height_;
  bool blending_ = false;
  std::map<ImageResource_t, std::pair<unsigned, unsigned>> sizes_;
  std::vector<std::string> calls_;
  std::set<ImageResource_t> loaded_;
  std::set<std::string> failing_;
};

// Numbers as the recorder writes them: shortest form, "10" rather than "10.000000".
std::string FormatRecordedValue(eC_Value value);
std::string FormatRecordedRect(const CGUIRect& rect);
