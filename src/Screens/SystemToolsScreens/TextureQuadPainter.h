#pragma once
// The texture research frame: a JPEG picture decoded into a buffer of its own (R, G, B, A, bottom
// row first so that it stands upright in the quad, every pixel opaque), uploaded as a GL texture,
// and drawn as a 200 x 200 quad at (100, 100) over a frame cleared to green. No result is
// checked: a picture that does not decode is uploaded as the library leaves it (no pixels), so the
// quad shows no picture. GL calls need a current context (GUI thread).

#include <cstdint>
#include <memory>
#include <vector>

class OglStateStack;

namespace OpenGL {
class Texture2D;
}

namespace SystemToolsScreens {

struct RgbaPicture {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<std::uint8_t> rgba;
  bool IsEmpty() const { return width == 0 || height == 0 || rgba.empty(); }
};

class TextureQuadPainter {
 public:
  static constexpr float kX = 100, kY = 100, kSize = 200;

  TextureQuadPainter();
  ~TextureQuadPainter();
  TextureQuadPainter(const TextureQuadPainter&) = delete;
  TextureQuadPainter& operator=(const TextureQuadPainter&) = delete;

  // Empty when the bytes are no picture.
  static RgbaPicture DecodeJpeg(const std::vector<std::uint8_t>& jpeg);
  // The research picture: four flat quarters (red, yellow / blue, white) as JPEG bytes, made by
  // the kit's encoder so that the decode path is the one a camera or photo file takes.
  static std::vector<std::uint8_t> MakeTestJpeg(unsigned size);

  // A new texture with the picture as its level 0, whatever the picture holds.
  void Upload(const RgbaPicture& picture);
  bool HasTexture() const { return texture_ != nullptr; }
  void Paint(OglStateStack& stack) const;

 private:
  std::unique_ptr<OpenGL::Texture2D> texture_;
};

}  // namespace SystemToolsScreens
