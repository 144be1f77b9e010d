#pragma once
// Thin checked wrappers over OpenGL ES 1.1 for the program's own drawing (between
// OglStateStack::Begin2D and End2D, in its pixel coordinates), and pictures held as textures.

#include <GLES/gl.h>

#include <cstdint>
#include <memory>

#include "Utils/OpenGL/Texture2D.h"

class CxImage;

namespace Ogl {

// A picture in the first width columns and height rows of a power-of-two texture. Texture rows
// hold the picture bottom row first (the picture library's own row order), so the drawing
// helpers, which put texture row 0 at the bottom edge, show it upright.
struct TextureImage {
  std::shared_ptr<OpenGL::Texture2D> texture;
  int32_t width = 0;
  int32_t height = 0;
};

// The smallest power of two not below v (1 to 2^31; 0 gives 0).
uint32_t NextPowerOfTwo(uint32_t v);

void SetColor(uint32_t argb);
void SetLineWidth(float width);
// Above 1 also turns on blending by source alpha (round, smooth points).
void SetPointSize(float size);
void MultMatrix(const float matrix[16]);
void PushMatrix();
void PopMatrix();
void SetTexParameteri(GLenum name, GLint value);

// Plain vertices: x, y floats (stride 8). Coloured ones: x, y floats, then r, g, b, a bytes
// (stride 12). A count of 0 makes no GL call; the arrays used stay enabled.
void DrawVertices2D(GLenum mode, const float* vertices, int count);
void DrawPoints(const float* vertices, int count);
void DrawLineStrip(const float* vertices, int count);
void DrawTriangleStrip(const float* vertices, int count);
void DrawTriangles(const float* vertices, int count);
void DrawColoredVertices2D(GLenum mode, const void* vertices, int count);
void DrawColoredLines(const void* vertices, int count);
void DrawColoredTriangles(const void* vertices, int count);

// The whole texture over the rectangle (x1, y1)-(x2, y2), texture row 0 along y2, tinted by the
// current colour; the texture bound before and the texturing switch are put back.
void DrawTexturedQuad(GLuint texture, float x1, float y1, float x2, float y2);
// The picture part of the image's texture over the rectangle, or at its own size.
void DrawTextureImage(const TextureImage& image, float x1, float y1, float x2, float y2);
void DrawTextureImageAt(const TextureImage& image, float x, float y);

// Fills the image (which must hold a valid texture) from a decoded picture; a picture without
// alpha is made opaque; padding is transparent black. Throws "Can't encode to RGBA".
void UploadImage(TextureImage& image, CxImage& picture);

}  // namespace Ogl
