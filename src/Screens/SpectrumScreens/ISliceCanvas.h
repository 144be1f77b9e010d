#pragma once
// What a graph strip draws on: single lines in the current colour, vertex lists (x, y pairs) as
// one line strip, as separate lines or as triangles, filled boxes, and texts in one of the two
// strip fonts.
// The kit canvas draws on the display; the tests record the calls.

#include <string>
#include <utility>
#include <vector>

namespace SpectrumScreens {

enum class SliceFont { kLabel, kMarker };

class ISliceCanvas {
 public:
  virtual ~ISliceCanvas() = default;
  virtual void SetColour(int red, int green, int blue, int alpha) = 0;
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
  virtual void LineStrip(const std::vector<float>& vertices) = 0;
  virtual void Lines(const std::vector<float>& vertices) = 0;
  virtual void Triangles(const std::vector<float>& vertices) = 0;
  // The box from (x1, y1) to (x2, y2), filled in the current colour.
  virtual void Fill(float x1, float y1, float x2, float y2) = 0;
  virtual void SetFont(SliceFont font) = 0;
  // Width and height of the text in the current font.
  virtual std::pair<float, float> Measure(const std::wstring& text) = 0;
  virtual void Text(float x, float y, const std::wstring& text) = 0;
};

}  // namespace SpectrumScreens
