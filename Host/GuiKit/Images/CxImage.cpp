/*
 * Holds one picture as bottom-up BGRA and converts it at the edges, since ImageCodec works in
 * top-down RGBA. Decoding runs through SetFromRGBA and encoding through TopDownRGBA, both using
 * the same flip-and-swap routine. Calls that fill the image empty it first, so a failed one leaves
 * it invalid rather than holding the old picture. The hasAlpha_ flag, not the stored fourth byte,
 * decides whether alpha counts.
 */
#include "GuiKit/Images/CxImage.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "GuiKit/Images/ImageCodec.h"

namespace {

bool WritesPng(uint32_t format) {
  return format == CxImage::FORMAT_PNG || format == CxImage::FORMAT_SCREENSHOT_PNG;
}

// Uses malloc because FreeMemory releases with free. At least one byte is requested, as malloc(0)
// may return null, which callers take for failure.
uint8_t* CopyToMalloc(const std::vector<uint8_t>& bytes) {
  auto* buffer = static_cast<uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
  if (buffer && !bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
  return buffer;
}

// Copies width x height pixels of four bytes with the rows in the opposite order and the first
// and third byte of each swapped, which turns top-down RGBA into bottom-up BGRA and back;
// `opaque` writes 255 in place of the fourth byte.
void FlipRowsSwapRedBlue(const uint8_t* source, uint8_t* target, std::size_t width, std::size_t height,
                         bool opaque) {
  for (std::size_t y = 0; y < height; ++y) {
    // With height 3, target row 0 comes from source row 2. Source and target must be different
    // buffers, because rows are overwritten as the loop goes.
    const uint8_t* from = source + (height - 1 - y) * width * 4;
    uint8_t* to = target + y * width * 4;
    for (std::size_t x = 0; x < width; ++x) {
      to[x * 4 + 0] = from[x * 4 + 2];
      to[x * 4 + 1] = from[x * 4 + 1];
      to[x * 4 + 2] = from[x * 4 + 0];
      to[x * 4 + 3] = opaque ? 255 : from[x * 4 + 3];
    }
  }
}

}  // namespace

uint8_t CxImage::GetColorType() const {
  return hasAlpha_ ? COLORTYPE_COLOR | COLORTYPE_ALPHA : COLORTYPE_COLOR;
}

// The JPEG quality is a setting, not part of the picture, and survives.
void CxImage::Destroy() {
  width_ = height_ = 0;
  hasAlpha_ = false;
  bgra_.clear();
}

// Expects rgba to hold width * height * 4 bytes; the size is not checked here.
bool CxImage::SetFromRGBA(unsigned width, unsigned height, const std::vector<uint8_t>& rgba, bool hasAlpha) {
  Destroy();
  if (width == 0 || height == 0) return false;
  bgra_.resize(std::size_t{width} * height * 4);
  FlipRowsSwapRedBlue(rgba.data(), bgra_.data(), width, height, false);
  width_ = width;
  height_ = height;
  hasAlpha_ = hasAlpha;
  return true;
}

std::vector<uint8_t> CxImage::TopDownRGBA() const {
  std::vector<uint8_t> rgba(bgra_.size());
  // Without an alpha channel the stored fourth bytes are ignored and written as 255.
  FlipRowsSwapRedBlue(bgra_.data(), rgba.data(), width_, height_, !hasAlpha_);
  return rgba;
}

bool CxImage::Decode(const uint8_t* buffer, uint32_t size, uint32_t format) {
  Destroy();
  if (!buffer) return false;
  ImageCodec::RgbaPixels pixels;
  // An explicit format is taken at its word and picks the decoder without looking at the
  // signature; only FORMAT_UNKNOWN tests the bytes. The screenshot code counts as PNG here too.
  // Any other code sets neither flag and fails.
  bool png = WritesPng(format) || (format == FORMAT_UNKNOWN && ImageCodec::IsPng(buffer, size));
  bool jpeg = format == FORMAT_JPG || (format == FORMAT_UNKNOWN && ImageCodec::IsJpeg(buffer, size));
  bool ok = png ? ImageCodec::DecodePng(buffer, size, pixels)
                : jpeg && ImageCodec::DecodeJpeg(buffer, size, pixels);
  return ok && SetFromRGBA(pixels.width, pixels.height, pixels.rgba, pixels.hasAlpha);
}

bool CxImage::Load(const std::string& path, uint32_t format) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Destroy();
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Decode(bytes.data(), static_cast<uint32_t>(bytes.size()), format);
}

