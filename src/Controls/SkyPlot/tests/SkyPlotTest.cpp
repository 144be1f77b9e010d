#include "Controls/SkyPlot/SkyPlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/SkyPlot/FloatTrig.h"
#include "Controls/SkyPlot/SatelliteStateColor.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

class SkyPlotTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    fonts_ = new CFntWrapRecorder(gfx_);
    CFntWrap::SetInstance(fonts_);
    fonts_->LoadFont(SkyPlot::kLabelFontId, "label.ttf", 8, 0);
    gfx_->SetImageSize(SkyPlot::kSymbolImageId, 20, 16);
  }

  SkyPlot* Plot(float x, float y, float width, float height) {
    auto* plot = new SkyPlot(root_.get(), width, height, DefaultTemplates(), 90);
    plot->SetX(x)->SetY(y);
    return plot;
  }

  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : gfx_->GetCalls()) {
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }

  CFntWrapRecorder* fonts_ = nullptr;
};

TEST_F(SkyPlotTest, ThePlotSquareIsTheLargestCentredSquareBelowTheCaption) {
  struct Case {
    float x, y, width, height;
    CGUIRect expected;
  };
  const Case cases[] = {
      {10, 5, 300, 223, {60, 28, 260, 228}},    // side 200, 50 right of the left edge
      {10, 5, 200, 400, {10, 28, 210, 228}},    // side 200, on the left edge, height left over
      {0.6f, 0, 101, 223, {1, 23, 102, 124}},   // left edge taken to the nearest pixel
  };
  for (const Case& c : cases) {
    SkyPlot* plot = Plot(c.x, c.y, c.width, c.height);
    const CGUIRect square = plot->GetPlotRect();
    EXPECT_FLOAT_EQ(square.x1, c.expected.x1);
    EXPECT_FLOAT_EQ(square.y1, c.expected.y1);
    EXPECT_FLOAT_EQ(square.x2, c.expected.x2);
    EXPECT_FLOAT_EQ(square.y2, c.expected.y2);
  }
}

TEST_F(SkyPlotTest, ProjectionPutsNorthUpAndAzimuthClockwise) {
  SkyPlot* plot = Plot(0, 0, 200, 223);  // square (0, 23)-(200, 223), centre (100, 123)
  struct Case {
    float elevation, azimuth, x, y;
  };
  const Case cases[] = {
      {90, 0, 100, 123},    {90, 237, 100, 123},  // the zenith, whatever the azimuth
      {0, 0, 100, 23},      {0, 90, 200, 123},    {0, 180, 100, 223}, {0, 270, 0, 123},
      {45, 90, 150, 123},   {-10, 0, 100, 23 - 200.0f / 18},  // below the horizon: outside the circle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.elevation) + "/" + std::to_string(c.azimuth));
    float x = 0, y = 0;
    plot->Project(c.elevation, c.azimuth, x, y);
    EXPECT_NEAR(x, c.x, 1e-3);
    EXPECT_NEAR(y, c.y, 1e-3);
  }
}

