#pragma once
// The OpenGL ES 1.1 flavour of the EGL graphics wrapper, the class the program derives from.

#include "GuiKit/Gles/CGfxWrapEGL.h"

class CGfxWrapEGL_OGLES1_1 : public CGfxWrapEGL {
 public:
  using CGfxWrapEGL::CGfxWrapEGL;
};
