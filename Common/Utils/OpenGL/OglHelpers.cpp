/*
 * Sets GL state and draws plain, coloured and textured vertices from client memory, checking for
 * errors along the way. The point, line and triangle calls funnel into the two vertex functions,
 * and picture drawing narrows the texture matrix before it hands over to DrawTexturedQuad.
 * UploadImage and DrawTextureImage must agree on the power-of-two padding, which both derive from
 * the picture size with NextPowerOfTwo. Enabled arrays, blending and environment mode are left
 * changed for OglStateStack::End2D to deal with.
 */
#include "Utils/OpenGL/OglHelpers.h"

#include <cassert>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "GuiKit/Images/CxImage.h"
#include "Utils/OpenGL/CheckGLError.h"

namespace Ogl {

// Copies the highest set bit into all lower ones, then adds 1: 100 becomes 99, 127, 128. The
// decrement first keeps a power of two as it is (64, 63, 63, 64). Above 2^31 the sum wraps to 0.
uint32_t NextPowerOfTwo(uint32_t v) {
  if (v == 0) return 0;
  --v;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return v + 1;
}

void SetColor(uint32_t argb) {
  // Alpha is the top byte: 0x80FF0000 is red 1 with alpha 128/255, about 0.5.
  constexpr float kScale = 1.0f / 255.0f;
  glColor4f(static_cast<float>((argb >> 16) & 0xff) * kScale, static_cast<float>((argb >> 8) & 0xff) * kScale,
            static_cast<float>(argb & 0xff) * kScale, static_cast<float>(argb >> 24) * kScale);
  CheckGLError();
}

void SetLineWidth(float width) {
  glLineWidth(width);
  CheckGLError();
}

void SetPointSize(float size) {
  glPointSize(size);
  CheckGLError();
  // A later size of 1 or less does not turn blending off again.
  if (size > 1) {
    glEnable(GL_BLEND);
    CheckGLError();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    CheckGLError();
  }
}

void MultMatrix(const float matrix[16]) {
  glMultMatrixf(matrix);
  CheckGLError();
}

void PushMatrix() {
  glPushMatrix();
  CheckGLError();
}

void PopMatrix() {
  glPopMatrix();
  CheckGLError();
}

void SetTexParameteri(GLenum name, GLint value) {
  glTexParameteri(GL_TEXTURE_2D, name, value);
  CheckGLError();
}

void DrawVertices2D(GLenum mode, const float* vertices, int count) {
  if (count == 0) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  glVertexPointer(2, GL_FLOAT, 8, vertices);
  CheckGLError();
  glDrawArrays(mode, 0, count);
  CheckGLError();
}

void DrawPoints(const float* vertices, int count) { DrawVertices2D(GL_POINTS, vertices, count); }
void DrawLineStrip(const float* vertices, int count) { DrawVertices2D(GL_LINE_STRIP, vertices, count); }
void DrawTriangleStrip(const float* vertices, int count) { DrawVertices2D(GL_TRIANGLE_STRIP, vertices, count); }
void DrawTriangles(const float* vertices, int count) { DrawVertices2D(GL_TRIANGLES, vertices, count); }

void DrawColoredVertices2D(GLenum mode, const void* vertices, int count) {
  if (count == 0) return;
  const auto* bytes = static_cast<const unsigned char*>(vertices);
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  glVertexPointer(2, GL_FLOAT, 12, bytes);
  CheckGLError();
  // Nothing here disables the colour array again; ColorArrayOglState::Restore does that at the end
  // of the 2D level.
  glEnableClientState(GL_COLOR_ARRAY);
  CheckGLError();
  glColorPointer(4, GL_UNSIGNED_BYTE, 12, bytes + 8);
  CheckGLError();
  glDrawArrays(mode, 0, count);
  CheckGLError();
}

void DrawColoredLines(const void* vertices, int count) { DrawColoredVertices2D(GL_LINES, vertices, count); }
void DrawColoredTriangles(const void* vertices, int count) { DrawColoredVertices2D(GL_TRIANGLES, vertices, count); }

void DrawTexturedQuad(GLuint texture, float x1, float y1, float x2, float y2) {
  // The binding and the texturing switch are read before they are changed, since the state stack
  // does not keep them.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  CheckGLError();
  const GLboolean wasEnabled = glIsEnabled(GL_TEXTURE_2D);
  CheckGLError();
  const float vertices[4][5] = {
      {x1, y1, 0, 0, 1}, {x2, y1, 0, 1, 1}, {x1, y2, 0, 0, 0}, {x2, y2, 0, 1, 0}};
  // GL_MODULATE multiplies the texture by the current colour, so opaque white shows it unchanged.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, texture);
  CheckGLError();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  CheckGLError();
  glTexCoordPointer(2, GL_FLOAT, 20, &vertices[0][3]);
  CheckGLError();
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  glVertexPointer(3, GL_FLOAT, 20, &vertices[0][0]);
  CheckGLError();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  CheckGLError();
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  CheckGLError();
  if (wasEnabled) {
    glEnable(GL_TEXTURE_2D);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
}

void DrawTextureImage(const TextureImage& image, float x1, float y1, float x2, float y2) {
  // A missing texture stops a build with asserts on; otherwise nothing is drawn, as for an empty
  // picture.
  assert(image.texture && "a texture image without a texture");
  if (!image.texture || image.width <= 0 || image.height <= 0) return;
  glMatrixMode(GL_TEXTURE);
  CheckGLError();
  glPushMatrix();
  CheckGLError();
  // Shrinks texture coordinates so that 1 falls on the picture's edge instead of the texture's: a
  // 100 by 60 picture in a 128 by 64 texture scales by 0.78125 and 0.9375. The picture starts at
  // texel (0, 0), so no offset is needed.
  glScalef(static_cast<float>(image.width) / static_cast<float>(NextPowerOfTwo(static_cast<uint32_t>(image.width))),
           static_cast<float>(image.height) / static_cast<float>(NextPowerOfTwo(static_cast<uint32_t>(image.height))),
           1.0f);
  CheckGLError();
  glMatrixMode(GL_MODELVIEW);
  // The texture matrix must be popped even when drawing throws, or later textures would be scaled
  // as well. The handler makes no error check, so the first exception is the one that leaves.
  try {
    DrawTexturedQuad(image.texture->GetId(), x1, y1, x2, y2);
  } catch (...) {
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    throw;
  }
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  CheckGLError();
  glMatrixMode(GL_MODELVIEW);
}

void DrawTextureImageAt(const TextureImage& image, float x, float y) {
  DrawTextureImage(image, x, y, x + static_cast<float>(image.width), y + static_cast<float>(image.height));
}

void UploadImage(TextureImage& image, CxImage& picture) {
  // The image keeps the picture's size, not the padded one; DrawTextureImage needs it to work out
  // the visible part.
  image.width = static_cast<int32_t>(picture.GetWidth());
  image.height = static_cast<int32_t>(picture.GetHeight());
  uint8_t* encoded = nullptr;
  int32_t size = 0;
  // Bottom row first: the drawing helpers put texture row 0 at the bottom edge.
  if (!picture.Encode2RGBA(encoded, size, true)) throw std::runtime_error("Can't encode to RGBA");
  // The buffer came from the picture library and goes back through its FreeMemory, also when a
  // later step throws.
  std::unique_ptr<uint8_t, void (*)(uint8_t*)> rgba(encoded, [](uint8_t* p) { CxImage::FreeMemory(p); });
  const uint32_t width = static_cast<uint32_t>(image.width), height = static_cast<uint32_t>(image.height);
  // Alpha is the fourth byte of each pixel.
  if (!picture.AlphaIsValid()) {
    for (uint32_t i = 0; i < width * height; ++i) rgba.get()[i * 4 + 3] = 255;
  }
  const uint32_t textureWidth = NextPowerOfTwo(width), textureHeight = NextPowerOfTwo(height);
  std::vector<uint8_t> padded;
  const void* pixels = rgba.get();
  // A 100 by 60 picture goes into 128 by 64: each row copies 400 bytes into a stride of 512,
  // leaving 112 zero bytes at its end, and four zero rows follow.
  if (textureWidth != width || textureHeight != height) {
    padded.assign(std::size_t{textureWidth} * textureHeight * 4, 0);
    for (uint32_t row = 0; row < height; ++row)
      std::memcpy(&padded[std::size_t{row} * textureWidth * 4], rgba.get() + std::size_t{row} * width * 4, width * 4);
    pixels = padded.data();
  }
  // The parameters apply to the bound texture, so binding comes first. Only level 0 is uploaded,
  // and GL's default minifying filter would need mipmaps, hence GL_LINEAR. Clamping keeps the
  // filter from mixing in the opposite edge.
  image.texture->Bind();
  SetTexParameteri(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  SetTexParameteri(GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SetTexParameteri(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  SetTexParameteri(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  image.texture->TexImage2D(0, GL_RGBA, static_cast<GLsizei>(textureWidth), static_cast<GLsizei>(textureHeight), 0,
                            GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace Ogl
