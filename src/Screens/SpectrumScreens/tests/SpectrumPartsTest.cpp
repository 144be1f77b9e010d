// The spectrum screens' parts without a window: the summary rows, the walk's screen list, the
// strip layout, the band selector and a graph strip drawn on a recording canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "Screens/SpectrumScreens/AnalyzerSummary.h"
#include "Screens/SpectrumScreens/BandSelector.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/SpectrumScreens/KitBandSummaryTable.h"
#include "Spectrum/Summary/BandSummaryTable.h"
#include "Screens/SpectrumScreens/ScreenshotWalkPlan.h"
#include "Screens/SpectrumScreens/SpectrumGraphSlice.h"
#include "Screens/SpectrumScreens/StripLayout.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "SpectrumFixtures.h"

namespace {

using namespace SpectrumScreens;
using namespace Gnss::FrequencyBand;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// GPS L1 gets figures near the rounding and alert limits, GPS L2 a NaN, and GLN L1 a GNSS series.
// The six rows keep a fixed band order whether or not a band has results, so row 0 is GPS L1, row
// 1 GPS L2 and row 3 GLN L1.
TEST(AnalyzerSummaryTest, RowsShowBothResultsWithDashesForMissingFigures) {
  const auto spectrum = SpectrumFixtures::MakeSnapshot(2400);
  spectrum->SetInterferenceMagnitude(GPSL1, 12.34);
  spectrum->SetAgcRms(GPSL1, 1.05);
  spectrum->SetAgcRms(GPSL2, 1.0);
  spectrum->SetInterferenceMagnitude(GPSL2, std::nan(""));
  WQRM::GnssAnalysisSnapshot gnss;
  WQRM::LevelSeries& ca = gnss.bands[GLNL1][0];
  // Two levels of -2 and -3 give a mean of -2.5 and a count of 2, which row 3 shows as "-2.5
  // (---)" and "2 / 0".
  ca.Add(-2.0);
  ca.Add(-3.0);
  ca.CloseInterval();

  const std::vector<SummaryRow> rows = BuildSummaryRows(spectrum.get(), &gnss);
  ASSERT_EQ(rows.size(), 6u);
  const wchar_t* names[] = {L"GPS L1", L"GPS L2", L"GPS L5", L"GLN L1", L"GLN L2", L"GLN L3"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(rows[r][0].text, names[r]);
  EXPECT_EQ(rows[0][1].text, L"12.3");
  EXPECT_EQ(rows[0][2].text, L"1.1");
  EXPECT_TRUE(rows[0][2].alert) << "an RMS above 1.0 is drawn in dark red";
  EXPECT_EQ(rows[1][1].text, L"---");
  EXPECT_FALSE(rows[1][2].alert) << "1.0 itself is not above the limit";
  EXPECT_EQ(rows[3][3].text, L"-2.5 (---)");
  EXPECT_EQ(rows[3][4].text, L"---") << "no loss: no RMS appended";
  EXPECT_EQ(rows[3][5].text, L"2 / 0");

  // No result at all is not the same as a missing figure: the cells after the name are then blank
  // instead of dashed.
  const std::vector<SummaryRow> empty = BuildSummaryRows(nullptr, nullptr);
  for (int c = 1; c < 6; ++c) EXPECT_EQ(empty[0][c].text, L"") << c;
}

// Each case gives the settings that are on, which results exist, and the screens expected, in
// order. Screen 356 stands once however many bands are on: GPS_L5 with GLN_L3 still gives one.
// Without GNSS results 372 and 355 drop out, without spectrum results 356 does. Screen 66 comes in
// the second case but not in the fifth, though both turn on Cycle_Slips, so that setting alone
// does not bring it.
TEST(ScreenshotWalkPlanTest, ScreensFollowTheRecordSettingsAndTheResults) {
  const struct {
    std::set<std::string> on;
    bool gnss, spectrum;
    std::vector<int> screens;
  } cases[] = {
      {{"Satellites", "GPS_L1", "Action_Screen"}, true, true, {372, 356, 2}},
      {{"Polar_Plot", "Cycle_Slips", "GLN_L2"}, true, true, {355, 356, 66}},
      {{}, true, true, {}},
      {{"Satellites", "Polar_Plot", "GPS_L1"}, false, true, {356}},
      {{"Cycle_Slips", "GPS_L5", "GLN_L3"}, true, true, {356}},
      {{"Action_Screen"}, true, true, {2}},
      {{"GPS_L1"}, true, false, {}},
  };
  for (const auto& c : cases) {
    // Answers for ids of the record group only. An id with any other prefix counts as off, so a
    // plan that asks for a wrong path loses its screen and fails the case.
    const auto isOn = [&c](const std::string& id) {
      const std::string prefix = "Stng/Gnss/Spectrum/WhatToRecord/";
      return id.rfind(prefix, 0) == 0 && c.on.count(id.substr(prefix.size())) != 0;
    };
    EXPECT_EQ(ChooseScreenshotScreens(isOn, c.gnss, c.spectrum), c.screens);
  }
}

// With gaps of 10, two strips are (480 - 10) / 2 = 235 high and three are (480 - 20) / 3 = 153,
// rounded down. The last bottom is held at 480, not at 316 + 10 + 153 = 479. Samples per strip are
// rounded up to a full hundred: 2401 / 3 gives 900, so the strips start at 0, 900 and 1800. A
// count of 0 gives one strip and 7 gives three.
TEST(StripLayoutTest, StripsShareTheHeightAndTheSamples) {
  const struct {
    int slices, samples;
    std::vector<float> bottoms;
    unsigned height, perStrip;
  } cases[] = {
      {1, 2400, {480}, 480, 2400},     {2, 2400, {235, 480}, 235, 1200}, {3, 2400, {153, 316, 480}, 153, 800},
      {3, 2401, {153, 316, 480}, 153, 900}, {3, 0, {153, 316, 480}, 153, 0}, {0, 2400, {480}, 480, 2400},
      {7, 2400, {153, 316, 480}, 153, 800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slices) + " " + std::to_string(c.samples));
    const std::vector<StripPlacement> strips = PlaceStrips(c.slices, 480.0f, c.samples);
    ASSERT_EQ(strips.size(), c.bottoms.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
      EXPECT_FLOAT_EQ(strips[i].bottom, c.bottoms[i]);
      EXPECT_EQ(strips[i].height, c.height);
      EXPECT_EQ(strips[i].sampleCount, c.perStrip);
      EXPECT_EQ(strips[i].firstSample, i * c.perStrip);
    }
  }
}

TEST(BandSelectorTest, SteppingWrapsAndAnIndexBeyondTheListIsIgnored) {
  BandSelector selector;
  EXPECT_EQ(selector.Current().band, 0);
  selector.Assign({GPSL1, GPSL2, GLNL1});
  EXPECT_EQ(selector.Current().text, L"GPS L1");
  selector.Previous();
  EXPECT_EQ(selector.Current().text, L"GLN L1");
  selector.Next();
  EXPECT_EQ(selector.Current().band, GPSL1);
  selector.Select(7);
  EXPECT_EQ(selector.Current().band, GPSL1);
  unsigned index = 0;
  // The index is the position in the assigned list, not a band number, and a band outside the list
  // makes the call return false.
  EXPECT_TRUE(selector.IndexOfBand(GLNL1, index));
  EXPECT_EQ(index, 2u);
  EXPECT_FALSE(selector.IndexOfBand(GPSL5, index));
  selector.Assign({});
  selector.Next();
  selector.Previous();
  EXPECT_EQ(selector.Current().band, 0) << "an empty list keeps answering the empty band";
}

// Records what a strip draws.
class RecordingCanvas : public ISliceCanvas {
 public:
  // One drawing call with the colour in force when it was made. The vertices are x, y pairs: four
  // numbers for a line or a fill, two for the corner where a text starts.
  struct Call {
    std::string kind;
    std::vector<float> vertices;
    std::wstring text;
    unsigned colour;
  };
  // Stands in for the font's text width. Tests change it to see how the label spacing answers to
  // wide or empty texts.
  float labelWidth = 40.0f;

