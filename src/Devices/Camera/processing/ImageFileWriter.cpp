/*
 * Saves camera pictures through one path: a frame is first converted into a temporary unpadded
 * image, the image is repacked as 24-bit rows, and the resulting CxImage goes to the program's
 * file writer.
 */
#include "Devices/Camera/processing/ImageFileWriter.h"

#include <cstdint>
#include <vector>

#include "Core/Media/Screenshots.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/Text/TextConversion.h"

bool SaveImageFile(const std::string& path, const CameraImage& image, int format, bool throttled) {
  const int width = image.Width(), height = image.Height(), stride = image.Stride();
  // Every row is read at a stride offset, so the store has to hold stride x height pixels, padding
  // included.
  if (width <= 0 || height <= 0 || image.StorePixels() < static_cast<std::size_t>(stride) * height) return false;

  // Tightly packed blue, green, red rows, top row first.
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(width) * height * 3);
  const std::uint8_t* src = image.Pixels();
  for (int y = 0; y < height; ++y) {
    // Source rows lie stride pixels apart, packed rows width pixels: with width 5 and stride 8,
    // row 1 is read at byte 24 and written at byte 15.
    const std::uint8_t* row = src + static_cast<std::size_t>(y) * stride * 3;
    std::uint8_t* dst = bgr.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      dst[3 * x] = row[3 * x + 2];
      dst[3 * x + 1] = row[3 * x + 1];
      dst[3 * x + 2] = row[3 * x];
    }
  }
  CxImage picture;
  if (!picture.CreateFromArray(bgr.data(), static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24,
                               static_cast<std::uint32_t>(width) * 3, true)) {
    return false;
  }
  return SaveImageFile(picture, Util::Utf8ToWide(path), static_cast<unsigned>(format), throttled);
}

bool SaveFrameFile(const std::string& path, const CameraSnapshot& frame, int format, bool throttled) {
  CameraImage image;
  FrameToImage(frame, false, &image);
  return SaveImageFile(path, image, format, throttled);
}
