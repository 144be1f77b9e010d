#include "MapFramePicture.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "Utils/OpenGL/CheckGLError.h"

#include <EGL/egl.h>
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

namespace MapControl {
namespace {

// Restores the bindings a copy between framebuffers changes.
class BindingsKept {
 public:
  explicit BindingsKept(const GlFramebuffers& calls) : calls_(calls) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &framebuffer_);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
  }
  ~BindingsKept() {
    calls_.bindFramebuffer(GL_FRAMEBUFFER_OES, static_cast<GLuint>(framebuffer_));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
  }
  BindingsKept(const BindingsKept&) = delete;
  BindingsKept& operator=(const BindingsKept&) = delete;
  GLuint Framebuffer() const { return static_cast<GLuint>(framebuffer_); }

 private:
  const GlFramebuffers& calls_;
  GLint framebuffer_ = 0, texture_ = 0;
};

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
      DropSource();
      picture_.texture = std::make_shared<OpenGL::Texture2D>(true);
      picture_.texture->Bind();
      // The kit's own format, so that the copy back moves the pixels as they are.
      picture_.texture->TexImage2D(0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
    if (source_ == 0) MakeSource();
  } catch (...) {
    DropSource();
    picture_.texture.reset();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    throw;
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  picture_.width = area.Width();
  picture_.height = area.Height();
  area_ = area;
  screenHeight_ = screenHeight;
  valid_ = true;
  return true;
}

MapFramePicture::~MapFramePicture() {
  try {
    DropSource();
  } catch (...) {
  }
}

void MapFramePicture::LoadCalls() {
  if (callsLoaded_) return;
  callsLoaded_ = true;
  if (calls_.Load())
    attachmentParameter_ = reinterpret_cast<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVOESPROC>(
        eglGetProcAddress("glGetFramebufferAttachmentParameterivOES"));
}

GLuint MapFramePicture::TargetTexture() const {
  if (attachmentParameter_ == nullptr) return 0;
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &target);
  if (target == 0 || static_cast<GLuint>(target) == source_) return 0;
  GLint type = 0, name = 0, level = -1;
  attachmentParameter_(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE_OES, &type);
  if (type != GL_TEXTURE) return 0;
  attachmentParameter_(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_OES, &name);
  attachmentParameter_(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL_OES,
                       &level);
  if (glGetError() != GL_NO_ERROR || level != 0) return 0;
  return static_cast<GLuint>(name);
}

bool MapFramePicture::CopiesBackHere() {
  LoadCalls();
  return !copyRefused_ && calls_.IsAvailable() && TargetTexture() != 0;
}

void MapFramePicture::MakeSource() {
  LoadCalls();
  if (copyRefused_ || !calls_.IsAvailable() || attachmentParameter_ == nullptr) return;
  const BindingsKept kept(calls_);
  calls_.genFramebuffers(1, &source_);
  calls_.bindFramebuffer(GL_FRAMEBUFFER_OES, source_);
  calls_.framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, picture_.texture->GetId(), 0);
  const bool complete = calls_.checkFramebufferStatus(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
  if (!complete || glGetError() != GL_NO_ERROR) {
    calls_.bindFramebuffer(GL_FRAMEBUFFER_OES, kept.Framebuffer());
    DropSource();
  }
}

void MapFramePicture::DropSource() {
  if (source_ == 0) return;
  calls_.deleteFramebuffers(1, &source_);
  source_ = 0;
}

void MapFramePicture::Draw() {
  lastCopied_ = false;
  if (!valid_) return;
  if (CopyBack()) {
    lastCopied_ = true;
    return;
  }
  DrawQuad();
}

bool MapFramePicture::CopyBack() {
  if (source_ == 0) return false;
  const GLuint name = TargetTexture();
  if (name == 0) return false;
  // A copy ignores the scissor, so the kit's clip and the scissor box are applied here: outside
  // them the screen holds what others drew since.
  PixelArea part = area_;
  if (const CGfxWrap* gfx = CGfxWrap::GetInstance()) {
    // Rounded outwards, as the kit makes its scissor box of its clip.
    const CGUIRect clip = gfx->GetCliprect();
    part.left = std::max(part.left, static_cast<int>(std::floor(clip.x1)));
    part.top = std::max(part.top, static_cast<int>(std::floor(clip.y1)));
    part.right = std::min(part.right, static_cast<int>(std::ceil(clip.x2)));
    part.bottom = std::min(part.bottom, static_cast<int>(std::ceil(clip.y2)));
  }
  if (glIsEnabled(GL_SCISSOR_TEST)) {
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    part.left = std::max(part.left, static_cast<int>(box[0]));
    part.right = std::min(part.right, static_cast<int>(box[0] + box[2]));
    part.top = std::max(part.top, screenHeight_ - static_cast<int>(box[1] + box[3]));
    part.bottom = std::min(part.bottom, screenHeight_ - static_cast<int>(box[1]));
  }
  if (part.Width() <= 0 || part.Height() <= 0) return true;
  {
    const BindingsKept kept(calls_);
    calls_.bindFramebuffer(GL_FRAMEBUFFER_OES, source_);
    glBindTexture(GL_TEXTURE_2D, name);
    // The picture's row 0 is the area's bottom row; the kit's rows count from the screen's bottom.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, part.left, screenHeight_ - part.bottom, part.left - area_.left,
                        area_.bottom - part.bottom, part.Width(), part.Height());
  }
  if (glGetError() == GL_NO_ERROR) return true;
  // Refused (a kit texture of another format): the quad from now on.
  copyRefused_ = true;
  DropSource();
  return false;
}

void MapFramePicture::DrawQuad() const {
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
