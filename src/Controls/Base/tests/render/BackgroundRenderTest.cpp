// Theme backgrounds drawn headless through the program's EGL wrapper, read back by pixels and
// compared with the theme's own picture files at the rectangles the layout gives.

#include <gtest/gtest.h>

#include "Controls/Base/BackgroundPainter.h"
#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Base/tests/render/ProgramImagesRenderTest.h"
#include "GUILIANI_Ex/ImageCatalogue/ImageCatalogue.h"

namespace {

// Adds no look of its own: the state callback is empty, so the pixels checked come from the base
// container's background drawing.
class PlainControl : public CKP4BGContainer {
 public:
  explicit PlainControl(CGUICompositeObject* parent)
      : CKP4BGContainer(parent, 300, 60, DefaultTemplates(), nullptr, 0) {}
  void OnStateChanged(const int&) override {}
};

// The picture file's pixel over black, as the screen shows it.
CGUIColor FilePixelOverBlack(int image, int x, int y) {
  CxImage picture;
  EXPECT_TRUE(picture.Load(std::string(PROGRAM_TREE) + "/" + ImageCatalogue::GetPath(image))) << image;
  // The shifts below take red from the top byte, then green and blue, with alpha in the lowest
  // byte.
  const uint32_t rgba = picture.GetPixelRGBA(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
  const auto over = [&](int shift) {
    // Over black only the picture's own share remains, channel * alpha / 255: a channel of 200 at
    // alpha 128 gives 100.
    return static_cast<uint8_t>(((rgba >> shift) & 0xFF) * (rgba & 0xFF) / 255);
  };
  return {over(24), over(16), over(8), 255};
}

}  // namespace

class BackgroundRenderTest : public ProgramImagesRenderTest {
 protected:
  void SetUp() override {
    ProgramImagesRenderTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function. Without this check the
    // setup would carry on with no root to attach the control to.
    if (HasFatalFailure()) return;
    control_ = new PlainControl(root_.get());
    control_->SetXPos(100);
    control_->SetYPos(100);
    // Serves only as the holder of focus or press; the looks are checked on the container around
    // it.
    inner_ = new CGUIObject(control_, 0, 0, 10, 10);
  }
  void RedrawAll() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  static CGUIColor Pixel(int x, int y) { return KitScreenshot::ReadPixel(x, y); }

  // The left cap, the middle of the strip and the right cap against the state's picture files.
  void ExpectThreeParts(const BackgroundPartsValues& parts, const char* look) {
    // 60 is the control's height, so the samples are taken on screen row 130, halfway down.
    const int h = 60, capY = h / 2;
    const int left =
        static_cast<int>(CGfxWrap::GetInstance()->GetImgWidth(ImageResource_t{parts.GetImgCornersLeft()}));
    const int right =
        static_cast<int>(CGfxWrap::GetInstance()->GetImgWidth(ImageResource_t{parts.GetImgCornersRight()}));
    const int leftH =
        static_cast<int>(CGfxWrap::GetInstance()->GetImgHeight(ImageResource_t{parts.GetImgCornersLeft()}));
    const int rightH =
        static_cast<int>(CGfxWrap::GetInstance()->GetImgHeight(ImageResource_t{parts.GetImgCornersRight()}));
    // Half of a width of 0 or 1 is 0, which would put the sample on the cap's outer edge. A
    // failure here leaves this helper only; the calling test goes on.
    ASSERT_GT(left, 1);
    ASSERT_GT(right, 1);
    // Caps are stretched to the control's height: compare rows in the same proportion.
    EXPECT_TRUE(SameColour(Pixel(100 + left / 2, 100 + capY),
                           FilePixelOverBlack(parts.GetImgCornersLeft(), left / 2, leftH / 2), 12))
        << look << " left cap";
    // The control ends at x = 400, so the right cap starts at 400 - right. With a cap 20 pixels
    // wide the sample is at x = 390 and is compared with column 10 of the file.
    EXPECT_TRUE(SameColour(Pixel(400 - right + right / 2, 100 + capY),
                           FilePixelOverBlack(parts.GetImgCornersRight(), right / 2, rightH / 2), 12))
        << look << " right cap";
    const int centreH =
        static_cast<int>(CGfxWrap::GetInstance()->GetImgHeight(ImageResource_t{parts.GetImgCornersCentre()}));
    const int centreW =
        static_cast<int>(CGfxWrap::GetInstance()->GetImgWidth(ImageResource_t{parts.GetImgCornersCentre()}));
    // x = 250 is the middle of the 300 pixel wide control. The centre picture is stretched there,
    // so it is compared with the file's middle pixel, with a tolerance for the scaling.
    EXPECT_TRUE(SameColour(Pixel(250, 100 + capY),
                           FilePixelOverBlack(parts.GetImgCornersCentre(), centreW / 2, centreH / 2), 12))
        << look << " centre";
  }

