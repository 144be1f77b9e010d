#include "Screens/SystemToolsScreens/TextureQuadPainter.h"

#include <GLES/gl.h>

#include "GuiKit/Images/CxImage.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/Texture2D.h"

namespace SystemToolsScreens {

TextureQuadPainter::TextureQuadPainter() = default;
TextureQuadPainter::~TextureQuadPainter() = default;

RgbaPicture TextureQuadPainter::DecodeJpeg(const std::vector<std::uint8_t>& jpeg) {
  RgbaPicture picture;
  CxImage image;
  // Nothing is checked: bytes that are no picture leave the image empty, and its empty buffer is
  // what gets uploaded.
  image.Decode(jpeg.data(), static_cast<std::uint32_t>(jpeg.size()));
  std::uint8_t* buffer = nullptr;
  std::int32_t size = 0;
  // Bottom row first: the quad lays texture row 0 along its bottom edge, so the picture stands upright.
  image.Encode2RGBA(buffer, size, true);
  // The encoder's buffer is copied into one this picture owns and released at once.
  if (buffer != nullptr) {
    picture.rgba.assign(buffer, buffer + (size > 0 ? size : 0));
    CxImage::FreeMemory(buffer);
  }
  picture.width = image.GetWidth();
  picture.height = image.GetHeight();
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  return picture;
}

std::vector<std::uint8_t> TextureQuadPainter::MakeTestJpeg(unsigned size) {
  std::vector<std::uint8_t> bgr;  // B, G, R, top row first
  bgr.reserve(std::size_t{size} * size * 3);
  for (unsigned y = 0; y < size; ++y)
    for (unsigned x = 0; x < size; ++x) {
      const bool right = x >= size / 2, bottom = y >= size / 2;
      const std::uint8_t r = !bottom || right ? 255 : 0;
      const std::uint8_t g = right ? 255 : 0;
      const std::uint8_t b = bottom ? 255 : 0;
      bgr.insert(bgr.end(), {b, g, r});
    }
  CxImage image;
  std::vector<std::uint8_t> jpeg;
  if (!image.CreateFromArray(bgr.data(), size, size, 24, size * 3, true) || !image.Encode(jpeg, CxImage::FORMAT_JPG))
    jpeg.clear();
  return jpeg;
}

void TextureQuadPainter::Upload(const RgbaPicture& picture) {
  auto texture = std::make_unique<OpenGL::Texture2D>(true);
  texture->Bind();
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  texture->TexImage2D(0, GL_RGBA, static_cast<GLsizei>(picture.width), static_cast<GLsizei>(picture.height), 0,
                      GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.empty() ? nullptr : picture.rgba.data());
  texture_ = std::move(texture);
}

void TextureQuadPainter::Paint(OglStateStack& stack) const {
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!texture_) return;
  stack.Begin2D();
  Ogl::SetColor(0xFFFFFFFFu);
  Ogl::DrawTexturedQuad(texture_->GetId(), kX, kY, kX + kSize, kY + kSize);
  stack.End2D();
}

}  // namespace SystemToolsScreens
