// The tractor field view drawn headless on Mesa: what its texts show on the field's ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Window/tests/render/TestFonts.h"
#include "Core/tests/CoreTestKit.h"
#include "Guidance/EngineParameters.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"

namespace {

// Each test gets a real 800 by 480 root with FreeType text on a headless surface, so what is
// checked is the finished pixels, not only the draw calls.
class GuidanceFieldRenderTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
    LoadTestFonts();
    root_ = std::make_unique<CGUI>(0, 0, 800, 480, 5);
    auto& session = Guidance::GuidanceSession::Instance();
    session.Engine().ClearField();
    Guidance::ViewMode = 0;
    session.fieldLoaded = false;
    // The grid is shared by the whole process, so its ground colour is kept here and put back in
    // TearDown.
    ground_ = Guidance::Grid().groundColour;
  }
  void TearDown() override {
    Guidance::Grid().groundColour = ground_;
    // The root goes first, while the font wrap and the drawing surface that SetUp made before it
    // still exist.
    root_.reset();
    CFntWrap::DeleteInstance();
    StopProgramDrawing();
    Guidance::EngineParameters::Instance() = Guidance::EngineParameters{};
    CoreSettingsTest::TearDown();
  }
  CGUIColor PixelAt(int x, int y) {
    std::vector<uint8_t> rgba(4);
    // ReadPixels counts rows from the bottom: the top row, y 0, is read as 479. A failed read
    // gives a default colour.
    if (!CGfxWrap::GetInstance()->ReadPixels(x, 480 - 1 - y, 1, 1, rgba.data())) return {};
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }
  // The colour most pixels of the box show: the ground a text stands on.
  uint32_t GroundUnder(const CGUIRect& box) {
    // The key leaves alpha out. Smoothed glyph edges scatter over many keys while the plain ground
    // gathers on one.
    std::map<uint32_t, int> counts;
    for (int y = static_cast<int>(box.y1); y < static_cast<int>(box.y2); ++y)
      for (int x = static_cast<int>(box.x1); x < static_cast<int>(box.x2); ++x) {
        const CGUIColor c = PixelAt(x, y);
        ++counts[(uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b];
      }
    // The box must cover at least one pixel, as an empty map has no largest entry. On a tie the
    // smaller key wins.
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
    // The lighter colour is always the numerator, so the argument order does not matter: black and
    // white give 1.05 / 0.05 = 21 either way.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }

  std::unique_ptr<CGUI> root_;
  Guidance::Rgba ground_;
};

}  // namespace

// The centre message stands in red on the top view's light green ground and must read there: the
// pure red read 2.47:1 on it.
TEST_F(GuidanceFieldRenderTest, TheCentreMessageReadsOnTheGround) {
  Guidance::Grid().groundColour = {188 / 255.0f, 215 / 255.0f, 113 / 255.0f, 1};  // the settings' default
  new CKP4GuidanceFieldControl(root_.get(), 748, 376);
  std::vector<CFntWrap::DrawnText> lines;
  CFntWrap::DrawObserver previous =
      CFntWrap::SetDrawObserver([&lines](const CFntWrap::DrawnText& line) { lines.push_back(line); });
  CGfxWrap::GetInstance()->Refresh();
  root_->Redraw();  // the first frame of an unopened field
  // The observer writes into the local vector, so it must be replaced before the test returns.
  CFntWrap::SetDrawObserver(previous);
  const auto message = std::find_if(lines.begin(), lines.end(), [](const CFntWrap::DrawnText& line) {
    return line.text.ToUtf8() == "Loading field...";
  });
  ASSERT_NE(message, lines.end());
  const uint32_t text = message->colour & 0xFFFFFF;
  // The hue is checked as well, since black text would pass the contrast check alone.
  EXPECT_TRUE(((text >> 16) & 0xFF) >= 0x80 && ((text >> 8) & 0xFF) < 0x40 && (text & 0xFF) < 0x40)
      << "a warning's red: " << std::hex << text;
  const uint32_t under = GroundUnder(message->line);
  // This ground's luminance is about 0.60, so the text's may be at most about 0.095; pure red has
  // 0.2126.
  EXPECT_GE(Contrast(text, under), 4.5) << std::hex << text << " on " << under;
}
