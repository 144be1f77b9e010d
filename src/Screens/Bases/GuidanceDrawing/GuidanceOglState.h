#pragma once
// The kit's GL state put aside around one guidance control's own drawing, and the control's
// viewport. Each family of controls shares one record (the kit draws one control at a time).

#include <GLES/gl.h>

#include <array>

#include "GuiKit/Drawing/CGfxWrap.h"

class GuidanceOglState {
 public:
  GuidanceOglState() = default;
  GuidanceOglState(int x, int y, int width, int height) : width(width), height(height), x(x), y(y) {}

  // Saves the state, sets the viewport to the record's rectangle and pushes identity projection
  // and model-view matrices; the model-view matrix stays selected.
  void Begin2D();
  // Puts back what Begin2D saved; the client arrays are left disabled, texturing is not touched.
  void End2D();

  void SetRect(int left, int bottom, int w, int h) {
    x = left;
    y = bottom;
    width = w;
    height = h;
  }

  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;

 private:
  struct ArrayPointer {
    void* pointer = nullptr;
    GLint size = 0, type = 0, stride = 0;
  };
  ArrayPointer vertices_;
  ArrayPointer colours_;
  GLfloat lineWidth_ = 1;
  std::array<GLint, 4> viewport_{};
  GLboolean blendEnabled_ = GL_FALSE;
  GLint blendSource_ = GL_ONE, blendDestination_ = GL_ZERO;
  GLint envMode_ = GL_MODULATE;
  std::array<GLfloat, 4> colour_{1, 1, 1, 1};
};

// The four shared records: the field views, the light bar, and the colour editor's selected
// colour and picker.
GuidanceOglState& GetFieldOglState();
GuidanceOglState& GetLightBarOglState();
GuidanceOglState& GetSelectedColorOglState();
GuidanceOglState& GetColorPickerOglState();

// Scale of the texture matrix that maps 0..1 onto a picture of width x height pixels inside its
// power-of-two texture.
std::array<float, 2> OglImageTextureScale(unsigned width, unsigned height);

// Draws the kit image over (x, y)-(x + width, y + height) of the current model-view coordinates,
// with y up (the picture's top row along y + height). Leaves texturing and blending on.
void DrawOglImage(ImageResource_t image, float x, float y, float width, float height);
