/*
 * Brackets a control's own drawing between Begin2D and End2D, so that the kit finds its GL state
 * again afterwards, and draws kit images as textured quads. A record holds one set of saved
 * values: a second Begin2D on it before End2D would overwrite them. DrawOglImage changes blending,
 * the texture environment and the vertex pointer without restoring them, which End2D does when the
 * image is drawn inside such a pair.
 */
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"

#include "GuiKit/Gles/CGfxWrapGL.h"
#include "Utils/OpenGL/CheckGLError.h"
#include "Utils/OpenGL/OglHelpers.h"

namespace {

// Checks right after each call, so an error is met next to the call that raised it and not at some
// later one.
template <class F>
void Checked(F&& call) {
  call();
  CheckGLError();
}

struct ImageVertex {
  GLfloat x, y, z, u, v;
};
// The size is passed to GL as the stride of both pointers, so padding between vertices would shift
// every position and texture coordinate after the first.
static_assert(sizeof(ImageVertex) == 20, "the image rectangle's stride is 20 bytes");

}  // namespace

void GuidanceOglState::Begin2D() {
  // Takes away an error left by earlier drawing, so the check after the first query does not meet
  // it.
  glGetError();
  Checked([&] { glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertices_.pointer); });
  Checked([&] { glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &vertices_.size); });
  Checked([&] { glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &vertices_.type); });
  Checked([&] { glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &vertices_.stride); });
  Checked([&] { glGetPointerv(GL_COLOR_ARRAY_POINTER, &colours_.pointer); });
  Checked([&] { glGetIntegerv(GL_COLOR_ARRAY_SIZE, &colours_.size); });
  Checked([&] { glGetIntegerv(GL_COLOR_ARRAY_TYPE, &colours_.type); });
  Checked([&] { glGetIntegerv(GL_COLOR_ARRAY_STRIDE, &colours_.stride); });
  Checked([&] { glGetFloatv(GL_LINE_WIDTH, &lineWidth_); });
  Checked([&] { glGetIntegerv(GL_VIEWPORT, viewport_.data()); });
  Checked([&] { blendEnabled_ = glIsEnabled(GL_BLEND); });
  Checked([&] { glGetIntegerv(GL_BLEND_SRC, &blendSource_); });
  Checked([&] { glGetIntegerv(GL_BLEND_DST, &blendDestination_); });
  Checked([&] { glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode_); });
  Checked([&] { glGetFloatv(GL_CURRENT_COLOR, colour_.data()); });

  // The old viewport was read above; setting this one first would lose it. The rectangle comes
  // from SetRect or the constructor and is 0 x 0 until then.
  Checked([&] { glViewport(x, y, width, height); });
  Checked([] { glMatrixMode(GL_PROJECTION); });
  Checked([] { glPushMatrix(); });
  Checked([] { glLoadIdentity(); });
  Checked([] { glMatrixMode(GL_MODELVIEW); });
  Checked([] { glPushMatrix(); });
  Checked([] { glLoadIdentity(); });
}

void GuidanceOglState::End2D() {
  // The drawing in between may have left another matrix mode selected, so the mode is chosen
  // before each pop. It must have balanced its own pushes, or these pops would take the wrong
  // matrices.
  Checked([] { glMatrixMode(GL_MODELVIEW); });
  Checked([] { glPopMatrix(); });
  Checked([] { glMatrixMode(GL_PROJECTION); });
  Checked([] { glPopMatrix(); });
  Checked([] { glMatrixMode(GL_MODELVIEW); });

  Checked([&] { glVertexPointer(vertices_.size, static_cast<GLenum>(vertices_.type), vertices_.stride, vertices_.pointer); });
  // A null pointer means there was no client colour array to go back to; the array is disabled
  // below in either case.
  if (colours_.pointer) {
    Checked([&] { glColorPointer(colours_.size, static_cast<GLenum>(colours_.type), colours_.stride, colours_.pointer); });
  }
  Checked([] { glDisableClientState(GL_COLOR_ARRAY); });
  Checked([] { glDisableClientState(GL_VERTEX_ARRAY); });
  Checked([] { glDisableClientState(GL_TEXTURE_COORD_ARRAY); });

  Checked([&] { glLineWidth(lineWidth_); });
  Checked([&] { glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]); });
  Checked([&] { blendEnabled_ ? glEnable(GL_BLEND) : glDisable(GL_BLEND); });
  Checked([&] { glBlendFunc(static_cast<GLenum>(blendSource_), static_cast<GLenum>(blendDestination_)); });
  Checked([&] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode_); });
  Checked([&] { glColor4f(colour_[0], colour_[1], colour_[2], colour_[3]); });
}

