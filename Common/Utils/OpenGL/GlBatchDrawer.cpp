/*
 * Draws each textured quadrilateral as a strip of four vertices, five floats apiece: x, y, z, s,
 * t. The public calls only build that array; Draw then runs SaveState, Begin2D, the GL calls,
 * End2D and RestoreState, in that order. The saved state lives in the single member saved_, so a
 * second draw must not start before the first has restored. SetViewSize has to come before the
 * first draw, since a view of zero size makes glOrthof fail and CheckGLError throw.
 */
#include "Utils/OpenGL/GlBatchDrawer.h"

#include "GuiKit/Gles/CGfxWrapGL.h"
#include "Utils/OpenGL/CheckGLError.h"

namespace {

// Records where a client array points and how it is laid out, not the data behind it and not
// whether the array is enabled.
void SaveArray(GLenum pointerName, GLenum sizeName, GLenum typeName, GLenum strideName, void*& pointer, GLint& size,
               GLint& type, GLint& stride) {
  glGetPointerv(pointerName, &pointer);
  CheckGLError();
  glGetIntegerv(sizeName, &size);
  CheckGLError();
  glGetIntegerv(typeName, &type);
  CheckGLError();
  glGetIntegerv(strideName, &stride);
  CheckGLError();
}

}  // namespace

GlBatchDrawer& GlBatchDrawer::Instance() {
  static GlBatchDrawer drawer;
  return drawer;
}

void GlBatchDrawer::DrawTexturedRect(GLuint texture, float x, float y, float width, float height, float s, float t) {
  // With x = 10 and width = 100 the right edge lies at 109.
  const float x2 = x + width - 1, y2 = y + height - 1;
  // Strip order is top left, top right, bottom left, bottom right, which gives two triangles
  // sharing the diagonal.
  const float vertices[4][5] = {{x, y, 0, 0, 0}, {x2, y, 0, s, 0}, {x, y2, 0, 0, t}, {x2, y2, 0, s, t}};
  Draw(texture, &vertices[0][0], 4);
}

void GlBatchDrawer::DrawTexturedQuad(GLuint texture, float x1, float y1, float x2, float y2, float x3, float y3,
                                     float x4, float y4, float s, float t) {
  // P4 comes before P3 because a strip zigzags: P1, P2, P4 and P2, P4, P3 fill the quadrilateral,
  // while perimeter order would overlap the triangles and leave a part empty.
  const float vertices[4][5] = {{x1, y1, 0, 0, t}, {x2, y2, 0, s, t}, {x4, y4, 0, 0, 0}, {x3, y3, 0, s, 0}};
  Draw(texture, &vertices[0][0], 4);
}

void GlBatchDrawer::DrawImageQuad(const ImageResource_t& image, float x1, float y1, float x2, float y2, float x3,
                                  float y3, float x4, float y4, float s, float t) {
  // Without a current wrapper, or with one that is not the GL kind, the cast gives null and
  // nothing is drawn.
  auto* gfx = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (gfx == nullptr) return;
  DrawTexturedQuad(gfx->GetTextureID(image), x1, y1, x2, y2, x3, y3, x4, y4, s, t);
}

void GlBatchDrawer::Draw(GLuint texture, const float* vertices, int count) {
  SaveState();
  Begin2D();
  // GL_REPLACE shows the colours of an RGBA texture as they are, untouched by the current colour.
  // Blending stays as the caller set it.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBindTexture(GL_TEXTURE_2D, texture);
  CheckGLError();
  glEnable(GL_TEXTURE_2D);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  CheckGLError();
  // A vertex takes 20 bytes (five 4-byte floats), and s, t begin at its fourth float. GL reads
  // this memory during glDrawArrays, so the caller's local array has to live only until Draw
  // returns.
  glTexCoordPointer(2, GL_FLOAT, 20, vertices + 3);
  CheckGLError();
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  glVertexPointer(3, GL_FLOAT, 20, vertices);
  CheckGLError();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
  CheckGLError();
  glBindTexture(GL_TEXTURE_2D, 0);
  CheckGLError();
  End2D();
  RestoreState();
}

