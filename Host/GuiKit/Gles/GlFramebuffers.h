#pragma once
// The framebuffer-object entry points of OpenGL ES 1.1 (GL_OES_framebuffer_object), looked up
// once the context is current. Off-screen bitmaps and the kept frame need them.

#include <GLES/gl.h>
#include <GLES/glext.h>

struct GlFramebuffers {
  PFNGLGENFRAMEBUFFERSOESPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSOESPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DOESPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkFramebufferStatus = nullptr;
  PFNGLGENRENDERBUFFERSOESPROC genRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSOESPROC deleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFEROESPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEOESPROC renderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFEROESPROC framebufferRenderbuffer = nullptr;
  // GL_OES_blend_func_separate, when offered: lets bitmaps keep correct (premultiplied) alpha.
  PFNGLBLENDFUNCSEPARATEOESPROC blendFuncSeparate = nullptr;

  // True when the context offers the extension and every entry point was found.
  bool Load();
  bool IsAvailable() const { return genFramebuffers != nullptr; }
};

// A colour texture with a depth buffer to draw into.
struct GlRenderTarget {
  GLuint framebuffer = 0;
  GLuint texture = 0;
  GLuint depth = 0;
  unsigned width = 0, height = 0;                // the drawn area
  unsigned textureWidth = 0, textureHeight = 0;  // powers of two

  // Makes the objects; false (and nothing left) when the framebuffer is incomplete.
  bool Create(const GlFramebuffers& gl, unsigned width, unsigned height);
  void Destroy(const GlFramebuffers& gl);
};

unsigned NextPowerOfTwo(unsigned value);
// A new texture, bound, with linear filtering and its edges clamped; no storage yet.
unsigned NewClampedLinearTexture();
