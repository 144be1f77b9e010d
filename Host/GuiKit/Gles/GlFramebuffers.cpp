/*
 * Looks up the framebuffer-object entry points of the current GL context and builds textures and
 * off-screen targets with them. Load must succeed before GlRenderTarget::Create can do anything,
 * since Create refuses a table whose IsAvailable is false. Create and Destroy receive the same
 * table, and the GL names they handle belong to the context that was current at the time.
 */
#include "GuiKit/Gles/GlFramebuffers.h"

#include <EGL/egl.h>

#include <cstring>

namespace {

template <class Function>
void Find(Function& target, const char* name) {
  target = reinterpret_cast<Function>(eglGetProcAddress(name));
}

}  // namespace

bool GlFramebuffers::Load() {
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // This lookup comes before the framebuffer test, so blendFuncSeparate can be set even when Load
  // answers false.
  if (extensions && std::strstr(extensions, "GL_OES_blend_func_separate")) {
    Find(blendFuncSeparate, "glBlendFuncSeparateOES");
  }
  if (!extensions || !std::strstr(extensions, "GL_OES_framebuffer_object")) return false;
  Find(genFramebuffers, "glGenFramebuffersOES");
  Find(deleteFramebuffers, "glDeleteFramebuffersOES");
  Find(bindFramebuffer, "glBindFramebufferOES");
  Find(framebufferTexture2D, "glFramebufferTexture2DOES");
  Find(checkFramebufferStatus, "glCheckFramebufferStatusOES");
  Find(genRenderbuffers, "glGenRenderbuffersOES");
  Find(deleteRenderbuffers, "glDeleteRenderbuffersOES");
  Find(bindRenderbuffer, "glBindRenderbufferOES");
  Find(renderbufferStorage, "glRenderbufferStorageOES");
  Find(framebufferRenderbuffer, "glFramebufferRenderbufferOES");
  bool complete = genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
                  checkFramebufferStatus && genRenderbuffers && deleteRenderbuffers && bindRenderbuffer &&
                  renderbufferStorage && framebufferRenderbuffer;
  // IsAvailable tests genFramebuffers alone, so a partly filled table must be emptied or it would
  // pass for a complete one. The blend function comes from a separate extension and is carried
  // over the reset.
  if (!complete) {
    PFNGLBLENDFUNCSEPARATEOESPROC separate = blendFuncSeparate;
    *this = GlFramebuffers();
    blendFuncSeparate = separate;
  }
  return complete;
}

// Doubles from 1 until the value is reached: 800 gives 1024, 256 stays 256, and 0 and 1 both give
// 1.
unsigned NextPowerOfTwo(unsigned value) {
  unsigned power = 1;
  while (power < value) power <<= 1;
  return power;
}

unsigned NewClampedLinearTexture() {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // GL's default minifying filter expects mipmaps; without this line a texture with only level 0
  // would count as incomplete and not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Overwrites the stored names without freeing them, so a target already in use needs Destroy
// first. On success the new framebuffer stays bound.
bool GlRenderTarget::Create(const GlFramebuffers& gl, unsigned w, unsigned h) {
  if (!gl.IsAvailable() || w == 0 || h == 0) return false;
  width = w;
  height = h;
  textureWidth = NextPowerOfTwo(w);
  textureHeight = NextPowerOfTwo(h);
  texture = NewClampedLinearTexture();
  // Fills the texture that NewClampedLinearTexture left bound. An 800 x 480 target gets 1024 x 512
  // storage, with undefined contents because no pixels are passed.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(textureWidth),
               static_cast<GLsizei>(textureHeight), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl.genRenderbuffers(1, &depth);
  gl.bindRenderbuffer(GL_RENDERBUFFER_OES, depth);
  // The depth buffer takes the texture's rounded size, not w x h, because this extension requires
  // all attachments to have equal dimensions.
  gl.renderbufferStorage(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT16_OES, static_cast<GLsizei>(textureWidth),
                         static_cast<GLsizei>(textureHeight));
  gl.genFramebuffers(1, &framebuffer);
  gl.bindFramebuffer(GL_FRAMEBUFFER_OES, framebuffer);
  gl.framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture, 0);
  gl.framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, depth);
  if (gl.checkFramebufferStatus(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_COMPLETE_OES) {
    Destroy(gl);
    return false;
  }
  return true;
}

// Names that are 0 are skipped, so a half-built, empty or already destroyed target is accepted,
// even with an empty function table. The context that made the objects must be current.
void GlRenderTarget::Destroy(const GlFramebuffers& gl) {
  if (framebuffer) gl.deleteFramebuffers(1, &framebuffer);
  if (depth) gl.deleteRenderbuffers(1, &depth);
  if (texture) glDeleteTextures(1, &texture);
  *this = GlRenderTarget();
}