TEST_F(SkyPlotTest, AnEmptyListDrawsTheGridAlone) {
  SkyPlot* plot = Plot(0, 0, 180, 203);  // side 180, centre (90, 113)
  gfx_->ClearCalls();
  plot->DrawGrid();
  plot->DrawSatellites();
  const auto lines = Calls("Line");
  ASSERT_EQ(lines.size(), 2u);
  const auto circles = Calls("Ellipse");
  // The horizon, then the diameters, then ten rings from the horizon inwards to radius 0; no fill
  // of its own: the chart stands on what is behind it.
  ASSERT_EQ(circles.size(), 11u);
  EXPECT_TRUE(Calls("FilledEllipse").empty());
  EXPECT_TRUE(Calls("BlitImgExt").empty());
  const auto calls = gfx_->GetCalls();
  const auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
  EXPECT_NE(circles.front().find("0 23 180 203"), std::string::npos) << circles.front();
  EXPECT_LT(at(circles.front()), at(lines.front()));
  EXPECT_NE(calls[at(circles.front()) - 1].find("SetLineWidth 1.5"), std::string::npos) << calls[at(circles.front()) - 1];
  EXPECT_NE(calls[at(lines.front()) - 1].find("SetLineWidth 2"), std::string::npos) << calls[at(lines.front()) - 1];
  const std::vector<std::string> rings(circles.begin() + 1, circles.end());
  // Both ends of the list compare equal to the horizon, so the later rings are found after the lines.
  EXPECT_LT(at(lines.back()), at(rings[1]));
  EXPECT_NE(rings.front().find("0 23 180 203"), std::string::npos) << rings.front();
  EXPECT_NE(rings[1].find("10 33 170 193"), std::string::npos) << rings[1];
  EXPECT_NE(rings[8].find("80 103 100 123"), std::string::npos) << rings[8];
  EXPECT_NE(rings.back().find("90 113 90 113"), std::string::npos) << rings.back();
  // The horizon black, the inner rings grey.
  EXPECT_NE(calls[at(rings[1]) - 3].find("0 0 0 255"), std::string::npos) << calls[at(rings[1]) - 3];
  EXPECT_NE(calls[at(rings[1]) - 1].find("128 128 128 255"), std::string::npos) << calls[at(rings[1]) - 1];
  EXPECT_EQ(gfx_->GetCalls().back(), Calls("SetLineWidth").back());
  EXPECT_NE(gfx_->GetCalls().back().find(" 1"), std::string::npos);
}

TEST_F(SkyPlotTest, SatellitesAreDrawnOnTopWithTheirLabelsBelow) {
  SkyPlot* plot = Plot(0, 0, 200, 223);
  plot->AddSatellite("G07", 0, 90, 1);
  plot->AddSatellite("R12", 90, 0, 7);
  // The receiver's "no position" marks are its owner's to leave out: the control draws them.
  plot->AddSatellite("S99", 127, 10, 0);
  plot->AddSatellite("S98", 40, 65535, 0);
  EXPECT_EQ(plot->GetSatellites().size(), 4u);
  gfx_->ClearCalls();
  EXPECT_TRUE(plot->DoDraw());
  const auto calls = gfx_->GetCalls();
  const auto blits = Calls("BlitImgExt");
  ASSERT_EQ(blits.size(), 4u);
  // Half the natural 20 x 16, centred on (200, 123).
  EXPECT_NE(blits[0].find("195 119 10 8"), std::string::npos) << blits[0];
  // Level 7 has no colour of its own: its symbol is fully transparent, on the centre.
  EXPECT_NE(blits[1].find("95 119 10 8"), std::string::npos) << blits[1];
  std::string texts;
  for (const std::string& call : calls) {
    if (call.find("Text") != std::string::npos) texts += call + "\n";
  }
  EXPECT_NE(texts.find("G07"), std::string::npos) << texts;
  EXPECT_NE(texts.find("R12"), std::string::npos) << texts;
  EXPECT_NE(texts.find("S99"), std::string::npos) << texts;
  EXPECT_NE(texts.find("S98"), std::string::npos) << texts;
  plot->ClearSatellites();
  gfx_->ClearCalls();
  plot->DoDraw();
  EXPECT_TRUE(Calls("BlitImgExt").empty());
}

