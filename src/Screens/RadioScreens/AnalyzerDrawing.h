#pragma once
// The analyzer's picture: white ground, the frequency/dBm grid with its labels, the units, the
// FQ915 USA channel markers and the trace of the current sweep (what is left of the previous
// one in the other colour). Drawn through a small canvas so that tests can record it.

#include <string>

#include "Screens/RadioScreens/AnalyzerSweep.h"

namespace RadioScreens {

class IAnalyzerCanvas {
 public:
  virtual ~IAnalyzerCanvas() = default;
  virtual void Colour(int red, int green, int blue, int alpha) = 0;
  virtual void Fill(float x1, float y1, float x2, float y2) = 0;
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
  virtual void Text(float x, float y, const std::wstring& text) = 0;
};

struct AnalyzerPicture {
  float width = 800;
  float height = 480;
  // The FQ915 module in the USA region: its 128 channels are marked.
  bool usaChannels = false;
};

// The white ground, the grid with its labels and the units: every redraw.
void DrawAnalyzerBackground(IAnalyzerCanvas& canvas, const AnalyzerPicture& picture, const AnalyzerRange& range);
// The channel markers and the trace: only while the sweep runs.
void DrawSpectrumTrace(IAnalyzerCanvas& canvas, const AnalyzerPicture& picture, const AnalyzerSweep& sweep);
// Both, one after the other.
void DrawAnalyzer(IAnalyzerCanvas& canvas, const AnalyzerPicture& picture, const AnalyzerSweep& sweep);

}  // namespace RadioScreens