  // Packs red into the top byte and opacity into the lowest, the same layout as the colour
  // constants below, so that Of can compare them directly.
  void SetColour(int r, int g, int b, int a) override { colour_ = (r << 24) | (g << 16) | (b << 8) | a; }
  void Line(float x1, float y1, float x2, float y2) override { calls.push_back({"line", {x1, y1, x2, y2}, L"", colour_}); }
  void LineStrip(const std::vector<float>& v) override { calls.push_back({"strip", v, L"", colour_}); }
  void Lines(const std::vector<float>& v) override { calls.push_back({"lines", v, L"", colour_}); }
  void Triangles(const std::vector<float>& v) override { calls.push_back({"triangles", v, L"", colour_}); }
  void Fill(float x1, float y1, float x2, float y2) override { calls.push_back({"fill", {x1, y1, x2, y2}, L"", colour_}); }
  void SetFont(SliceFont) override {}
  std::pair<float, float> Measure(const std::wstring&) override { return {labelWidth, 20.0f}; }
  void Text(float x, float y, const std::wstring& text) override { calls.push_back({"text", {x, y}, text, colour_}); }

  std::vector<Call> Of(const std::string& kind, unsigned colour) const {
    std::vector<Call> found;
    for (const Call& call : calls)
      if (call.kind == kind && call.colour == colour) found.push_back(call);
    return found;
  }
  std::vector<Call> calls;

