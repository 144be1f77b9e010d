#pragma once
// The program's small image library: decodes PNG and JPEG from files and memory, encodes PNG
// and JPEG, and builds images from pixel rows. Pixels are kept as 32-bit B, G, R, A with the
// bottom row first, the order of device-independent bitmaps and of OpenGL read-backs, so a
// frame read with glReadPixels becomes an upright picture without flipping.

#include <cstdint>
#include <string>
#include <vector>

class CxImage {
 public:
  // Format codes callers pass as numbers. 17 is the code screenshots are saved with; it
  // writes PNG.
  enum Format : uint32_t { FORMAT_UNKNOWN = 0, FORMAT_JPG = 3, FORMAT_PNG = 4, FORMAT_SCREENSHOT_PNG = 17 };
  // Colour type bits.
  enum ColorType : uint8_t { COLORTYPE_COLOR = 2, COLORTYPE_ALPHA = 4 };

  CxImage() = default;

  bool IsValid() const { return width_ > 0 && height_ > 0; }
  uint32_t GetWidth() const { return width_; }
  uint32_t GetHeight() const { return height_; }
  // 32 with an alpha channel, else 24.
  uint32_t GetBpp() const { return hasAlpha_ ? 32 : 24; }
  bool AlphaIsValid() const { return hasAlpha_; }
  // Every pixel fully opaque (always, without an alpha channel).
  bool IsOpaque() const;
  uint8_t GetColorType() const;
  void Destroy();

  // Format FORMAT_UNKNOWN recognises PNG and JPEG by their signatures.
  bool Decode(const uint8_t* buffer, uint32_t size, uint32_t format = FORMAT_UNKNOWN);
  bool Load(const std::string& path, uint32_t format = FORMAT_UNKNOWN);
  // Encodes into a buffer allocated here; release it with FreeMemory.
  bool Encode(uint8_t*& buffer, int32_t& size, uint32_t format) const;
  bool Encode(std::vector<uint8_t>& out, uint32_t format) const;
  bool Save(const std::string& path, uint32_t format) const;
  static void FreeMemory(void* buffer);
  void SetJpegQuality(int quality) { jpegQuality_ = quality; }

  // Builds the image from rows of 24-bit B, G, R or 32-bit B, G, R, A pixels, `bytesPerLine`
  // apart. The first row is the bottom one, or the top one when `flipImage` is set.
  bool CreateFromArray(const uint8_t* array, uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                       uint32_t bytesPerLine, bool flipImage);
  // R, G, B, A bytes, top row first (bottom row first with `flipY`); release with FreeMemory.
  bool Encode2RGBA(uint8_t*& buffer, int32_t& size, bool flipY = false) const;

  // R, G, B, A of a pixel, y counted from the top; 0 outside the image.
  uint32_t GetPixelRGBA(uint32_t x, uint32_t yFromTop) const;

 private:
  std::vector<uint8_t> TopDownRGBA() const;
  bool SetFromRGBA(unsigned width, unsigned height, const std::vector<uint8_t>& rgba, bool hasAlpha);

  uint32_t width_ = 0;
  uint32_t height_ = 0;
  bool hasAlpha_ = false;
  int jpegQuality_ = 90;
  std::vector<uint8_t> bgra_;  // bottom row first
};
