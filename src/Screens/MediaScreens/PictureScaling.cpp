/*
 * Decodes a picture file and shrinks one that is too large by averaging blocks of pixels.
 * LoadPicture decodes, then hands the image to ScaleDownToFit, which copies the pixels out,
 * averages them into a new buffer and rebuilds the same image object from it.
 */
#include "Screens/MediaScreens/PictureScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "GuiKit/Images/CxImage.h"
#include "Utils/Text/TextConversion.h"

namespace MediaScreens {

std::unique_ptr<CxImage> LoadPicture(const std::wstring& path, unsigned maxSide) {
  auto image = std::make_unique<CxImage>();
  if (!image->Load(Util::WideToUtf8(path), CxImage::FORMAT_UNKNOWN) || !image->IsValid() ||
      !ScaleDownToFit(*image, maxSide))
    return nullptr;
  return image;
}

bool ScaleDownToFit(CxImage& picture, unsigned maxSide) {
  const std::uint64_t width = picture.GetWidth();
  const std::uint64_t height = picture.GetHeight();
  if (width <= maxSide && height <= maxSide) return true;
  const std::uint64_t longest = std::max(width, height);
  // The products are 64-bit, since two large sides can overflow 32 bits. With a limit of 2048,
  // 4000 x 3000 becomes 2048 x 1536; a 5000 x 1 strip at 1000 would get height 0, which is raised
  // to 1.
  const auto newWidth = static_cast<unsigned>(std::max<std::uint64_t>(1, width * maxSide / longest));
  const auto newHeight = static_cast<unsigned>(std::max<std::uint64_t>(1, height * maxSide / longest));
  std::uint8_t* rgba = nullptr;
  std::int32_t size = 0;
  if (!picture.Encode2RGBA(rgba, size) || !rgba) return false;
  // Each new pixel is the average of the source block it covers.
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(newWidth) * newHeight * 4);
  for (unsigned y = 0; y < newHeight; ++y) {
    // Neighbouring blocks share a bound, so no source row is skipped or counted twice: 5 rows into
    // 2 give 0 to 2 and 2 to 5, the end excluded.
    const std::uint64_t y0 = y * height / newHeight;
    const std::uint64_t y1 = std::max(y0 + 1, (y + 1) * height / newHeight);
    for (unsigned x = 0; x < newWidth; ++x) {
      const std::uint64_t x0 = x * width / newWidth;
      const std::uint64_t x1 = std::max(x0 + 1, (x + 1) * width / newWidth);
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (std::uint64_t sy = y0; sy < y1; ++sy)
        for (std::uint64_t sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += rgba[(sy * width + sx) * 4 + c];
      const std::uint64_t count = (y1 - y0) * (x1 - x0);
      std::uint8_t* out = &bgra[(static_cast<std::size_t>(y) * newWidth + x) * 4];
      // Encode2RGBA gives red first while the array for CreateFromArray has blue first, so the two
      // swap.
      out[0] = static_cast<std::uint8_t>(sum[2] / count);
      out[1] = static_cast<std::uint8_t>(sum[1] / count);
      out[2] = static_cast<std::uint8_t>(sum[0] / count);
      out[3] = static_cast<std::uint8_t>(sum[3] / count);
    }
  }
  CxImage::FreeMemory(rgba);
  return picture.CreateFromArray(bgra.data(), newWidth, newHeight, 32, newWidth * 4, true);
}

}  // namespace MediaScreens