 private:
  unsigned colour_ = 0;
};

// Of compares the opacity byte too. kBlueCurve is half opaque (0x80) and kMissingRed nearly
// transparent (0x1e, 30 of 255), so a change of opacity alone makes a lookup come back empty.
constexpr unsigned kBlack = 0x000000ffu;
constexpr unsigned kBlueCurve = 0x0000ff80u;
constexpr unsigned kMissingRed = 0xff00001eu;
constexpr unsigned kCarrierRed = 0xff0000ffu;
constexpr unsigned kGrey = 0x707070ffu;
constexpr unsigned kScanBlue = 0x5050ffffu;

class GraphSliceTest : public ::testing::Test {
 protected:
  // Starts from a snapshot without samples, so the collection holds just the curves given here.
  // The range of 30 MHz over 2400 samples makes 80 samples per MHz, which the expected positions
  // rely on. A second curve left out reads as 0.
  void Load(std::vector<float> curve, std::vector<float> second = {}) {
    auto snapshot = SpectrumFixtures::MakeSnapshot(0);
    (*snapshot->GetSpectrumCollection())[GPSL1] = SpectrumFixtures::Data(curve, second);
    snapshot->SetFrequencyRange(GPSL1, {1560.0f, 1590.0f});
    snapshot->SetScanRange(GPSL1, {0.0f, 24.0f});
    auto source = std::make_shared<WQRM::IFSpectrum>(nullptr);
    source->SetSnapshot(snapshot);
    data_.SetSource(source);
    data_.SetBand(GPSL1);
  }
  WQRM::SpectrumGraphData data_;
  RecordingCanvas canvas_;
};

TEST_F(GraphSliceTest, LabelsStandEveryHundredSamplesOnTheBaseLine) {
  Load(std::vector<float>(2400, 20.0f));
  // The slice draws 800 samples from sample 800 on over 800 pixels, so one sample is one pixel.
  // The first label is centred on its mark, 100 - 40 / 2 = 80, and its top lies one text height
  // above the bottom, 480 - 20 = 460.
  SpectrumGraphSlice slice(480.0f, 800, 800, data_, 800, 153, false);
  EXPECT_EQ(slice.LabelStep(canvas_), 100u);
  slice.Draw(canvas_);
  const auto labels = canvas_.Of("text", kGrey);
  ASSERT_EQ(labels.size(), 7u) << "samples 100 to 700";
  EXPECT_EQ(labels.front().text, L"1571");  // 1560 + 30 * 900 / 2400
  EXPECT_FLOAT_EQ(labels.front().vertices[0], 80.0f);
  EXPECT_FLOAT_EQ(labels.front().vertices[1], 460.0f);
  canvas_.labelWidth = 0.0f;
  EXPECT_EQ(slice.LabelStep(canvas_), 100u) << "a font measuring nothing still steps";
  // A text of 150 pixels does not fit between marks 100 pixels apart, so the step grows to the
  // next full hundred.
  canvas_.labelWidth = 150.0f;
  EXPECT_EQ(slice.LabelStep(canvas_), 200u);
}

TEST_F(GraphSliceTest, AMissingSampleIsABarAndTheLineJoinsItsNeighbours) {
  std::vector<float> curve(100, 10.0f);
  curve[5] = kNaN;
  Load(curve);
  // 100 samples over 800 pixels stand 8 pixels apart, and levels 0 to 50 fill the 100 pixels of
  // height. The missing sample 5 is therefore at x = 5 * 8 = 40, where its bar runs the full
  // height from 200 up to 100.
  SpectrumGraphSlice slice(200.0f, 0, 100, data_, 800, 100, false);
  EXPECT_FLOAT_EQ(slice.LevelToY(50.0f), 100.0f);
  EXPECT_FLOAT_EQ(slice.LevelToY(0.0f), 200.0f);
  slice.Draw(canvas_);
  const auto strips = canvas_.Of("strip", kBlack);
  ASSERT_EQ(strips.size(), 1u);
  // The NaN sample is left out of the line, which leaves 99 points. Index 8 is the x of the fifth
  // point and index 10 that of the sixth, so x jumps from 32 to 48 over the gap.
  EXPECT_EQ(strips[0].vertices.size(), 99u * 2);
  EXPECT_FLOAT_EQ(strips[0].vertices[8], 32.0f) << "sample 4";
  EXPECT_FLOAT_EQ(strips[0].vertices[10], 48.0f) << "then sample 6";
  const auto bars = canvas_.Of("lines", kMissingRed);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].vertices, (std::vector<float>{40.0f, 200.0f, 40.0f, 100.0f}));
  EXPECT_EQ(canvas_.Of("lines", kMissingRed).size(), 1u) << "curve B has no gap";
}

