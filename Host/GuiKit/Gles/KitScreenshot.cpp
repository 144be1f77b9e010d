/*
 * Reads the kept frame through the current CGfxWrap and hands it to CxImage, which encodes or
 * saves it. EncodePng and SavePng both go through Capture, while ReadPixel fetches one pixel
 * directly.
 */
#include "GuiKit/Gles/KitScreenshot.h"

#include <utility>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Images/CxImage.h"

namespace KitScreenshot {

bool Capture(CxImage& image) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return false;
  const int width = static_cast<int>(gfx->GetPhysicalScreenWidth());
  const int height = static_cast<int>(gfx->GetPhysicalScreenHeight());
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  if (!gfx->ReadPixels(0, 0, width, height, pixels.data())) return false;
  // CxImage stores blue first, the read-back has red first.
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
  // No flip: both sides put the bottom row first.
  return image.CreateFromArray(pixels.data(), width, height, 32, width * 4, false);
}

bool EncodePng(std::vector<uint8_t>& png) {
  CxImage image;
  return Capture(image) && image.Encode(png, CxImage::FORMAT_SCREENSHOT_PNG);
}

bool SavePng(const std::string& path) {
  CxImage image;
  return Capture(image) && image.Save(path, CxImage::FORMAT_SCREENSHOT_PNG);
}

CGUIColor ReadPixel(int x, int y) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  uint8_t rgba[4] = {0, 0, 0, 0};
  // Converts y from top-down to bottom-up: with height 480, y 0 reads row 479.
  if (gfx) gfx->ReadPixels(x, static_cast<int>(gfx->GetPhysicalScreenHeight()) - 1 - y, 1, 1, rgba);
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace KitScreenshot