void GlBatchDrawer::SaveState() {
  SaveArray(GL_VERTEX_ARRAY_POINTER, GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE,
            saved_.vertex.pointer, saved_.vertex.size, saved_.vertex.type, saved_.vertex.stride);
  SaveArray(GL_COLOR_ARRAY_POINTER, GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_TYPE, GL_COLOR_ARRAY_STRIDE,
            saved_.colour.pointer, saved_.colour.size, saved_.colour.type, saved_.colour.stride);
  SaveArray(GL_TEXTURE_COORD_ARRAY_POINTER, GL_TEXTURE_COORD_ARRAY_SIZE, GL_TEXTURE_COORD_ARRAY_TYPE,
            GL_TEXTURE_COORD_ARRAY_STRIDE, saved_.texCoord.pointer, saved_.texCoord.size, saved_.texCoord.type,
            saved_.texCoord.stride);
  saved_.blend = glIsEnabled(GL_BLEND);
  CheckGLError();
  glGetIntegerv(GL_BLEND_SRC, &saved_.source);
  CheckGLError();
  glGetIntegerv(GL_BLEND_DST, &saved_.destination);
  CheckGLError();
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &saved_.envMode);
  CheckGLError();
  // Drawing with an enabled colour array leaves the current colour undefined, so it is kept here
  // too.
  glGetFloatv(GL_CURRENT_COLOR, saved_.colour4);
  CheckGLError();
}

void GlBatchDrawer::Begin2D() {
  glMatrixMode(GL_PROJECTION);
  CheckGLError();
  glPushMatrix();
  CheckGLError();
  glLoadIdentity();
  CheckGLError();
  glMatrixMode(GL_MODELVIEW);
  CheckGLError();
  glPushMatrix();
  CheckGLError();
  glLoadIdentity();
  CheckGLError();
  // Bottom is the view height and top is 0, which turns y downwards: in an 800 by 480 view, (0, 0)
  // lands on (-1, 1) and (800, 480) on (1, -1). The product goes into the modelview matrix;
  // projection stays identity.
  glOrthof(0, viewWidth_, viewHeight_, 0, -1, 1);
  CheckGLError();
}

// A pop acts on the stack of the current matrix mode, so the mode is chosen before each one. The
// mode is left at GL_MODELVIEW whatever the caller had.
void GlBatchDrawer::End2D() {
  glMatrixMode(GL_MODELVIEW);
  CheckGLError();
  glPopMatrix();
  CheckGLError();
  glMatrixMode(GL_PROJECTION);
  CheckGLError();
  glPopMatrix();
  CheckGLError();
  glMatrixMode(GL_MODELVIEW);
  CheckGLError();
}

void GlBatchDrawer::RestoreState() {
  glVertexPointer(saved_.vertex.size, static_cast<GLenum>(saved_.vertex.type), saved_.vertex.stride,
                  saved_.vertex.pointer);
  CheckGLError();
  // A null pointer means no colour array had been set when SaveState ran.
  if (saved_.colour.pointer != nullptr) {
    glColorPointer(saved_.colour.size, static_cast<GLenum>(saved_.colour.type), saved_.colour.stride,
                   saved_.colour.pointer);
    CheckGLError();
  }
  if (saved_.texCoord.pointer != nullptr) {
    glTexCoordPointer(saved_.texCoord.size, static_cast<GLenum>(saved_.texCoord.type), saved_.texCoord.stride,
                      saved_.texCoord.pointer);
    CheckGLError();
  }
  // The enabled flags were not recorded, so the arrays are switched off whatever they were before.
  glDisableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  glDisableClientState(GL_COLOR_ARRAY);
  CheckGLError();
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  CheckGLError();
  if (saved_.blend) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
  CheckGLError();
  glBlendFunc(static_cast<GLenum>(saved_.source), static_cast<GLenum>(saved_.destination));
  CheckGLError();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, saved_.envMode);
  glColor4f(saved_.colour4[0], saved_.colour4[1], saved_.colour4[2], saved_.colour4[3]);
  CheckGLError();
}