TEST_F(GraphSliceTest, MarkersRestHigherOnASingleStripAndTheLastBoundaryCounts) {
  Load(std::vector<float>(2400, 20.0f), std::vector<float>(2400, 5.0f));
  // This strip covers samples 800 to 1600. 1580 falls on (1580 - 1560) / 30 * 2400 = 1600, the
  // right edge; 1580.1 falls on 1608 and is outside; 1570 falls on 800, the left edge.
  SpectrumGraphSlice several(480.0f, 800, 800, data_, 800, 153, false);
  float x = 0.0f;
  ASSERT_TRUE(several.FrequencyToX(1580.0f, x)) << "i = 1600 is the strip's last boundary";
  EXPECT_FLOAT_EQ(x, 800.0f);
  EXPECT_FALSE(several.FrequencyToX(1580.1f, x));
  ASSERT_TRUE(several.FrequencyToX(1570.0f, x));
  EXPECT_FLOAT_EQ(x, 0.0f);
  several.Draw(canvas_);
  const auto carriers = canvas_.Of("triangles", kCarrierRed);
  ASSERT_FALSE(carriers.empty());
  EXPECT_FLOAT_EQ(carriers[0].vertices[1], 460.0f);
  EXPECT_EQ(canvas_.Of("strip", kBlueCurve).size(), 1u);

  canvas_.calls.clear();
  // With the last argument true the markers rest at 480 - 40 = 440 instead of 480 - 20 = 460, and
  // the scan labels are drawn as well.
  SpectrumGraphSlice single(480.0f, 0, 2400, data_, 800, 480, true);
  single.Draw(canvas_);
  const auto singleCarriers = canvas_.Of("triangles", kCarrierRed);
  ASSERT_FALSE(singleCarriers.empty());
  EXPECT_FLOAT_EQ(singleCarriers[0].vertices[1], 440.0f);
  EXPECT_FALSE(canvas_.Of("text", kScanBlue).empty()) << "scan labels on a single strip";
}

