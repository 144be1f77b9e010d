#pragma once
// Draws textured quadrilaterals straight through OpenGL ES 1.1, in a pixel coordinate system of
// its own (origin top left, y down), and leaves the GL state as it found it, except that the
// three client arrays end disabled and 2D texturing stays on with texture 0 bound. GUI thread
// only, inside the kit's drawing of a frame.

#include <GLES/gl.h>

#include "GuiKit/Core/KitTypes.h"

class GlBatchDrawer {
 public:
  static GlBatchDrawer& Instance();

  void SetViewSize(unsigned width, unsigned height) {
    viewWidth_ = static_cast<float>(width);
    viewHeight_ = static_cast<float>(height);
  }
  // The texture over an axis-parallel rectangle whose far edges are x + width - 1 and
  // y + height - 1; s, t are the texture coordinates of the right and bottom edges. Texture
  // row 0 is drawn at the top.
  void DrawTexturedRect(GLuint texture, float x, float y, float width, float height, float s, float t);
  // The texture over P1..P4 (in order around the quadrilateral): edge P1-P2 shows texture row t,
  // edge P4-P3 row 0.
  void DrawTexturedQuad(GLuint texture, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4, float s, float t);
  // The same with the texture of a kit image of the current graphics wrapper.
  void DrawImageQuad(const ImageResource_t& image, float x1, float y1, float x2, float y2, float x3, float y3,
                     float x4, float y4, float s, float t);

 private:
  struct ArrayState {
    void* pointer = nullptr;
    GLint size = 0, type = 0, stride = 0;
  };
  struct SavedState {
    ArrayState vertex, colour, texCoord;
    GLboolean blend = GL_FALSE;
    GLint source = GL_ONE, destination = GL_ZERO, envMode = GL_MODULATE;
    GLfloat colour4[4] = {1, 1, 1, 1};
  };

  void Draw(GLuint texture, const float* vertices, int count);
  void SaveState();
  void Begin2D();
  void End2D();
  void RestoreState();

  float viewWidth_ = 0, viewHeight_ = 0;
  SavedState saved_;
};