  PlainControl* control_ = nullptr;
  CGUIObject* inner_ = nullptr;
};

TEST_F(BackgroundRenderTest, EachLookShowsItsThemePictures) {
  // The helper knows only the three-part layout, so a theme with another background type or
  // rendering mode ends the test here instead of giving misleading pixel differences.
  ASSERT_EQ(control_->GetBackgroundType(), StylesGen::bg_ThreeParts);
  ASSERT_EQ(control_->GetRenderingMode(), StylesGen::rm_Guiliani);
  // The helper expects a cap at both ends, which needs the shape of a control standing alone.
  control_->SetShape(StylesGen::sh_Single);
  const BackgroundSetValues& set = control_->GetBackgrounds();

  RedrawAll();
  ExpectThreeParts(set.Empty(), "normal");
  EXPECT_TRUE(SameColour(Pixel(50, 50), {0, 0, 0, 255}));  // outside: untouched

  inner_->RequestFocus();
  RedrawAll();
  ExpectThreeParts(set.Selected(), "focused");
  // Focus is taken away first, so the next look is caused by the press alone.
  CGUIFocus::SetFocussedObject(nullptr);

  CGUIFocus::SetPressedObject(inner_);
  RedrawAll();
  ExpectThreeParts(set.Pressed(), "pressed");

  // The press is deliberately still held: the disabled look has to win over the pressed one.
  control_->SetGrayedOut(true);
  RedrawAll();
  ExpectThreeParts(set.Disabled(), "greyed out while pressed");
  // The pressed object is kept outside the fixture, so it is cleared before the tree holding
  // inner_ goes away.
  CGUIFocus::SetPressedObject(nullptr);
}

TEST_F(BackgroundRenderTest, TheOpenGlPathTintsThePictures) {
  const int image = control_->GetBackgrounds().Empty().GetImgCornersCentre();
  control_->SetDrawBackground(false);
  class TintedPainter : public CGUICompositeObject {
   public:
    TintedPainter(CGUICompositeObject* parent, int image)
        : CGUICompositeObject(parent, 0, 0, 800, 480), image_(image) {}
    bool DoDraw() override {
      // The same picture is drawn twice at the same size, tinted red at y 300 and white at y 400.
      // The pixels read later, (550, 320) and (550, 420), are the centres of the two rectangles.
      GetBackgroundPainter().DrawTinted({{image_, 500, 300, 100, 40}},
                                        StyleColor::FromStyle({255, 0, 0, 255}));
      GetBackgroundPainter().DrawTinted({{image_, 500, 400, 100, 40}},
                                        StyleColor::FromStyle({255, 255, 255, 255}));
      return false;
    }

   private:
    int image_;
  };
  const ImageResourceRef claim(ImageResource_t{image});
  new TintedPainter(root_.get(), image);
  RedrawAll();
  const CGUIColor plain = Pixel(550, 420);
  const CGUIColor tinted = Pixel(550, 320);
  const int w = static_cast<int>(CGfxWrap::GetInstance()->GetImgWidth(ImageResource_t{image}));
  const int h = static_cast<int>(CGfxWrap::GetInstance()->GetImgHeight(ImageResource_t{image}));
  // A white tint must leave the picture as its file has it, which makes this pixel the reference
  // for the tinted one.
  EXPECT_TRUE(SameColour(plain, FilePixelOverBlack(image, w / 2, h / 2), 12));
  // Tinting multiplies channel by channel, so red keeps red and removes the rest: (120, 130, 140)
  // becomes (120, 0, 0). Both pixels went through the same scaling, so the tolerance can be
  // tighter than against the file.
  EXPECT_TRUE(SameColour(tinted, {plain.r, 0, 0, 255}, 2));
}
