#include "MapFramePicture.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "Utils/OpenGL/CheckGLError.h"

#include <GLES/gl.h>

namespace MapControl {
namespace {

// The kit clips a partial redraw to its dirty area, and applies that clip as the scissor box
// whenever it draws; either may cut the frame.
bool KitClipKeepsArea(const CGfxWrap& gfx, const PixelArea& area) {
  const CGUIRect clip = gfx.GetCliprect();
  return clip.x1 <= static_cast<float>(area.left) && clip.y1 <= static_cast<float>(area.top) &&
         clip.x2 >= static_cast<float>(area.right) && clip.y2 >= static_cast<float>(area.bottom);
}

bool ScissorKeepsArea(const PixelArea& area, int screenHeight) {
  if (!glIsEnabled(GL_SCISSOR_TEST)) return true;
  GLint box[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_SCISSOR_BOX, box);
  const int bottom = screenHeight - area.bottom;  // GL's rows count from the bottom
  return box[0] <= area.left && box[1] <= bottom && box[0] + box[2] >= area.right &&
         box[1] + box[3] >= screenHeight - area.top;
}

}  // namespace

bool MapFramePicture::Capture(const PixelArea& area, int screenWidth, int screenHeight) {
  valid_ = false;
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (gfx == nullptr || gfx->IsOffscreen()) return false;
  if (area.Width() <= 0 || area.Height() <= 0 || area.left < 0 || area.top < 0 || area.right > screenWidth ||
      area.bottom > screenHeight)
    return false;
  if (!KitClipKeepsArea(*gfx, area) || !ScissorKeepsArea(area, screenHeight)) return false;
  const int width = static_cast<int>(Ogl::NextPowerOfTwo(static_cast<std::uint32_t>(area.Width())));
  const int height = static_cast<int>(Ogl::NextPowerOfTwo(static_cast<std::uint32_t>(area.Height())));
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  try {
    if (!picture_.texture || width != textureWidth_ || height != textureHeight_) {
      picture_.texture = std::make_shared<OpenGL::Texture2D>(true);
      picture_.texture->Bind();
      // No alpha: the copy is drawn opaque, as the frame covered its area.
      picture_.texture->TexImage2D(0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
      Ogl::SetTexParameteri(GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      Ogl::SetTexParameteri(GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      Ogl::SetTexParameteri(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      Ogl::SetTexParameteri(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      textureWidth_ = width;
      textureHeight_ = height;
    } else {
      picture_.texture->Bind();
    }
    // Row 0 of the texture is the area's bottom row, as the drawing helpers expect.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, area.left, screenHeight - area.bottom, area.Width(), area.Height());
    CheckGLError();
  } catch (...) {
    picture_.texture.reset();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    throw;
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  picture_.width = area.Width();
  picture_.height = area.Height();
  area_ = area;
  valid_ = true;
  return true;
}

void MapFramePicture::Draw() const {
  if (!valid_) return;
  // Blending and texture environment are the 2D bracket's to restore; the binding and the
  // texturing switch are put back here.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);
  const float s = static_cast<float>(area_.Width()) / static_cast<float>(textureWidth_);
  const float t = static_cast<float>(area_.Height()) / static_cast<float>(textureHeight_);
  const auto x1 = static_cast<float>(area_.left), x2 = static_cast<float>(area_.right);
  const auto y1 = static_cast<float>(area_.top), y2 = static_cast<float>(area_.bottom);
  const float vertices[4][4] = {{x1, y1, 0, t}, {x2, y1, s, t}, {x1, y2, 0, 0}, {x2, y2, s, 0}};
  // Replaced, not blended: the copy is the frame's own result, and llvmpipe then writes the
  // pixels without reading them first.
  glDisable(GL_BLEND);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBindTexture(GL_TEXTURE_2D, picture_.texture->GetId());
  glEnable(GL_TEXTURE_2D);
  glDisableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_VERTEX_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, sizeof vertices[0], &vertices[0][2]);
  glVertexPointer(2, GL_FLOAT, sizeof vertices[0], &vertices[0][0]);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  if (!texturing) glDisable(GL_TEXTURE_2D);
  CheckGLError();
}

}  // namespace MapControl
