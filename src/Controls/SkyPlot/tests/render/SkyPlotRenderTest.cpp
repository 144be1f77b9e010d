// The sky plot drawn headless on surfaceless EGL and read back by pixels: the horizon, the rings
// and the satellites where the projection puts them (north up, azimuth clockwise).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/SkyPlot/SkyPlot.h"
#include "GuiKit/tests/render/RenderTestSupport.h"

namespace {

class SkyPlotRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A plain red symbol stands in for the theme's picture.
    WriteTestPng(ResourcePath("KP4Resources/Images/symbol.png"), 20, 20, [](unsigned, unsigned) {
      return CGUIColor{255, 0, 0, 255};
    });
    CGUIResourceManager::Instance().RegisterImageResource("KP4Resources\\Images\\symbol.png",
                                                          SkyPlot::kSymbolImageId);
    // The device's Arial is not installed: the resolver maps it to Liberation Sans.
    CGUIResourceManager::Instance().RegisterFontResource("KP4Resources/Fonts/arial.ttf",
                                                         FontResource_t{SkyPlot::kLabelFontId}, 16, 0);
    new FilledBox(root_.get(), 0, 0, 800, 480, CGUIColor{255, 255, 255, 255});
    // Square (100, 73)-(400, 373), centre (250, 223), side 300.
    plot_ = new SkyPlot(root_.get(), 300, 323, DefaultTemplates(), 91);
    plot_->SetXPos(100);
    plot_->SetYPos(50);
  }

  // The drawn point of a satellite, to the nearest pixel.
  void At(float elevation, float azimuth, int& x, int& y) const {
    float fx = 0, fy = 0;
    plot_->Project(elevation, azimuth, fx, fy);
    x = static_cast<int>(std::lround(fx));
    y = static_cast<int>(std::lround(fy));
  }

  SkyPlot* plot_ = nullptr;
};

// The symbol is half transparent in its level's colour (level 2: a red of 192) over the panel.
bool IsRedTinted(const CGUIColor& c) { return c.r > 180 && c.r > c.g + 60 && c.r > c.b + 60; }
bool IsWhite(const CGUIColor& c) { return c.r > 240 && c.g > 240 && c.b > 240; }
// The chart's light disc.
bool IsLight(const CGUIColor& c) { return c.r > 220 && c.g > 220 && c.b > 220; }

TEST_F(SkyPlotRenderTest, SatellitesAppearWhereTheProjectionPutsThem) {
  plot_->AddSatellite("G01", 45, 45, 2);   // north-east
  plot_->AddSatellite("G02", 90, 300, 2);  // the zenith
  RedrawAll();

  int x = 0, y = 0;
  At(45, 45, x, y);
  EXPECT_GT(x, 250);
  EXPECT_LT(y, 223);
  EXPECT_TRUE(IsRedTinted(Pixel(x, y))) << x << "," << y;
  // Nothing in the opposite quadrant.
  At(45, 225, x, y);
  EXPECT_TRUE(IsLight(Pixel(x, y))) << x << "," << y;
  // The zenith symbol sits on the centre, beside the crossing of the diameters.
  EXPECT_TRUE(IsRedTinted(Pixel(252, 221)));
  // The label in blue below the north-east symbol.
  At(45, 45, x, y);
  int blue = 0;
  for (int row = y + 5; row < y + 25; ++row) {
    for (int col = x - 15; col < x + 15; ++col) {
      const CGUIColor c = Pixel(col, row);
      if (c.b > 150 && c.r < 120 && c.g < 120) ++blue;
    }
  }
  EXPECT_GT(blue, 5);
}

TEST_F(SkyPlotRenderTest, TheGridHasItsHorizonRingsAndDiameters) {
  RedrawAll();
  // The horizon circle's left and right ends lie on the horizontal diameter; its top in the
  // middle column.
  const CGUIColor top = Pixel(250, 74);
  EXPECT_LT(top.r, 128) << int(top.r);
  // The 10-degree ring (radius 8/9 of the horizon's) on the 45-degree line, grey.
  const float r = 8.0f * 300.0f / 18.0f;
  const CGUIColor ring = Pixel(static_cast<int>(std::lround(250 + r * 0.7071f)), static_cast<int>(std::lround(223 - r * 0.7071f)));
  EXPECT_LT(ring.r, 230) << int(ring.r);
  // Inside the rings, away from every line: the chart's light disc.
  EXPECT_TRUE(IsLight(Pixel(250 + 40, 223 - 12)));
  // Outside the horizon, the panel.
  EXPECT_TRUE(IsWhite(Pixel(105, 78)));
}

double Luminance(const CGUIColor& c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(const CGUIColor& a, const CGUIColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On a dark panel the chart keeps its light disc: without it the blue names read at 1.48:1 and
// the half-transparent symbols at 1.01:1. Every pixel of a name's ink lies on the disc (none
// beside the panel's colour), and each symbol shows there; the name of a
// satellite on the horizon at the side stays on the chart.
TEST_F(SkyPlotRenderTest, OnADarkPanelNamesAndSymbolsReadOnTheChartsDisc) {
  const CGUIColor panel{45, 49, 54, 255};
  new FilledBox(root_.get(), 0, 0, 800, 480, panel);
  root_->RemoveObject(plot_);
  root_->AddObject(plot_);
  struct Sat {
    const char* name;
    float elevation, azimuth;
    int level;
  };
  const Sat sats[] = {{"G02", 30, 135, 2}, {"G25", 28, 128, 1}, {"R13", 0, 90, 0}, {"G14", 60, 300, 3}};
  for (const Sat& s : sats) plot_->AddSatellite(s.name, s.elevation, s.azimuth, s.level);
  RedrawAll();

  const CGUIColor disc = Pixel(250 + 40, 223 - 12);
  EXPECT_TRUE(IsLight(disc));
  EXPECT_LT(Pixel(105, 78).r, 60) << "outside the horizon, the panel";
  const auto isPanel = [&](const CGUIColor& c) {
    return std::abs(c.r - panel.r) < 12 && std::abs(c.g - panel.g) < 12 && std::abs(c.b - panel.b) < 12;
  };
  int ink = 0, onPanel = 0;
  for (int y = 50; y < 400; ++y)
    for (int x = 80; x < 440; ++x) {
      const CGUIColor c = Pixel(x, y);
      if (!(c.b > 150 && c.r < 100 && c.g < 100)) continue;
      ++ink;
      bool besidePanel = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) besidePanel = besidePanel || isPanel(Pixel(x + dx, y + dy));
      onPanel += besidePanel;
    }
  EXPECT_GT(ink, 40) << "the names' blue ink";
  EXPECT_EQ(onPanel, 0) << "blue ink beside the dark panel, where it reads at "
                        << Contrast(CGUIColor{0, 0, 255, 255}, panel) << ":1";
  // Each symbol, at half opacity, shows on the disc.
  for (const Sat& s : sats) {
    int x = 0, y = 0;
    At(s.elevation, s.azimuth, x, y);
    EXPECT_GT(Contrast(Pixel(x, y), disc), 1.2) << s.name << " symbol at " << x << "," << y;
  }
}

}  // namespace
