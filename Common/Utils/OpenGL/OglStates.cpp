/*
 * Each state class reads a slice of GL state in Save and writes it back in Restore, so Save must
 * have run first. OglStateStack drives them, and the failures they meet leave as exceptions from
 * CheckGLError.
 */
#include "Utils/OpenGL/OglStates.h"

#include "Utils/OpenGL/CheckGLError.h"

// The pointer ends a state through its own Release instead of delete, and a null state is let go
// without a call.
OglStatePtr MakeOglStatePtr(AbstractOglState* state) {
  return OglStatePtr(state, [](AbstractOglState* s) {
    if (s != nullptr) s->Release();
  });
}

void VertexArrayOglState::Save() {
  glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer_);
  CheckGLError();
  glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &size_);
  CheckGLError();
  glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &type_);
  CheckGLError();
  glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &stride_);
  CheckGLError();
  // Whether the array was enabled is not recorded, and Restore puts back only the pointer and
  // layout.
  glDisableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
}

void VertexArrayOglState::Restore() {
  glVertexPointer(size_, static_cast<GLenum>(type_), stride_, pointer_);
  CheckGLError();
}

void ColorArrayOglState::Save() {
  glGetPointerv(GL_COLOR_ARRAY_POINTER, &pointer_);
  CheckGLError();
  glGetIntegerv(GL_COLOR_ARRAY_SIZE, &size_);
  CheckGLError();
  glGetIntegerv(GL_COLOR_ARRAY_TYPE, &type_);
  CheckGLError();
  glGetIntegerv(GL_COLOR_ARRAY_STRIDE, &stride_);
  CheckGLError();
}

void ColorArrayOglState::Restore() {
  if (pointer_ != nullptr) {
    glColorPointer(size_, static_cast<GLenum>(type_), stride_, pointer_);
    CheckGLError();
  }
  // Disabled whatever it was before Save, which itself leaves the array switched as it found it.
  glDisableClientState(GL_COLOR_ARRAY);
  CheckGLError();
}

// Keeps the line width only; the current colour belongs to BlendOglState.
void ColorOglState::Save() {
  glGetFloatv(GL_LINE_WIDTH, &lineWidth_);
  CheckGLError();
}

void ColorOglState::Restore() {
  glLineWidth(lineWidth_);
  CheckGLError();
}

// Besides blending, this covers the texture environment mode and the current colour, which the
// drawing helpers change.
void BlendOglState::Save() {
  glGetError();  // an error left by earlier drawing is not this state's
  enabled_ = glIsEnabled(GL_BLEND);
  CheckGLError();
  glGetIntegerv(GL_BLEND_SRC, &source_);
  CheckGLError();
  glGetIntegerv(GL_BLEND_DST, &destination_);
  CheckGLError();
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode_);
  CheckGLError();
  glGetFloatv(GL_CURRENT_COLOR, colour_);
  CheckGLError();
}

void BlendOglState::Restore() {
  if (enabled_) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
  CheckGLError();
  glBlendFunc(static_cast<GLenum>(source_), static_cast<GLenum>(destination_));
  CheckGLError();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode_);
  CheckGLError();
  glColor4f(colour_[0], colour_[1], colour_[2], colour_[3]);
  CheckGLError();
}
