#pragma once
// An RGBA picture being drawn (straight alpha, top row first), with the few shapes the program's
// pictures are made of. Edges are anti-aliased by coverage.

#include <cstdint>
#include <vector>

namespace AssetGen {

// Which corners a rounded shape rounds.
enum Corner : unsigned { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8, kAllCorners = 15 };

// A coverage mask (0 to 255 per pixel), e.g. a rendered glyph or line of text.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
};

class Canvas {
 public:
  Canvas(unsigned width, unsigned height);

  unsigned Width() const { return width_; }
  unsigned Height() const { return height_; }
  const std::vector<uint8_t>& Rgba() const { return rgba_; }
  uint32_t PixelArgb(unsigned x, unsigned y) const;

  // Blends `argb` over the pixel with the extra coverage `amount` (0 to 1).
  void Blend(int x, int y, uint32_t argb, float amount);
  void Fill(uint32_t argb);
  // A rectangle with the given corners rounded by `radius`.
  void FillRoundRect(float x0, float y0, float x1, float y1, float radius, unsigned corners, uint32_t argb);
  // The outline of a rounded rectangle, `thickness` wide, inside the given bounds.
  void StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float thickness, uint32_t argb);
  void FillCircle(float cx, float cy, float radius, uint32_t argb);
  // A straight stroke `width` wide between the two points, with round ends.
  void StrokeSegment(float x0, float y0, float x1, float y1, float width, uint32_t argb);
  // The polygon of the corners (x0, y0, x1, y1, ...), filled by the even-odd rule.
  void FillPolygon(const std::vector<float>& corners, uint32_t argb);
  void DrawCoverage(const Coverage& mask, int x, int y, uint32_t argb);

 private:
  unsigned width_;
  unsigned height_;
  std::vector<uint8_t> rgba_;
};

}  // namespace AssetGen