// The labels are small letters (under 18 px) on the strip's white: their colours reach 4.5:1 there
// (#808080 reads 3.92:1, the second curve's half-opaque blue 3.26:1). They are texts on the grid,
// each on its grid line, with no ground of their own filled behind them.
TEST_F(GraphSliceTest, LabelsReadOnTheWhiteOfTheStrip) {
  Load(std::vector<float>(2400, 20.0f), std::vector<float>(2400, 5.0f));
  // Relative luminance as WCAG defines it: each channel is made linear, then weighted. White has
  // luminance 1, so the contrast below is 1.05 / (luminance + 0.05); #707070 comes to about 4.95.
  const auto luminance = [](unsigned rgba) {
    const auto channel = [](double c) {
      const double v = c / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // As the colour shows at its opacity over the white.
    const double a = (rgba & 0xff) / 255.0;
    const auto shown = [&](int shift) { return ((rgba >> shift) & 0xff) * a + 255 * (1 - a); };
    return 0.2126 * channel(shown(24)) + 0.7152 * channel(shown(16)) + 0.0722 * channel(shown(8));
  };
  for (const bool single : {true, false}) {
    SCOPED_TRACE(single ? "one strip" : "several strips");
    canvas_.calls.clear();
    SpectrumGraphSlice slice(480.0f, 0, 2400, data_, 800, single ? 480 : 153, single);
    slice.Draw(canvas_);
    std::size_t texts = 0;
    for (std::size_t i = 0; i < canvas_.calls.size(); ++i) {
      const auto& text = canvas_.calls[i];
      if (text.kind != "text") continue;
      ++texts;
      SCOPED_TRACE(std::string(text.text.begin(), text.text.end()));
      EXPECT_GE(1.05 / (luminance(text.colour) + 0.05), 4.5) << std::hex << text.colour;
      const float x1 = text.vertices[0], y1 = text.vertices[1], x2 = x1 + canvas_.labelWidth, y2 = y1 + 20.0f;
      std::size_t through = 0;
      // Only lines recorded before the text count, so the grid has to be drawn first and the label
      // over it.
      for (std::size_t j = 0; j < i; ++j) {
        const auto& line = canvas_.calls[j];
        if (line.kind != "line") continue;
        const float lx1 = std::min(line.vertices[0], line.vertices[2]);
        const float lx2 = std::max(line.vertices[0], line.vertices[2]);
        const float ly1 = std::min(line.vertices[1], line.vertices[3]);
        const float ly2 = std::max(line.vertices[1], line.vertices[3]);
        // The letters: the box less a fifth of its height above and below.
        if (lx2 < x1 || lx1 > x2 || ly2 < y1 + 4 || ly1 > y2 - 4) continue;
        ++through;
      }
      EXPECT_GT(through, 0u) << "the label stands on its grid line";
    }
    EXPECT_TRUE(canvas_.Of("fill", 0xffffffffu).empty()) << "no white ground behind the labels";
    EXPECT_EQ(texts, single ? 24u : 12u) << "frequency labels, and the scan labels on one strip";
  }
}

// A strip keeps its label and marker fonts loaded while it lives: a program that does not claim
// every font at start-up still draws its labels.
TEST_F(GraphSliceTest, HoldsItsLabelAndMarkerFontsWhileItLives) {
  const FontResource_t label = FontResource_t_FromString(L"FNT_20");
  const FontResource_t marker = FontResource_t_FromString(L"FNT_12");
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  // The counts are compared with those from before the strip, because something else may already
  // hold the same fonts.
  const int labelBefore = resources.GetFontClaimCount(label);
  const int markerBefore = resources.GetFontClaimCount(marker);
  {
    SpectrumGraphSlice slice(480.0f, 0, 2400, data_, 800, 480, true);
    EXPECT_EQ(resources.GetFontClaimCount(label), labelBefore + 1);
    EXPECT_EQ(resources.GetFontClaimCount(marker), markerBefore + 1);
  }
  EXPECT_EQ(resources.GetFontClaimCount(label), labelBefore);
  EXPECT_EQ(resources.GetFontClaimCount(marker), markerBefore);
}

TEST_F(GraphSliceTest, NoSamplesDrawsTheGridOnly) {
  Load(std::vector<float>(2400, 20.0f));
  // A curve is loaded but the slice gets 0 samples. Every recorded call must be a plain line, so
  // no label, marker, curve or bar may appear.
  SpectrumGraphSlice slice(480.0f, 0, 0, data_, 800, 480, true);
  slice.Draw(canvas_);
  for (const auto& call : canvas_.calls) EXPECT_EQ(call.kind, "line");
}

}  // namespace

namespace {

// A band without figures must show an empty row: the table draws a row without items with the
// text it had before.
TEST(KitBandSummaryTableTest, ABandWithoutFiguresGetsEmptyCells) {
  CGUITableModel model;
  SpectrumScreens::KitBandSummaryTable rows(model);
  WQRM::AppendBandSummaryColumns(rows, L"Bands", true, nullptr);
  // The summary names one band without figures, yet the table must have at least two rows, and
  // each cell of row 1 must be a text item with an empty text. A null item fails the cast check,
  // since the table would leave the old text standing.
  WQRM::BandSummary summary(1);
  summary[0].band = GPSL1;
  WQRM::FillBandSummaryRows(summary, rows);
  ASSERT_GE(model.GetNumberOfRows(), 2);
  for (int column = 0; column < model.GetNumberOfColumns(); ++column) {
    auto* item = dynamic_cast<CKP4ModelItemText*>(model.GetItem(1, column));
    ASSERT_NE(item, nullptr) << "column " << column;
    EXPECT_TRUE(item->GetText().ToWide().empty());
  }
  auto* first = dynamic_cast<CKP4ModelItemText*>(model.GetItem(0, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetText().ToWide().empty());
}

}  // namespace
