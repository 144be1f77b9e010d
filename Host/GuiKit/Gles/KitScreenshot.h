#pragma once
// Screenshots of the current graphics wrapper's last frame: read back, turned into an upright
// picture of the image library (rows are read bottom first, which is the library's own row
// order) and written as PNG.

#include <cstdint>
#include <string>
#include <vector>

#include "GuiKit/Core/CGUIColor.h"

class CxImage;

namespace KitScreenshot {

// The whole frame; false without a wrapper that keeps pixels.
bool Capture(CxImage& image);
bool EncodePng(std::vector<uint8_t>& png);
bool SavePng(const std::string& path);
// One pixel, (0, 0) at the top-left corner of the screen.
CGUIColor ReadPixel(int x, int y);

}  // namespace KitScreenshot
