#include "Controls/SkyPlot/SkyPlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/SkyPlot/FloatTrig.h"
#include "Controls/SkyPlot/SignalLevelColor.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

class SkyPlotTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    fonts_ = new CFntWrapRecorder(gfx_);
    CFntWrap::SetInstance(fonts_);
    fonts_->LoadFont(FontResource_t{SkyPlot::kLabelFontId}, "label.ttf", 8, 0);
    gfx_->SetImageSize(SkyPlot::kSymbolImageId, 20, 16);
  }

  SkyPlot* Plot(float x, float y, float width, float height) {
    auto* plot = new SkyPlot(root_.get(), width, height, DefaultTemplates(), 90);
    plot->SetXPos(x);
    plot->SetYPos(y);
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

TEST_F(SkyPlotTest, TheTitleShowsTheTextAndKeepsItsHint) {
  SkyPlot* plot = Plot(0, 0, 300, 223);
  Localization::TranslatedText title;
  title.Text = eC_String("GPS");
  title.Hint = eC_String("Satellites of GPS");
  EXPECT_EQ(plot->SetTitle(title), plot);
  EXPECT_EQ(plot->GetCaption()->GetLabel()->GetText(), eC_String("GPS"));
  EXPECT_EQ(plot->GetCaption()->GetHint(), eC_String("Satellites of GPS"));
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
  // After the disc the horizon, the diameters, then ten rings from the horizon inwards (radius
  // (9 - i) / 9 x 90), the last a point on the centre.
  ASSERT_EQ(circles.size(), 11u);
  EXPECT_TRUE(Calls("BlitImgExt").empty());
  const auto calls = gfx_->GetCalls();
  const auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
  // Under them the chart's light disc, so that the black, grey and blue read on a dark panel.
  const auto discs = Calls("FilledEllipse");
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_NE(discs[0].find("0 23 180 203"), std::string::npos) << discs[0];
  EXPECT_EQ(calls[at(discs[0]) - 1], "SetForegroundColor 232 234 236 255");
  EXPECT_LT(at(discs[0]), at(circles.front()));
  EXPECT_NE(circles.front().find("0 23 180 203"), std::string::npos) << circles.front();
  EXPECT_NE(calls[at(circles.front()) - 1].find("SetLineWidth 1.5"), std::string::npos);
  EXPECT_EQ(calls[at(circles.front()) - 2], "SetForegroundColor 0 0 0 255");
  EXPECT_LT(at(circles.front()), at(lines.front()));
  EXPECT_EQ(calls[at(lines.front()) - 1], "SetLineWidth 2");
  // The horizon and the first ring are the same call: find the rings by position.
  std::vector<std::size_t> rings;
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].rfind("Ellipse", 0) == 0) rings.push_back(i);
  rings.erase(rings.begin());
  EXPECT_LT(at(lines.back()), rings.front());
  EXPECT_NE(calls[rings.front() - 2].find("SetLineWidth 1.5"), std::string::npos);
  const char* const boxes[] = {"0 23 180 203",  "10 33 170 193", "20 43 160 183", "30 53 150 173",
                               "40 63 140 163", "50 73 130 153", "60 83 120 143", "70 93 110 133",
                               "80 103 100 123", "90 113 90 113"};
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const std::string& ring = calls[rings[i]];
    EXPECT_NE(ring.find(boxes[i]), std::string::npos) << ring;
    // The horizon black, the inner rings grey.
    EXPECT_EQ(calls[rings[i] - 1], i == 0 ? "SetForegroundColor 0 0 0 255" : "SetForegroundColor 128 128 128 255");
  }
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
  // Level 7 has no colour of its own: its symbol, on the centre, is fully transparent.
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

