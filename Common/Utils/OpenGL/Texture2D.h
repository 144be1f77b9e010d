#pragma once
// A GL texture name with its owner and valid flags. Create and destroy it while the GL context is
// current, on the GUI thread.

#include <GLES/gl.h>

namespace OpenGL {

class Texture2D {
 public:
  // With generate: a new texture that this object owns; without: an object that refers to none.
  explicit Texture2D(bool generate);
  // Deletes an owned texture. Never throws: a GL error pending at that point is cleared and logged.
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  bool IsValid() const { return valid_; }
  // These throw std::runtime_error "Texture is not valid" for an object without a texture.
  GLuint GetId() const;
  void Bind() const;
  void TexImage2D(GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border, GLenum format,
                  GLenum type, const void* pixels) const;

 private:
  void CheckValid() const;

  GLuint name_ = 0;
  bool owner_ = false;
  bool valid_ = false;
};

}  // namespace OpenGL
