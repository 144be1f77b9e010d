#pragma once
// The strips' canvas on the display: single lines, filled boxes and texts through the kit's graphics and font
// wrappers; vertex lists as OpenGL ES vertex arrays between the program's 2D state brackets when
// the display is drawn with GL, else segment by segment through the graphics wrapper (the
// recording wrapper of the tests).

#include "Screens/SpectrumScreens/ISliceCanvas.h"

namespace SpectrumScreens {

class KitSliceCanvas : public ISliceCanvas {
 public:
  KitSliceCanvas();

  void SetColour(int red, int green, int blue, int alpha) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void LineStrip(const std::vector<float>& vertices) override;
  void Lines(const std::vector<float>& vertices) override;
  void Triangles(const std::vector<float>& vertices) override;
  void Fill(float x1, float y1, float x2, float y2) override;
  void SetFont(SliceFont font) override;
  std::pair<float, float> Measure(const std::wstring& text) override;
  void Text(float x, float y, const std::wstring& text) override;

 private:
  bool gl_ = false;
  bool fontUsable_ = false;
  unsigned colour_ = 0xff000000u;
};

}  // namespace SpectrumScreens