bool CxImage::Encode(std::vector<uint8_t>& out, uint32_t format) const {
  if (!IsValid()) return false;
  ImageCodec::RgbaPixels pixels{width_, height_, TopDownRGBA(), hasAlpha_};
  if (WritesPng(format)) return ImageCodec::EncodePng(pixels, hasAlpha_, out);
  if (format == FORMAT_JPG) return ImageCodec::EncodeJpeg(pixels, jpegQuality_, out);
  return false;
}

bool CxImage::Encode(uint8_t*& buffer, int32_t& size, uint32_t format) const {
  // Cleared first, so on failure the caller holds null and size 0 and has nothing to free.
  buffer = nullptr;
  size = 0;
  std::vector<uint8_t> bytes;
  if (!Encode(bytes, format)) return false;
  buffer = CopyToMalloc(bytes);
  if (!buffer) return false;
  size = static_cast<int32_t>(bytes.size());
  return true;
}

bool CxImage::Save(const std::string& path, uint32_t format) const {
  std::vector<uint8_t> bytes;
  // Encoding comes before opening, because opening truncates: a failed encode leaves an existing
  // file as it was.
  if (!Encode(bytes, format)) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in an error state, so the write does nothing and this answers
  // false.
  return static_cast<bool>(file);
}

void CxImage::FreeMemory(void* buffer) { std::free(buffer); }

bool CxImage::CreateFromArray(const uint8_t* array, uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                              uint32_t bytesPerLine, bool flipImage) {
  Destroy();
  const uint32_t bytesPerPixel = bitsPerPixel / 8;
  // bytesPerLine may exceed the pixel bytes to allow for row padding: a 24-bit row 3 pixels wide
  // needs at least 9 bytes, and 12 is accepted too.
  if (!array || width == 0 || height == 0 || (bitsPerPixel != 24 && bitsPerPixel != 32) ||
      bytesPerLine < width * bytesPerPixel) {
    return false;
  }
  bgra_.resize(std::size_t{width} * height * 4);
  for (std::size_t row = 0; row < height; ++row) {
    const uint8_t* source = array + row * bytesPerLine;
    // With height 3 and flipImage set, the first source row lands in stored row 2, the top of the
    // picture.
    std::size_t y = flipImage ? height - 1 - row : row;  // stored bottom row first
    uint8_t* target = bgra_.data() + y * width * 4;
    for (std::size_t x = 0; x < width; ++x) {
      target[x * 4 + 0] = source[x * bytesPerPixel + 0];
      target[x * 4 + 1] = source[x * bytesPerPixel + 1];
      target[x * 4 + 2] = source[x * bytesPerPixel + 2];
      target[x * 4 + 3] = bytesPerPixel == 4 ? source[x * bytesPerPixel + 3] : 255;
    }
  }
  // The size is set only after the pixels are in place; until then IsValid answers false.
  width_ = width;
  height_ = height;
  hasAlpha_ = bitsPerPixel == 32;
  return true;
}

bool CxImage::Encode2RGBA(uint8_t*& buffer, int32_t& size, bool flipY) const {
  buffer = nullptr;
  size = 0;
  if (!IsValid()) return false;
  std::vector<uint8_t> rgba = TopDownRGBA();
  // TopDownRGBA gives the top row first, so flipping reverses the rows once more, into a second
  // buffer.
  if (flipY) {
    std::vector<uint8_t> flipped(rgba.size());
    const std::size_t stride = std::size_t{width_} * 4;
    for (std::size_t y = 0; y < height_; ++y) {
      std::memcpy(flipped.data() + y * stride, rgba.data() + (height_ - 1 - y) * stride, stride);
    }
    rgba.swap(flipped);
  }
  buffer = CopyToMalloc(rgba);
  if (!buffer) return false;
  size = static_cast<int32_t>(rgba.size());
  return true;
}

bool CxImage::IsOpaque() const {
  if (!hasAlpha_) return true;
  // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
  for (std::size_t i = 3; i < bgra_.size(); i += 4)
    if (bgra_[i] != 255) return false;
  return true;
}

uint32_t CxImage::GetPixelRGBA(uint32_t x, uint32_t yFromTop) const {
  if (x >= width_ || yFromTop >= height_) return 0;
  // In a 3 x 2 image, pixel (1, 0) is in stored row 1: (1 * 3 + 1) * 4 = byte 16.
  const uint8_t* p = bgra_.data() + (std::size_t{height_ - 1 - yFromTop} * width_ + x) * 4;
  uint32_t alpha = hasAlpha_ ? p[3] : 255;
  // Red goes into the highest byte and alpha into the lowest, so opaque pure red is 0xFF0000FF. A
  // result of 0 can also be a fully transparent black pixel inside the image.
  return (uint32_t{p[2]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[0]} << 8) | alpha;
}