TEST_F(SkyPlotTest, EachNameIsCentredBelowItsSymbolOnWholePixels) {
  // Side 200, centre (100, 123); symbols 10 x 8, names 4 px a character and 8 high.
  SkyPlot* plot = Plot(0, 0, 200, 223);
  plot->AddSatellite("G02", 30, 135, 2);
  plot->AddSatellite("G25", 28, 128, 1);
  plot->AddSatellite("R13", 0, 90, 0);
  gfx_->ClearCalls();
  plot->DoDraw();
  const auto calls = gfx_->GetCalls();
  std::vector<std::size_t> blits, texts;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].rfind("BlitImgExt", 0) == 0) blits.push_back(i);
    if (calls[i].rfind("Text", 0) == 0) texts.push_back(i);
  }
  ASSERT_EQ(blits.size(), 3u);
  ASSERT_EQ(texts.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const SkyPlot::Satellite& s = plot->GetSatellites()[k];
    SCOPED_TRACE(s.GetLabel().ToUtf8());
    // Each satellite's name right after its own symbol, so a later symbol lies over it.
    EXPECT_LT(blits[k], texts[k]);
    if (k + 1 < 3) {
      EXPECT_LT(texts[k], blits[k + 1]);
    }
    EXPECT_NE(calls[texts[k] - 1].find("SetForegroundColor 0 0 255 255"), std::string::npos) << calls[texts[k] - 1];
    float x = 0, y = 0;
    plot->Project(s.GetElevation(), s.GetAzimuth(), x, y);
    int font = 0;
    float left = 0, top = 0;
    char name[8] = {};
    ASSERT_EQ(std::sscanf(calls[texts[k]].c_str(), "Text %d %f %f %7s", &font, &left, &top, name), 4) << calls[texts[k]];
    EXPECT_EQ(font, SkyPlot::kLabelFontId);
    EXPECT_EQ(name, s.GetLabel().ToUtf8());
    // Centred on the symbol's x, its top half the picture's height (16) below the centre; even
    // on the horizon at the side the name is not moved.
    EXPECT_EQ(left, std::floor(x - 6 + 0.5f));
    EXPECT_EQ(top, std::floor(y + 8 + 0.5f));
  }
}

// Levels 0-3 half transparent in their colour; any other level fully transparent.
TEST_F(SkyPlotTest, EachSymbolIsHalfTransparentInItsLevelsColour) {
  SkyPlot* plot = Plot(0, 0, 200, 223);
  const int levels[] = {0, 1, 2, 3, 7};
  for (int level : levels) plot->AddSatellite("X", 45, 0, level);
  gfx_->ClearCalls();
  plot->DrawSatellites();
  const auto calls = gfx_->GetCalls();
  std::vector<std::size_t> blits;
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].rfind("BlitImgExt", 0) == 0) blits.push_back(i);
  ASSERT_EQ(blits.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const SatelliteColor c = SatelliteStateColor(levels[i]);
    const std::string opacity = levels[i] <= 3 ? " 128" : " 0";
    const std::string colour = "SetForegroundColor " + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
                               std::to_string(c.blue) + opacity;
    EXPECT_EQ(calls[blits[i] - 1], colour) << "level " << levels[i];
    EXPECT_EQ(calls[blits[i]].substr(calls[blits[i]].size() - opacity.size()), opacity) << calls[blits[i]];
  }
}

TEST_F(SkyPlotTest, WithoutAFontWrapperTheLabelsAreLeftOut) {
  SkyPlot* plot = Plot(0, 0, 200, 223);
  plot->AddSatellite("E01", 30, 45, 2);
  CFntWrap::SetInstance(nullptr);
  fonts_ = nullptr;
  gfx_->ClearCalls();
  plot->DrawSatellites();
  EXPECT_EQ(Calls("BlitImgExt").size(), 1u);
  for (const std::string& call : gfx_->GetCalls()) EXPECT_EQ(call.find("E01"), std::string::npos);
}

TEST_F(SkyPlotTest, ColoursAndTrigonometry) {
  EXPECT_EQ(SatelliteStateColor(1).green, 192);
  EXPECT_EQ(SatelliteStateColor(2).red, 192);
  EXPECT_EQ(SatelliteStateColor(3).blue, 128);
  EXPECT_EQ(SatelliteStateColor(9).red + SatelliteStateColor(9).green + SatelliteStateColor(9).blue, 0);
  EXPECT_EQ(FloatCos(0.5f), static_cast<float>(std::cos(0.5)));
  EXPECT_EQ(FloatSin(0.5f), static_cast<float>(std::sin(0.5)));
}

}  // namespace
