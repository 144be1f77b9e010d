/*
 * Draws the analyzer's picture onto a canvas in two layers: a background that depends on the range
 * alone, and a trace that needs the sweep's points. Both place things with the same margins, 50 px
 * at the sides and 30 px at the top, so a change to one layer's geometry must be made in the
 * other. The range must have its stop above its start, as the trace divides by the difference.
 */
#include "Screens/RadioScreens/AnalyzerDrawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace RadioScreens {

namespace {

constexpr float kX0 = 50;
constexpr float kY0 = 30;
// The first frequency label starts this far left of its line: the lowest level label ("-140")
// ends at x 38 in the screen's font, level with it, and one more pixel left would touch it.
constexpr float kFirstLabelShift = 10;
// "MHz" stands this far from the screen's right and bottom edges: its line (37 x 20 px in the
// screen's font) then ends inside the screen and above the bottom line (the lowest 56 px).
constexpr float kUnitFromRight = 40;
constexpr float kUnitFromBottom = 76;

void Black(IAnalyzerCanvas& c) { c.Colour(0, 0, 0, 255); }
void DarkGreen(IAnalyzerCanvas& c) { c.Colour(0, 144, 0, 255); }
void SweepColour(IAnalyzerCanvas& c, bool flag) {
  if (flag)
    c.Colour(0, 0, 255, 255);
  else
    c.Colour(250, 0, 0, 255);
}

// Cells are cut to whole pixels: at 800 x 480 they are 50 wide and 37 high, so the grid spans x 50
// to 750 and y 30 to 400.
void DrawGrid(IAnalyzerCanvas& c, const AnalyzerPicture& p, const AnalyzerRange& range) {
  const int xsp = int((p.width - 2 * kX0) * (1.0f / 14.0f));
  const int ysp = int((p.height - 2 * kY0 - 50) * 0.1f);
  const int h = 10 * ysp;
  for (int i = 0; i <= 14; ++i) {
    const float x = kX0 + float(i * xsp);
    const bool labelled = i % 2 == 0 && i <= 12;
    if (labelled) {
      Black(c);
      const double mhz = double(range.start / 1000 + std::uint32_t(i) * ((range.stop - range.start) / 14000)) * 0.001;
      wchar_t text[32];
      std::swprintf(text, 32, L"%.3f", mhz);
      c.Text(i == 0 ? kX0 - kFirstLabelShift : x - 25, kY0 + float(h), text);
      DarkGreen(c);
    } else {
      c.Colour(144, 144, 0, 255);
    }
    c.Line(x, kY0, x, kY0 + float(h));
  }
  for (int j = 0; j <= 10; ++j) {
    const float y = kY0 + float(j * ysp);
    DarkGreen(c);
    c.Line(kX0, y, kX0 + float(14 * xsp), y);
    Black(c);
    c.Text(2, y - 7, std::to_wstring(-40 - 10 * j));
  }
}

void DrawTrace(IAnalyzerCanvas& c, const AnalyzerPicture& p, const AnalyzerSweep& sweep) {
  const AnalyzerRange& range = sweep.Range();
  const double xScale = (p.width - 100) / double(range.stop - range.start);
  // Pixels per dB: 3.7 at height 480. A level of -90 dBm lands at (90 - 40) * 3.7 + 30 = 215, on
  // the grid's own -90 line.
  const double yScale = (p.height - 110) * 0.01;
  if (p.usaChannels) {
    c.Colour(0, 255, 255, 255);
    for (int k = 0; k < 128; ++k) {
      const double f = 902200000.0 + 200000.0 * k;
      if (f < range.start || f > range.stop) continue;
      const float x = float(std::trunc((f - range.start) * xScale) + 50);
      c.Line(x, float(std::trunc(70 * yScale) + 30), x, float(std::trunc(90 * yScale) + 30));
    }
  }
  SweepColour(c, sweep.SweepFlag());
  const auto& points = sweep.Points();
  const auto x = [&](const AnalyzerPoint& point) {
    return float(std::trunc((double(point.hz) - range.start) * xScale) + 51);
  };
  const auto y = [&](const AnalyzerPoint& point) {
    return float(std::trunc((std::abs(double(point.dbm)) - 40) * yScale) + 30);
  };
  // Written as s + 1 < size so that an empty list does not wrap below zero.
  for (std::size_t s = 0; s + 1 < points.size(); ++s) {
    // Points past the write position are left from the previous sweep: at position 40, segments 0
    // to 40 keep the current colour and 41 onwards take the other.
    if (s == std::size_t(sweep.WritePosition()) + 1) SweepColour(c, !sweep.SweepFlag());
    const float x1 = x(points[s]);
    const float x2 = x(points[s + 1]);
    // Neighbours 400 px or more apart are not joined, which avoids a stroke across the plot where
    // the frequency jumps back.
    if (std::fabs(x2 - x1) < 400) c.Line(x1, y(points[s]), x2, y(points[s + 1]));
  }
}

}  // namespace

// The fill covers the whole picture, so it has to precede everything else, the trace included.
void DrawAnalyzerBackground(IAnalyzerCanvas& canvas, const AnalyzerPicture& picture, const AnalyzerRange& range) {
  canvas.Colour(255, 255, 255, 255);
  canvas.Fill(0, 0, picture.width, picture.height);
  DrawGrid(canvas, picture, range);
  Black(canvas);
  canvas.Text(10, 5, L"dBm");
  canvas.Text(picture.width - kUnitFromRight, picture.height - kUnitFromBottom, L"MHz");
}

void DrawSpectrumTrace(IAnalyzerCanvas& canvas, const AnalyzerPicture& picture, const AnalyzerSweep& sweep) {
  DrawTrace(canvas, picture, sweep);
}

void DrawAnalyzer(IAnalyzerCanvas& canvas, const AnalyzerPicture& picture, const AnalyzerSweep& sweep) {
  DrawAnalyzerBackground(canvas, picture, sweep.Range());
  DrawSpectrumTrace(canvas, picture, sweep);
}

}  // namespace RadioScreens
