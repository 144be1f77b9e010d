// The hydro guidance view drawn headless on Mesa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Window/tests/render/TestFonts.h"
#include "Guidance/EngineParameters.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace {

class HydroFieldRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
    LoadTestFonts();
    StartKitWorld();
    auto& state = HydroGuidanceScreens::HydroSession::Instance().State();
    HydroGuidance::InitDisplayDefaults(state.settings);
    state.ResetState();
    state.vesselPosition = {};
    state.heading = {1, 0, 0};
    state.settings.orientationType = true;
    state.freeMove = false;
    Guidance::SetSimulatorOn(false);
    savedSky_ = Guidance::GuidanceSession::Instance().View().sky;
  }
  void TearDown() override {
    Guidance::GuidanceSession::Instance().View().sky = savedSky_;
    StopKitWorld();
    CFntWrap::DeleteInstance();
    StopProgramDrawing();
  }
  void Frame() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  CGUIColor PixelAt(int x, int y) {
    std::vector<uint8_t> rgba(4);
    if (!CGfxWrap::GetInstance()->ReadPixels(x, 480 - 1 - y, 1, 1, rgba.data())) return {};
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }

  // The colour most pixels of the box show: the ground a text stands on.
  uint32_t GroundUnder(const CGUIRect& box) {
    std::map<uint32_t, int> counts;
    for (int y = static_cast<int>(box.y1); y < static_cast<int>(box.y2); ++y)
      for (int x = static_cast<int>(box.x1); x < static_cast<int>(box.x2); ++x) {
        const CGUIColor c = PixelAt(x, y);
        ++counts[(uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b];
      }
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  }
  // The WCAG contrast ratio of two 0xRRGGBB colours.
  static double Contrast(uint32_t a, uint32_t b) {
    const auto luminance = [](uint32_t rgb) {
      const auto linear = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }

  Guidance::Rgba savedSky_;
};

TEST_F(HydroFieldRenderTest, TheDriversViewShowsTheSkyColourOfTheSettingsAboveTheHorizon) {
  Guidance::GuidanceSession::Instance().View().sky = {1, 0, 1, 1};
  auto* field = new CKP4HGFieldControl(root_.get(), 400, 300, 0, 0, 77);
  field->SetViewMode(1);
  Frame();
  // The top rows lie above the horizon and above the first line of texts.
  const CGUIColor sky = PixelAt(200, 2);
  EXPECT_EQ(sky.r, 255);
  EXPECT_EQ(sky.g, 0);
  EXPECT_EQ(sky.b, 255);
}

// The ground is laid around the vessel: a view moved by hand far from it looks at the sky colour.
TEST_F(HydroFieldRenderTest, AViewMovedFarFromTheVesselShowsNoGround) {
  Guidance::GuidanceSession::Instance().View().sky = {1, 0, 1, 1};
  auto& state = HydroGuidanceScreens::HydroSession::Instance().State();
  new CKP4HGFieldControl(root_.get(), 400, 300, 0, 0, 77);
  Frame();
  const CGUIColor ground = PixelAt(200, 150);
  EXPECT_FALSE(ground.r == 255 && ground.g == 0 && ground.b == 255) << "the vessel's own view stands on the ground";
  state.freeMove = true;
  state.viewCentre = {10000, 10000, 0};
  Frame();
  const CGUIColor far = PixelAt(200, 150);
  EXPECT_EQ(far.r, 255);
  EXPECT_EQ(far.g, 0);
  EXPECT_EQ(far.b, 255);
  state.freeMove = false;
}

// The warning stands in red on the top view's light green ground and must read there: the pure
// red read 2.47:1 on it.
TEST_F(HydroFieldRenderTest, TheNonUtmWarningReadsOnTheGround) {
  auto& session = HydroGuidanceScreens::HydroSession::Instance();
  const Guidance::Rgba ground = Guidance::Grid().groundColour;
  Guidance::Grid().groundColour = {188 / 255.0f, 215 / 255.0f, 113 / 255.0f, 1};  // the settings' default
  session.nonUtm = true;
  session.State().statusTextTime = 0;  // the next frame starts a shown group of the blink
  new CKP4HGFieldControl(root_.get(), 600, 400, 0, 0, 77);
  std::vector<CFntWrap::DrawnText> lines;
  CFntWrap::DrawObserver previous =
      CFntWrap::SetDrawObserver([&lines](const CFntWrap::DrawnText& line) { lines.push_back(line); });
  Frame();
  CFntWrap::SetDrawObserver(previous);
  session.nonUtm = false;
  session.State().statusTextTime = 0;
  Guidance::Grid().groundColour = ground;
  const auto warning = std::find_if(lines.begin(), lines.end(), [](const CFntWrap::DrawnText& line) {
    return line.text.ToWide() == L"WARNING: Non-UTM CS";
  });
  ASSERT_NE(warning, lines.end());
  const uint32_t text = warning->colour & 0xFFFFFF;
  EXPECT_TRUE(((text >> 16) & 0xFF) >= 0x80 && ((text >> 8) & 0xFF) < 0x40 && (text & 0xFF) < 0x40)
      << "a warning's red: " << std::hex << text;
  const uint32_t under = GroundUnder(warning->line);
  EXPECT_GE(Contrast(text, under), 4.5) << std::hex << text << " on " << under;
}

}  // namespace
