/*
 * Checks that the frame can be taken off the screen, as a PNG file and by a plain glReadPixels
 * after the frame was presented. Coloured bands at known edges show whether the saved picture is
 * upright and not mirrored.
 */
#include "RenderTestSupport.h"

#include <fstream>
#include <iterator>

TEST_F(RenderTest, ScreenshotPngHasTheScreenSizeAndIsUpright) {
  gfx_->SetForegroundColor(255, 0, 0, 255);
  gfx_->FilledRect(0, 0, 800, 100);  // top band
  gfx_->SetForegroundColor(0, 0, 255, 255);
  gfx_->FilledRect(0, 380, 800, 480);  // bottom band
  gfx_->SetForegroundColor(0, 255, 0, 255);
  // The green band is drawn last and covers the left ends of the other two, so those are sampled
  // at x = 400.
  gfx_->FilledRect(0, 0, 50, 480);  // left band

  const std::string path = folder_.Path() + "/shot.png";
  ASSERT_TRUE(KitScreenshot::SavePng(path));
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(0x89, bytes[0]);
  EXPECT_EQ('P', bytes[1]);

  CxImage image;
  ASSERT_TRUE(image.Decode(bytes.data(), static_cast<uint32_t>(bytes.size())));
  EXPECT_EQ(800u, image.GetWidth());
  EXPECT_EQ(480u, image.GetHeight());
  EXPECT_EQ(0xFF0000FFu, image.GetPixelRGBA(400, 10));   // red at the top
  EXPECT_EQ(0x0000FFFFu, image.GetPixelRGBA(400, 470));  // blue at the bottom
  EXPECT_EQ(0x00FF00FFu, image.GetPixelRGBA(10, 240));   // green on the left
  EXPECT_EQ(0x000000FFu, image.GetPixelRGBA(790, 240));

  // The temporary folder goes with the test, so a copy is the way to keep the picture.
  if (const char* keep = std::getenv("GUIKIT_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(RenderTest, LastFrameStaysReadableAfterItWasPresented) {
  auto* box = new FilledBox(root_.get(), 10, 10, 100, 100, {9, 99, 199, 255});
  // Marks the box's area for redrawing so that RunOnce has something to draw.
  box->InvalidateArea();
  root_->RunOnce();  // draws and presents
  EXPECT_TRUE(SameColour(Pixel(50, 50), {9, 99, 199, 255}));
  // The program's screenshot reads the frame with glReadPixels directly.
  uint8_t rgba[4] = {};
  // OpenGL counts rows from the bottom, so screen row 50 is row 480 - 1 - 50 = 429.
  glReadPixels(50, 480 - 1 - 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_EQ(99, rgba[1]);
}
