#include "Controls/Base/DrawImageStretched.h"

#include <cstdint>

#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "Utils/OpenGL/OglHelpers.h"

namespace ImageDrawing {

unsigned NextPowerOfTwo(float size) { return Ogl::NextPowerOfTwo(static_cast<std::uint32_t>(static_cast<int>(size))); }

TextureWindow WindowOf(unsigned width, unsigned height) {
  TextureWindow window;
  const float paddedW = static_cast<float>(NextPowerOfTwo(static_cast<float>(width)));
  const float paddedH = static_cast<float>(NextPowerOfTwo(static_cast<float>(height)));
  const float sx = static_cast<float>(width) / paddedW;
  const float sy = static_cast<float>(height) / paddedH;
  if (sx == 1.0f && sy == 1.0f) return window;
  // s = sx * t - 0.5 / W: what a texture matrix scaled by sx and shifted by -(0.5 / W) / sx gives.
  window.scaled = true;
  window.s0 = -0.5f / paddedW;
  window.t0 = -0.5f / paddedH;
  window.s1 = sx - 0.5f / paddedW;
  window.t1 = sy - 0.5f / paddedH;
  return window;
}

void DrawImageStretched(ImageResource_t image, float left, float top, float right, float bottom,
                        const CGUIColor& colour) {
  if (const CGfxWrapEGL_Kelvo* program = CGfxWrapEGL_Kelvo::Instance())
    if (program->AreImageBlitsDisabled()) return;
  // Pictures are drawn only through the GL wrapper's textures.
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl) return;
  const unsigned texture = gl->GetTextureID(image);
  // The wrapper's textured quad takes the texture window directly: its 2D set-up resets the
  // texture matrix, so the matrix's scale and shift are applied to the corners here instead.
  const TextureWindow window = WindowOf(gl->GetImgWidth(image), gl->GetImgHeight(image));
  gl->SetForegroundColor(colour.r, colour.g, colour.b, colour.a);
  gl->DrawTexture(texture, CGUIRect(left, top, right, bottom), window.s0, window.t0, window.s1, window.t1);
}

void DrawImageInRect(ImageResource_t image, float x, float y, float width, float height, const CGUIColor& colour) {
  DrawImageStretched(image, x, y, x + width, y + height, colour);
}

}  // namespace ImageDrawing