// Created on first use and kept for the process. The rectangle persists between frames, so a
// control sharing the record has to set its own before Begin2D.
GuidanceOglState& GetFieldOglState() {
  static GuidanceOglState state;
  return state;
}

GuidanceOglState& GetLightBarOglState() {
  static GuidanceOglState state;
  return state;
}

GuidanceOglState& GetSelectedColorOglState() {
  static GuidanceOglState state;
  return state;
}

GuidanceOglState& GetColorPickerOglState() {
  static GuidanceOglState state;
  return state;
}

// A 100 x 60 picture in a 128 x 64 texture gives 0.78125 and 0.9375. A picture without a size gets
// 1, which avoids a scale of 0.
std::array<float, 2> OglImageTextureScale(unsigned width, unsigned height) {
  if (width == 0 || height == 0) return {1, 1};
  return {static_cast<float>(width) / static_cast<float>(Ogl::NextPowerOfTwo(width)),
          static_cast<float>(height) / static_cast<float>(Ogl::NextPowerOfTwo(height))};
}

void DrawOglImage(ImageResource_t image, float x, float y, float width, float height) {
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl) return;
  // A picture with no texture (0) still draws its quad, in the current colour.
  const unsigned texture = gl->GetTextureID(image);
  const auto scale = OglImageTextureScale(gl->GetImgWidth(image), gl->GetImgHeight(image));

  Checked([] { glMatrixMode(GL_TEXTURE); });
  Checked([] { glPushMatrix(); });
  // The quad's coordinates run 0..1; this scale cuts them to the part of the texture the picture
  // fills, leaving out the padding. The push before it keeps the scale from reaching later
  // drawing.
  Checked([&] { glScalef(scale[0], scale[1], 0); });
  Checked([] { glMatrixMode(GL_MODELVIEW); });

  // The kit keeps the picture's top row in texture row 0, so v = 0 goes to the top edge.
  const ImageVertex quad[4] = {{x, y, 0, 0, 1},
                               {x + width, y, 0, 1, 1},
                               {x, y + height, 0, 0, 0},
                               {x + width, y + height, 0, 1, 0}};
  // Modulating multiplies each texel by the current colour, so the caller's colour tints the
  // picture and its alpha fades it; opaque white leaves it as it is.
  Checked([] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); });
  Checked([&] { glBindTexture(GL_TEXTURE_2D, texture); });
  Checked([] { glEnable(GL_TEXTURE_2D); });
  Checked([] { glEnable(GL_BLEND); });
  Checked([] { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); });
  Checked([] { glEnableClientState(GL_TEXTURE_COORD_ARRAY); });
  Checked([] { glEnableClientState(GL_VERTEX_ARRAY); });
  // Both pointers walk the same interleaved array: u and v start 12 bytes into each 20-byte
  // vertex.
  Checked([&] { glTexCoordPointer(2, GL_FLOAT, sizeof(ImageVertex), &quad[0].u); });
  Checked([&] { glVertexPointer(3, GL_FLOAT, sizeof(ImageVertex), &quad[0].x); });
  Checked([] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });

  Checked([] { glMatrixMode(GL_MODELVIEW); });
  Checked([] { glBindTexture(GL_TEXTURE_2D, 0); });
  Checked([] { glMatrixMode(GL_TEXTURE); });
  Checked([] { glPopMatrix(); });
  Checked([] { glMatrixMode(GL_MODELVIEW); });
  // The quad lives on this stack: nothing may keep pointing at it.
  Checked([] { glDisableClientState(GL_TEXTURE_COORD_ARRAY); });
}
