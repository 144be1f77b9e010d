/*
 * Draws one strip of the spectrum graph onto a canvas, in pixel coordinates whose y grows
 * downwards from the top. A strip covers sampleCount_ samples from firstSample_ on; SampleX,
 * LevelToY and FrequencyToX turn samples, levels and frequencies into positions, and the drawing
 * methods build on them. Draw fixes the painting order, from the grid through labels and markers
 * to the curves. The graph data is held by reference and must outlive the strip.
 */
#include "Screens/SpectrumScreens/SpectrumGraphSlice.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Enumerations/StyleEnumerations.h"

namespace SpectrumScreens {

namespace {

// Turns the exception for an unknown font name into id 0, so constructing a strip does not fail
// over a font.
int FontId(const wchar_t* name) {
  try {
    return static_cast<int>(FontResource_t_FromString(name));
  } catch (const std::exception&) {
    return 0;
  }
}

struct Rgba {
  int r, g, b, a;
};
constexpr Rgba kFineGrid{224, 224, 224, 255};
constexpr Rgba kCoarseGrid{192, 192, 192, 255};
constexpr Rgba kCurveA{0, 0, 0, 255};
// Half opaque, so curve A, which is drawn first, shows through where the two overlap.
constexpr Rgba kCurveB{0, 0, 255, 128};
constexpr Rgba kMissing{255, 0, 0, 30};
constexpr Rgba kCarrier{255, 0, 0, 255};
constexpr Rgba kHarmonic{0, 0, 255, 255};
// Readability: the labels are small (10 to 17 px letters want 4.5:1 on white); the grey of
// #808080 read at 3.92:1 and the scan labels in the second curve's half-opaque blue at 3.26:1.
// These reach 4.9:1 and 5.3:1; the scan labels keep the curve's hue.
constexpr Rgba kLabels{112, 112, 112, 255};
constexpr Rgba kScanLabels{80, 80, 255, 255};

void Use(ISliceCanvas& canvas, const Rgba& colour) { canvas.SetColour(colour.r, colour.g, colour.b, colour.a); }

void Label(ISliceCanvas& canvas, const Rgba& colour, float x, float y, const std::wstring& text) {
  Use(canvas, colour);
  canvas.Text(x, y, text);
}

// Rounds halves upwards, also below zero: 2.5 gives 3 and -2.5 gives -2. It puts label positions
// on whole pixels.
float Round(float value) { return std::floor(value + 0.5f); }

}  // namespace

SpectrumGraphSlice::SpectrumGraphSlice(float bottom, unsigned firstSample, unsigned sampleCount,
                                       const WQRM::SpectrumGraphData& data, unsigned width, unsigned height,
                                       bool singleSlice)
    : bottom_(bottom),
      firstSample_(firstSample),
      sampleCount_(sampleCount),
      data_(data),
      width_(width),
      height_(height),
      singleSlice_(singleSlice),
      labelFont_(FontResource_t{FontId(L"FNT_20")}),
      markerFont_(FontResource_t{FontId(L"FNT_12")}) {}

// The factor 0.02 is 1/50, so level 50 reaches the top edge. With a height of 200, level 25 lies
// 100 pixels above bottom_. Levels outside 0 to 50 are not clamped and land outside the strip.
float SpectrumGraphSlice::LevelToY(float level) const {
  return bottom_ - std::floor(static_cast<float>(height_) * level * 0.02f + 0.5f);
}

// k counts from the start of the strip, not of the band. With 400 samples on 800 pixels, k = 100
// gives x = 200. An empty strip gives 0 and avoids the division by zero.
float SpectrumGraphSlice::SampleX(unsigned k) const {
  return sampleCount_ == 0 ? 0.0f : static_cast<float>(width_) * static_cast<float>(k) / static_cast<float>(sampleCount_);
}

// Finds the sample position of the frequency in the whole band, then its place in this strip. For
// a range of 1500 to 1600 with 1000 samples, 1550 is position 500; a strip of 200 samples from 400
// on, 800 pixels wide, puts it at x = 400. When the result is false, x is left unchanged.
bool SpectrumGraphSlice::FrequencyToX(float frequency, float& x) const {
  const auto& range = data_.GetFrequencyRange();
  const float span = range.second - range.first;
  const float n = static_cast<float>(data_.GetCurveA().size());
  if (span == 0.0f || sampleCount_ == 0) return false;
  const float i = (frequency - range.first) / span * n;
  const float first = static_cast<float>(firstSample_);
  // Both ends count as inside, so a marker exactly on the border of two neighbouring strips
  // appears in both.
  if (i < first || i > first + static_cast<float>(sampleCount_)) return false;
  x = (i - first) * static_cast<float>(width_) / static_cast<float>(sampleCount_);
  return true;
}

SliceRect SpectrumGraphSlice::GetRect() const {
  return {0.0f, bottom_ - static_cast<float>(height_), static_cast<float>(width_), bottom_};
}

std::wstring SpectrumGraphSlice::FormatFrequencyLabel(float frequency) {
  return std::to_wstring(static_cast<long long>(std::floor(frequency + 0.5f)));
}

// Rounds to two decimals, 1.237 to 1.24. The stream's default format drops trailing zeros and
// keeps six significant digits, so 12.50 becomes "12.5".
std::wstring SpectrumGraphSlice::FormatScanLabel(double value) {
  std::wostringstream text;
  text << std::floor(value / 0.01 + 0.5) * 0.01;
  return text.str();
}

// Gives the distance between labels in samples, in whole hundreds so that they fall on coarse grid
// lines. With 1000 samples on 800 pixels, 100 samples take 80 pixels; a widest label of 90 pixels
// needs 1.125 of that, rounded up to 2, so the step is 200.
unsigned SpectrumGraphSlice::LabelStep(ISliceCanvas& canvas) const {
  if (sampleCount_ == 0 || width_ == 0) return kSmallestLabelStep;
  canvas.SetFont(SliceFont::kLabel);
  const auto& range = data_.GetFrequencyRange();
  // The range may run downwards; the loop below needs its ends in ascending order.
  const float low = std::min(range.first, range.second);
  const float high = std::max(range.first, range.second);
  float widest = canvas.Measure(L"0").first;
  int scanned = 0;
  // The counter also ends the loop when v is so large that adding 1 no longer changes a float.
  for (float v = low; v <= high && scanned <= kMaxScannedMegahertz; v += 1.0f, ++scanned)
    widest = std::max(widest, canvas.Measure(FormatFrequencyLabel(v)).first);
  const float pixelsPer100 = static_cast<float>(width_) * 100.0f / static_cast<float>(sampleCount_);
  const double hundreds = std::ceil(static_cast<double>(widest) / static_cast<double>(pixelsPer100));
  const unsigned step = static_cast<unsigned>(std::max(1.0, hundreds)) * 100u;
  return std::max(step, kSmallestLabelStep);
}

// Later calls paint over earlier ones, so the curves end up on top of the grid, labels and
// markers.
void SpectrumGraphSlice::Draw(ISliceCanvas& canvas) const {
  DrawVerticalGrid(canvas);
  DrawHorizontalGrid(canvas);
  Use(canvas, kCoarseGrid);
  canvas.Line(0.0f, bottom_, static_cast<float>(width_), bottom_);
  // Frequencies are placed by the length of curve A, so without it neither labels nor markers have
  // a scale.
  if (!data_.GetCurveA().empty() && sampleCount_ > 0) {
    const unsigned step = LabelStep(canvas);
    DrawFrequencyLabels(canvas, step);
    float harmonicOffset = 30.0f;
    float carrierOffset = 20.0f;
    // The scan labels take a line of their own 20 pixels above the frequency labels, so both kinds
    // of marker move up by the same 20.
    if (singleSlice_) {
      DrawScanLabels(canvas, step);
      harmonicOffset = 50.0f;
      carrierOffset = 40.0f;
    }
    DrawHarmonicMarkers(canvas, harmonicOffset);
    for (float frequency : data_.GetCarrierFrequencies()) DrawCarrierMarker(canvas, frequency, carrierOffset);
  }
  Use(canvas, kCurveA);
  DrawCurve(canvas, data_.GetCurveA());
  // The colour must be set again here: DrawCurve may leave the canvas in the colour of the
  // missing-sample bars.
  Use(canvas, kCurveB);
  DrawCurve(canvas, data_.GetCurveB());
}

void SpectrumGraphSlice::DrawVerticalGrid(ISliceCanvas& canvas) const {
  const float top = bottom_ - static_cast<float>(height_);
  Use(canvas, kFineGrid);
  for (unsigned k = 10; k < sampleCount_; k += 10) canvas.Line(SampleX(k), bottom_, SampleX(k), top);
  // The coarse lines come second and cover the fine ones at multiples of 100. Both are counted
  // from the strip's first sample.
  Use(canvas, kCoarseGrid);
  for (unsigned k = 0; k < sampleCount_; k += 100) canvas.Line(SampleX(k), bottom_, SampleX(k), top);
}

void SpectrumGraphSlice::DrawHorizontalGrid(ISliceCanvas& canvas) const {
  const float width = static_cast<float>(width_);
  const float height = static_cast<float>(height_);
  Use(canvas, kFineGrid);
  // One fine line for 2 levels and one coarse line for 10; v = 50 gives the full height and so the
  // top edge.
  for (int v = 2; v <= 50; v += 2) {
    const float y = bottom_ - height * static_cast<float>(v) * 0.02f;
    canvas.Line(0.0f, y, width, y);
  }
  Use(canvas, kCoarseGrid);
  for (int v = 10; v <= 50; v += 10) {
    const float y = bottom_ - height * static_cast<float>(v) * 0.02f;
    canvas.Line(0.0f, y, width, y);
  }
}

void SpectrumGraphSlice::DrawFrequencyLabels(ISliceCanvas& canvas, unsigned step) const {
  const auto& range = data_.GetFrequencyRange();
  const float n = static_cast<float>(data_.GetCurveA().size());
  canvas.SetFont(SliceFont::kLabel);
  // Starts at 100, since a label centred on sample 0 would lie half outside the left edge.
  for (unsigned k = 100; k < sampleCount_; k += step) {
    // firstSample_ + k is the position in the whole band: for 1500 to 1600 with 1000 samples,
    // sample 400 + 100 is labelled 1550.
    const float f = range.first + (range.second - range.first) * static_cast<float>(firstSample_ + k) / n;
    const std::wstring label = FormatFrequencyLabel(f);
    const auto size = canvas.Measure(label);
    Label(canvas, kLabels, Round(SampleX(k) - size.first / 2), Round(bottom_ - size.second), label);
  }
}

void SpectrumGraphSlice::DrawScanLabels(ISliceCanvas& canvas, unsigned step) const {
  const auto& range = data_.GetScanRange();
  const std::size_t m = data_.GetCurveC().size();
  // Without curve C there is no scale to place the scan values on.
  if (m == 0) return;
  canvas.SetFont(SliceFont::kLabel);
  // Uses the same samples as the frequency labels, so each scan value stands above its frequency;
  // the value itself is scaled by the length of curve C.
  for (unsigned k = 100; k < sampleCount_; k += step) {
    const double g = static_cast<double>(range.first) + static_cast<double>(range.second - range.first) *
                                                             static_cast<double>(firstSample_ + k) /
                                                             static_cast<double>(m);
    const std::wstring label = FormatScanLabel(g);
    const auto size = canvas.Measure(label);
    Label(canvas, kScanLabels, Round(SampleX(k) - size.first / 2), Round(bottom_ - 20.0f - size.second), label);
  }
}

void SpectrumGraphSlice::DrawHarmonicMarkers(ISliceCanvas& canvas, float offset) const {
  const float base = bottom_ - offset;
  std::vector<float> triangles;
  canvas.SetFont(SliceFont::kMarker);
  for (const WQRM::HarmonicMarker& marker : data_.GetHarmonicLabels()) {
    float x = 0.0f;
    if (!FrequencyToX(marker.frequency, x)) continue;
    // Three x, y pairs: a base 5 pixels wide and a tip 10 pixels above it. They are collected so
    // that one call draws them after the labels, without switching colour for each marker.
    triangles.insert(triangles.end(), {x - 2.5f, base, x + 2.5f, base, x, base - 10.0f});
    const auto size = canvas.Measure(marker.label);
    Label(canvas, kLabels, Round(x + 2.5f), Round(base - size.second), marker.label);
  }
  if (triangles.empty()) return;
  Use(canvas, kHarmonic);
  canvas.Triangles(triangles);
}

// Twice as wide as a harmonic marker and without a label; a frequency outside the strip draws
// nothing.
void SpectrumGraphSlice::DrawCarrierMarker(ISliceCanvas& canvas, float frequency, float offset) const {
  float x = 0.0f;
  if (!FrequencyToX(frequency, x)) return;
  const float base = bottom_ - offset;
  Use(canvas, kCarrier);
  canvas.Triangles({x - 5.0f, base, x + 5.0f, base, x, base - 10.0f});
}

void SpectrumGraphSlice::DrawCurve(ISliceCanvas& canvas, const std::vector<float>& values) const {
  if (values.empty()) return;
  std::vector<float> curve;
  std::vector<float> bars;
  curve.reserve(static_cast<std::size_t>(sampleCount_) * 2);
  // The second condition stops at the end of a curve that is shorter than the strip, which leaves
  // the rest of the width empty.
  for (unsigned k = 0; k < sampleCount_ && firstSample_ + k < values.size(); ++k) {
    const float v = values[firstSample_ + k];
    const float x = SampleX(k);
    // NaN marks a missing sample. It becomes a bar over the full level range and adds no point to
    // the curve, so the line runs straight from the last valid sample to the next one.
    if (std::isnan(v)) {
      bars.insert(bars.end(), {x, LevelToY(0.0f), x, LevelToY(50.0f)});
    } else {
      curve.push_back(x);
      curve.push_back(LevelToY(v));
    }
  }
  // The curve goes first, in the colour the caller has set, because the bars switch the canvas to
  // their own.
  if (!curve.empty()) canvas.LineStrip(curve);
  if (!bars.empty()) {
    Use(canvas, kMissing);
    canvas.Lines(bars);
  }
}

}  // namespace SpectrumScreens
