#include "GuilianiRender.h"

#include "CxImageHandle.h"
#include "GuilianiImageHandle.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Utils/OpenGL/CheckGLError.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"

#include <GLES/gl.h>

#include <exception>

namespace MapControl {
namespace {

template <class Operation>
bool Checked(Operation&& operation) {
  try {
    operation();
    CheckGLError();
    return true;
  } catch (...) {
    return false;
  }
}

Dll::Result CheckedResult(bool ok) { return ok ? Dll::Result::Success() : Dll::Result::GraphicsError(); }

}  // namespace

bool GuilianiRender::BeginFrame() {
  if (!FlushTexts()) return false;
  // Nothing gathered refers to the label pictures now, so a full cache can start again.
  if (auto* atlas = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance())) atlas->ReleaseFullLabelCache();
  return Checked([&] {
    Ogl::ClearGLErrors();
    stack_.Begin2D();
  });
}

bool GuilianiRender::EndFrame() {
  return Checked([&] {
    stack_.End2D();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  });
}

bool GuilianiRender::SetColor(std::uint32_t argb) { return Checked([&] { Ogl::SetColor(argb); }); }
bool GuilianiRender::SetPointSize(float size) { return Checked([&] { Ogl::SetPointSize(size); }); }
bool GuilianiRender::MultMatrix(const float* m) { return Checked([&] { Ogl::MultMatrix(m); }); }
bool GuilianiRender::SetLineWidth(float width) { return Checked([&] { Ogl::SetLineWidth(width); }); }
Dll::Result GuilianiRender::PushMatrix() { return CheckedResult(Checked([] { Ogl::PushMatrix(); })); }
Dll::Result GuilianiRender::PopMatrix() { return CheckedResult(Checked([] { Ogl::PopMatrix(); })); }

Dll::Result GuilianiRender::DrawImage(float x1, float y1, float x2, float y2) {
  if (image_ == nullptr) return Dll::Result(1, "Can't draw NULL texture");
  // The decoded images keep their picture in the corner of a power-of-two texture.
  if (auto* decoded = dynamic_cast<CxImageHandle*>(image_)) {
    return CheckedResult(Checked([&] {
      decoded->GetTexture();
      Ogl::DrawTextureImage(decoded->GetTextureImage(), x1, y1, x2, y2);
    }));
  }
  // Kit images go through the kit's own blit, which knows their padding; nothing is drawn while
  // the kit draws into an off-screen bitmap.
  if (auto* kit = dynamic_cast<GuilianiImageHandle*>(image_)) {
    return CheckedResult(Checked([&] {
      CGfxWrap* gfx = CGfxWrap::GetInstance();
      if (gfx == nullptr || gfx->IsOffscreen()) return;
      gfx->BlitImgExt(kit->GetImageId(), x1, y1, x2 - x1, y2 - y1);
    }));
  }
  if (auto* handler = dynamic_cast<IOglImageHandler*>(image_)) {
    return CheckedResult(Checked([&] { Ogl::DrawTexturedQuad(handler->GetTexture(), x1, y1, x2, y2); }));
  }
  return Dll::Result(1, "Unknown image object class");
}

bool GuilianiRender::DrawPrimitives(int type, const OpenGL::Vertex2* vertices, int count) {
  if (type < 0 || type > 6) return false;
  if (count <= 0) return true;
  return Checked([&] {
    // Flat primitives: whatever texture the kit's text or image drawing left enabled must not
    // colour them.
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    Ogl::DrawVertices2D(static_cast<GLenum>(type), &vertices->x, count);
  });
}

namespace {

void SetForeground(std::uint32_t argb) {
  if (CGfxWrap* gfx = CGfxWrap::GetInstance())
    gfx->SetForegroundColor(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24));
}

}  // namespace

bool GuilianiRender::SetTextColor(std::uint32_t argb) {
  // The gathered texts keep the colour they were given in.
  const bool flushed = argb == textColour_ || FlushTexts();
  textColour_ = argb;
  SetForeground(argb);
  return flushed;
}

bool GuilianiRender::FlushTexts() {
  if (pendingTexts_.IsEmpty()) return true;
  const bool drawn = Checked([&] {
    SetForeground(textColour_);
    CFntWrapFreeTypeGL::DrawQuads(pendingTexts_);
  });
  pendingTexts_.Clear();
  return drawn;
}

bool GuilianiRender::SetFont(int font) {
  if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->SetFont(static_cast<FontResource_t>(font));
  return true;
}

bool GuilianiRender::DrawText(float x, float y, const wchar_t* text) {
  try {
    CFntWrap* fonts = CFntWrap::GetInstance();
    if (fonts == nullptr || text == nullptr) return true;
    const auto wholeX = static_cast<float>(static_cast<int>(x + 0.5f));
    const auto wholeY = static_cast<float>(static_cast<int>(y + 0.5f));
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "texts are UTF-32");
    if (auto* atlas = dynamic_cast<CFntWrapFreeTypeGL*>(fonts))
      atlas->AppendLabel(wholeX, wholeY, std::u32string_view(reinterpret_cast<const char32_t*>(text)), pendingTexts_);
    else
      fonts->Text(wholeX, wholeY, eC_String(text));
    return true;
  } catch (...) {
    return false;
  }
}

bool GuilianiRender::MeasureText(const wchar_t* text, int font, float* width, float* height) {
  try {
    CFntWrap* fonts = CFntWrap::GetInstance();
    if (fonts == nullptr || text == nullptr) return true;
    fonts->SetFont(static_cast<FontResource_t>(font));
    eC_Value w = 0, h = 0;
    fonts->GetTextExtent(eC_String(text), w, h);
    if (width != nullptr) *width = static_cast<float>(w);
    if (height != nullptr) *height = static_cast<float>(h);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace MapControl
