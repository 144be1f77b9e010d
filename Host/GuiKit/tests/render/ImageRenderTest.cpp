/*
 * Follows a small PNG from disk through the resource manager and the decoders into a texture, and
 * compares the pixels on screen with the formula that made the file. The fixture only writes and
 * registers the picture as image 7; a test that draws it directly requests it first, while the
 * image control makes its own claim. Black around the picture is the untouched start of the frame.
 * The last test watches the reported shapes instead of reading pixels.
 */
#include "RenderTestSupport.h"

#include "GuiKit/Drawing/DrawnShapes.h"

namespace {

// Every pixel of the 5 x 3 fixture differs, so a shift, a flip or a swapped channel shows.
CGUIColor FixturePixel(unsigned x, unsigned y) {
  // Pixel (2, 1) is 90, 100, 140. The values fit a byte up to 7 columns and 3 rows; a larger
  // fixture would wrap in the casts.
  return {static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(80 * y + 20),
          static_cast<uint8_t>(200 - 30 * x), 255};
}

}  // namespace

class ImageRenderTest : public RenderTest {
 protected:
  // The base goes first because it points the resource prefix at the temporary folder and starts
  // the kit's world.
  void SetUp() override {
    RenderTest::SetUp();
    WriteTestPng(ResourcePath("KP4Resources/Images/fixture.png"), 5, 3, FixturePixel);
    // The name is registered with backslashes while the file was written with forward slashes, so
    // loading also depends on the separators being converted.
    CGUIResourceManager::Instance().RegisterImageResource("KP4Resources\\Images\\fixture.png",
                                                          ImageResource_t{7});
  }
};