// The names as they are drawn: after every symbol, inside the chart's light disc, clear of each
// other and of the other symbols; a free name centred under its symbol on whole pixels; in blue
// on a ground of its own box in the disc's colour, drawn after the grid: on the bare grid a ring
// or an axis ran through many names ("R13" struck through by the horizontal axis). Written right after their own symbols, close satellites put their names
// over each other ("G2G25") and one on the horizon at the side its name past the chart ("R13").
TEST_F(SkyPlotTest, NamesStayOnTheDiscClearOfEachOtherAndOfOtherSymbols) {
  // Side 200, square (0, 23)-(200, 223), centre (100, 123); symbols 10 x 8, names 4 px a
  // character and 8 high.
  SkyPlot* plot = Plot(0, 0, 200, 223);
  plot->AddSatellite("G02", 30, 135, 2);
  plot->AddSatellite("G25", 28, 128, 1);  // close by: its own place is on G02's name
  plot->AddSatellite("R13", 0, 90, 0);    // on the horizon at the right edge
  plot->AddSatellite("G27", 0, 180, 3);   // on the horizon at the foot
  plot->AddSatellite("G14", 80, 200, 2);  // alone: the name centred under the symbol
  gfx_->ClearCalls();
  plot->DoDraw();
  const auto calls = gfx_->GetCalls();
  struct Box {
    std::string name;
    float x1, y1, x2, y2;
  };
  std::vector<Box> names;
  std::size_t lastBlit = 0, lastGrid = 0, firstText = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].rfind("BlitImgExt", 0) == 0) lastBlit = i;
    if (calls[i].rfind("Ellipse", 0) == 0 || calls[i].rfind("Line", 0) == 0) lastGrid = i;
    if (calls[i].rfind("Text", 0) != 0) continue;
    firstText = std::min(firstText, i);
    int font = 0;
    float x = 0, y = 0;
    char name[8] = {};
    ASSERT_EQ(std::sscanf(calls[i].c_str(), "Text %d %f %f %7s", &font, &x, &y, name), 4) << calls[i];
    EXPECT_EQ(font, SkyPlot::kLabelFontId);
    names.push_back({name, x, y, x + 12, y + 8});
    // Each on a ground of its own box in the disc's colour, drawn after the grid: no ring or axis
    // runs through its letters.
    float g1 = 0, g2 = 0, g3 = 0, g4 = 0;
    ASSERT_GE(i, 3u);
    EXPECT_EQ(calls[i - 3], "SetForegroundColor 232 234 236 255") << name;
    ASSERT_EQ(std::sscanf(calls[i - 2].c_str(), "FilledRect %f %f %f %f", &g1, &g2, &g3, &g4), 4) << calls[i - 2];
    EXPECT_TRUE(g1 <= x && g2 <= y && g3 >= x + 12 && g4 >= y + 8) << name << " on " << calls[i - 2];
    EXPECT_GT(i - 2, lastGrid) << name;
    EXPECT_EQ(calls[i - 1], "SetForegroundColor 0 0 255 255") << name;
  }
  ASSERT_EQ(names.size(), 5u);
  EXPECT_LT(lastBlit, firstText) << "a later symbol would lie over an earlier name";
  EXPECT_EQ(calls[firstText - 1], "SetForegroundColor 0 0 255 255");
  std::vector<Box> symbols;
  for (const SkyPlotSatellite& s : plot->GetSatellites()) {
    float x = 0, y = 0;
    plot->Project(s.GetElevation(), s.GetAzimuth(), x, y);
    symbols.push_back({s.GetLabel().ToUtf8(), x - 5, y - 4, x + 5, y + 4});
  }
  const auto overlap = [](const Box& a, const Box& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i].name);
    EXPECT_EQ(names[i].name, plot->GetSatellites()[i].GetLabel().ToUtf8());
    // Every corner 2 px inside the disc's rim (radius 100 about (100, 123)).
    for (const float cx : {names[i].x1, names[i].x2})
      for (const float cy : {names[i].y1, names[i].y2}) EXPECT_LE(std::hypot(cx - 100, cy - 123), 98.0f) << cx << "," << cy;
    for (std::size_t j = 0; j < names.size(); ++j) {
      if (j != i) {
        EXPECT_FALSE(overlap(names[i], names[j])) << "on " << names[j].name;
      }
    }
    for (const Box& symbol : symbols) {
      if (symbol.name != names[i].name) {
        EXPECT_FALSE(overlap(names[i], symbol)) << "on " << symbol.name;
      }
    }
  }
  float x = 0, y = 0;
  plot->Project(80, 200, x, y);
  EXPECT_EQ(names[4].x1, std::floor(x - 6 + 0.5f));
  EXPECT_EQ(names[4].y1, std::floor(y + 8 + 0.5f));
}

// Levels 0-3 in their own colour at half opacity; any other level with all four bytes 0, so that
// only its name shows.
TEST_F(SkyPlotTest, EachLevelsSymbolIsItsColourAtHalfOpacity) {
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
  const char* const expected[] = {"0 0 255 128", "0 192 0 128", "192 0 0 128", "128 128 128 128", "0 0 0 0"};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(levels[i]);
    EXPECT_EQ(calls[blits[i] - 1], std::string("SetForegroundColor ") + expected[i]);
    const std::string opacity = levels[i] == 7 ? " 0" : " 128";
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
  EXPECT_EQ(GetSignalLevelColor(0).blue, 255);
  EXPECT_EQ(GetSignalLevelColor(1).green, 192);
  EXPECT_EQ(GetSignalLevelColor(2).red, 192);
  EXPECT_EQ(GetSignalLevelColor(3).blue, 128);
  for (int level = 0; level <= 3; ++level) EXPECT_EQ(GetSignalLevelColor(level).alpha, 255) << level;
  // Any other level: all four bytes 0.
  for (int level : {-1, 4, 9}) {
    const SatelliteColor none = GetSignalLevelColor(level);
    EXPECT_EQ(none.red + none.green + none.blue + none.alpha, 0) << level;
  }
  EXPECT_EQ(FloatCos(0.5f), static_cast<float>(std::cos(0.5)));
  EXPECT_EQ(FloatSin(0.5f), static_cast<float>(std::sin(0.5)));
}

}  // namespace
