/*
 * Holds one GL texture name and passes calls on to GL. The constructor sets owner_ and valid_ only
 * after glGenTextures has passed its error check. Bind, TexImage2D and GetId go through CheckValid
 * first, and the destructor deletes the name only when both flags are set.
 */
#include "Utils/OpenGL/Texture2D.h"

#include <stdexcept>
#include <string>

#include "Utils/OpenGL/CheckGLError.h"

namespace OpenGL {

Texture2D::Texture2D(bool generate) {
  if (!generate) return;
  glGenTextures(1, &name_);
  CheckGLError();
  owner_ = true;
  valid_ = true;
}

Texture2D::~Texture2D() {
  if (!valid_ || !owner_) return;
  // Errors already pending are taken out first, so that the second report speaks of
  // glDeleteTextures alone.
  if (const unsigned before = Ogl::ClearGLErrors())
    Ogl::ReportFailure("GL error " + std::to_string(before) + " pending when a texture was deleted");
  glDeleteTextures(1, &name_);
  if (const unsigned after = Ogl::ClearGLErrors())
    Ogl::ReportFailure("GL error " + std::to_string(after) + " deleting a texture");
}

void Texture2D::CheckValid() const {
  if (valid_) return;
#ifndef NDEBUG
  Ogl::ReportFailure("Texture is not valid");
#endif
  throw std::runtime_error("Texture is not valid");
}

GLuint Texture2D::GetId() const {
  CheckValid();
  return name_;
}

void Texture2D::Bind() const {
  CheckValid();
  glBindTexture(GL_TEXTURE_2D, name_);
  CheckGLError();
}

void Texture2D::TexImage2D(GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                           GLenum format, GLenum type, const void* pixels) const {
  CheckValid();
  glTexImage2D(GL_TEXTURE_2D, level, internalFormat, width, height, border, format, type, pixels);
  CheckGLError();
}

}  // namespace OpenGL