TEST_F(ImageRenderTest, BlittedPngReadsBackItsPixelsAtOneToOne) {
  CGUIResourceManager::Instance().RequestImageResource(ImageResource_t{7});
  ASSERT_EQ(5u, gfx_->GetImgWidth(ImageResource_t{7}));
  ASSERT_EQ(3u, gfx_->GetImgHeight(ImageResource_t{7}));
  gfx_->BlitImg(ImageResource_t{7}, 100, 50);
  for (unsigned y = 0; y < 3; ++y) {
    for (unsigned x = 0; x < 5; ++x) {
      EXPECT_TRUE(SameColour(Pixel(100 + static_cast<int>(x), 50 + static_cast<int>(y)), FixturePixel(x, y)))
          << "pixel " << x << "," << y;
    }
  }
  // Column 105 and row 53 are the first ones past the 5 x 3 picture placed at (100, 50).
  EXPECT_TRUE(SameColour(Pixel(105, 50), {0, 0, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(100, 53), {0, 0, 0, 255}));
}

TEST_F(ImageRenderTest, TextureIsPowerOfTwoWithThePictureInTheFirstRowsAndColumns) {
  CGUIResourceManager::Instance().RequestImageResource(ImageResource_t{7});
  unsigned texture = gfx_->GetTextureID(ImageResource_t{7});
  ASSERT_NE(0u, texture);
  EXPECT_EQ(texture, gfx_->GetTextureID(ImageResource_t{7}));  // made once
  const CGfxWrapGL::GLImage* record = gfx_->GetImageSlot(ImageResource_t{7});
  // 5 and 3 are rounded up to the next powers of two, 8 and 4.
  EXPECT_EQ(8u, record->textureWidth);
  EXPECT_EQ(4u, record->textureHeight);
  // Drawing the whole texture shows the picture top-left and zero (transparent) texels beside it.
  gfx_->DrawTexture(texture, {0, 0, 8, 4}, 0, 0, 1, 1);
  EXPECT_TRUE(SameColour(Pixel(0, 0), FixturePixel(0, 0)));
  EXPECT_TRUE(SameColour(Pixel(4, 2), FixturePixel(4, 2)));
  EXPECT_TRUE(SameColour(Pixel(6, 1), {0, 0, 0, 255}));
  EXPECT_TRUE(SameColour(Pixel(1, 3), {0, 0, 0, 255}));
}

TEST_F(ImageRenderTest, StretchedBlitAndOpacity) {
  CGUIResourceManager::Instance().RequestImageResource(ImageResource_t{7});
  gfx_->BlitImgExt(ImageResource_t{7}, 0, 0, 50, 30);             // ten times larger
  // Pixel (25, 15) has its centre at 2.55, 1.55 in picture pixels, a twentieth past the centre of
  // (2, 1). Green climbs 80 per row, so filtering adds about 4, which the tolerance of 6 covers.
  EXPECT_TRUE(SameColour(Pixel(25, 15), FixturePixel(2, 1), 6));  // linear filtering
  gfx_->BlitImgExt(ImageResource_t{7}, 200, 0, 50, 30, 128);
  CGUIColor half = Pixel(225, 15);
  // Opacity 128 over black halves red 90 to about 45.
  EXPECT_NEAR(FixturePixel(2, 1).r / 2, half.r, 2);
}

TEST_F(ImageRenderTest, FreeingTheLastClaimUnloadsAndMissingFilesOnlyLog) {
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  resources.RequestImageResource(ImageResource_t{7});
  resources.FreeImageResource(ImageResource_t{7});
  EXPECT_FALSE(gfx_->IsImgLoaded(ImageResource_t{7}));
  EXPECT_EQ(0u, gfx_->GetImgWidth(ImageResource_t{7}));
  gfx_->BlitImg(ImageResource_t{7}, 0, 0);  // draws nothing
  EXPECT_TRUE(SameColour(Pixel(0, 0), {0, 0, 0, 255}));

  resources.RegisterImageResource("KP4Resources/Images/missing.png", ImageResource_t{8});
  resources.RequestImageResource(ImageResource_t{8});
  EXPECT_FALSE(gfx_->IsImgLoaded(ImageResource_t{8}));
  // A failed load still counts as a claim.
  EXPECT_EQ(1, resources.GetImageClaimCount(ImageResource_t{8}));
  std::string log;
  // The entries are joined so that the search does not depend on how a message is split among
  // them.
  for (const auto& entry : trace_->Entries()) log += entry;
  EXPECT_NE(std::string::npos, log.find("CGUIImageLoader::LoadImg: Could not open image file!\n"));
  EXPECT_NE(std::string::npos,
            log.find("CGfxWrapGL::LoadImgImpl: Problem loading the image from file:\nFilename: "
                     "'KP4Resources/Images/missing.png"));
}

TEST_F(ImageRenderTest, ImageControlDrawsItsImageStretchedOverItsRectangle) {
  // The constructor claims the image, so no request is needed. The control has the picture's own
  // size, so screen pixel (302, 201) shows picture pixel (2, 1).
  new CGUIImage(root_.get(), 300, 200, 5, 3, ImageResource_t{7});
  EXPECT_EQ(1, CGUIResourceManager::Instance().GetImageClaimCount(ImageResource_t{7}));
  RedrawAll();
  EXPECT_TRUE(SameColour(Pixel(302, 201), FixturePixel(2, 1)));
}

TEST_F(ImageRenderTest, AWatcherOfTheFrameIsToldEveryPrimitiveAndBlitWithItsPicture) {
  CGUIResourceManager::Instance().RequestImageResource(ImageResource_t{7});
  std::vector<DrawnShape> seen;
  // The observer holds `seen` by reference, so it has to be taken off before the vector goes out
  // of scope.
  DrawnShapes::SetDrawObserver([&](const DrawnShape& shape) { seen.push_back(shape); });
  gfx_->SetForegroundColor(10, 20, 30, 128);
  gfx_->SetLineWidth(3);
  gfx_->Line(1, 2, 30, 40);
  gfx_->SetCliprect({0, 0, 100, 100});
  gfx_->FilledRect(5, 6, 50, 60);
  const CGUIRect boxes[] = {{0, 0, 10, 10}, {20, 20, 30, 30}};
  // One call with two boxes is reported as two shapes, seen[2] and seen[3].
  gfx_->Ellipses(boxes, 2, false);
  gfx_->BlitImgExt(ImageResource_t{7}, 200, 0, 50, 30, 200);
  EXPECT_TRUE(DrawnShapes::SetDrawObserver({}));  // hands the test's own back
  gfx_->Rect(0, 0, 5, 5);                         // nobody watches any more
  // One line, one fill, two ellipses and one blit; the Rect after the observer was removed is not
  // among them.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].kind, DrawnShape::Kind::Line);
  EXPECT_EQ(seen[0].box, CGUIRect(1, 2, 30, 40));
  EXPECT_EQ(seen[0].lineWidth, 3);
  EXPECT_EQ(seen[0].colour.a, 128);
  EXPECT_EQ(seen[1].kind, DrawnShape::Kind::Fill);
  EXPECT_EQ(seen[1].clip, CGUIRect(0, 0, 100, 100));
  EXPECT_TRUE(seen[2].ellipse && seen[3].ellipse);
  EXPECT_EQ(seen[3].kind, DrawnShape::Kind::Outline);
  EXPECT_EQ(seen[3].box, CGUIRect(20, 20, 30, 30));
  EXPECT_EQ(seen[4].kind, DrawnShape::Kind::Image);
  EXPECT_EQ(seen[4].image, 7);
  // For a blit the colour's alpha carries the opacity passed to BlitImgExt.
  EXPECT_EQ(seen[4].colour.a, 200);
  ASSERT_NE(seen[4].picture, nullptr);
  EXPECT_EQ(seen[4].picture->width, 5);
  // The picture handed over has its decoded size of 5 x 3, not that of the 8 x 4 texture.
  EXPECT_EQ(seen[4].picture->pixels.size(), 5u * 3 * 4);
}
