// PNG through libpng's simplified interface, which reports errors without longjmp.

#include <png.h>

#include <cstring>

#include "GuiKit/Images/ImageCodec.h"

namespace ImageCodec {

bool IsPng(const uint8_t* bytes, std::size_t size) {
  // The length test keeps the comparison of eight signature bytes inside the input.
  return size >= 8 && png_sig_cmp(const_cast<png_bytep>(bytes), 0, 8) == 0;
}

bool DecodePng(const uint8_t* bytes, std::size_t size, RgbaPixels& out) {
  if (!IsPng(bytes, size)) return false;
  png_image image;
  // libpng expects a zeroed structure with the version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes, size)) return false;
  // Read this before format is overwritten below; afterwards the alpha flag would always be set.
  out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  out.width = image.width;
  out.height = image.height;
  // The size follows from the format just set, so 10 by 2 pixels give 10 * 2 * 4 = 80 bytes.
  out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
  // Row stride 0 means tightly packed rows, which matches the buffer's size.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

bool EncodePng(const RgbaPixels& pixels, bool withAlpha, std::vector<uint8_t>& out) {
  if (pixels.width == 0 || pixels.height == 0 ||
      pixels.rgba.size() < std::size_t{pixels.width} * pixels.height * 4) {
    return false;
  }
  std::vector<uint8_t> rgb;
  const uint8_t* source = pixels.rgba.data();
  if (!withAlpha) {
    rgb.reserve(std::size_t{pixels.width} * pixels.height * 3);
    for (std::size_t i = 0; i < std::size_t{pixels.width} * pixels.height; ++i) {
      // Copies three of every four bytes: pixel 1 takes source bytes 4-6 and skips alpha at 7.
      rgb.insert(rgb.end(), source + i * 4, source + i * 4 + 3);
    }
    source = rgb.data();
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // This first pass only measures; the second writes into a buffer of that size.
  if (!png_image_write_get_memory_size(image, size, 0, source, 0, nullptr)) return false;
  out.assign(size, 0);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, 0, nullptr)) return false;
  // The write stores the number of bytes it produced in size, so any surplus is cut off.
  out.resize(size);
  return true;
}

}  // namespace ImageCodec
