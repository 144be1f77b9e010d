#pragma once
// One horizontal strip of the spectrum graph: a run of the band's samples across the screen
// width on the level scale 0 to 50, with its fine and coarse grid, the frequency labels (and the
// scan labels when the graph has one strip only), triangles at the carrier and harmonic
// frequencies, curve A in black, curve B in translucent blue and translucent red bars where a
// sample is missing. It reads the graph data of the selected band and never changes itself.

#include <string>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "Screens/SpectrumScreens/ISliceCanvas.h"
#include "Spectrum/Reading/SpectrumGraphData.h"

namespace SpectrumScreens {

struct SliceRect {
  float x1, y1, x2, y2;
};

class SpectrumGraphSlice {
 public:
  // A font that measures every label 0 wide would ask for a step of 0 samples.
  static constexpr unsigned kSmallestLabelStep = 100;
  // The label scan of a band wider than this (a broken range) looks at its first part only.
  static constexpr int kMaxScannedMegahertz = 1000;

  SpectrumGraphSlice(float bottom, unsigned firstSample, unsigned sampleCount, const WQRM::SpectrumGraphData& data,
                     unsigned width, unsigned height, bool singleSlice);

  void Draw(ISliceCanvas& canvas) const;

  float LevelToY(float level) const;
  bool FrequencyToX(float frequency, float& x) const;
  float SampleX(unsigned k) const;
  SliceRect GetRect() const;
  unsigned LabelStep(ISliceCanvas& canvas) const;
  static std::wstring FormatFrequencyLabel(float frequency);
  static std::wstring FormatScanLabel(double value);

  float GetBottom() const { return bottom_; }
  unsigned GetFirstSample() const { return firstSample_; }
  unsigned GetSampleCount() const { return sampleCount_; }
  unsigned GetHeight() const { return height_; }

 private:
  void DrawVerticalGrid(ISliceCanvas& canvas) const;
  void DrawHorizontalGrid(ISliceCanvas& canvas) const;
  void DrawFrequencyLabels(ISliceCanvas& canvas, unsigned step) const;
  void DrawScanLabels(ISliceCanvas& canvas, unsigned step) const;
  void DrawHarmonicMarkers(ISliceCanvas& canvas, float offset) const;
  void DrawCarrierMarker(ISliceCanvas& canvas, float frequency, float offset) const;
  void DrawCurve(ISliceCanvas& canvas, const std::vector<float>& values) const;

  float bottom_;
  unsigned firstSample_;
  unsigned sampleCount_;
  const WQRM::SpectrumGraphData& data_;
  unsigned width_;
  unsigned height_;
  bool singleSlice_;
  // The label font (frequency and scan labels) and the marker font stay loaded while the strip lives.
  FontResourceRef labelFont_;
  FontResourceRef markerFont_;
};

}  // namespace SpectrumScreens
