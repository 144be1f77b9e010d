#include "GuilianiRender.h"

#include "CoveredImages.h"
#include "CxImageHandle.h"
#include "GuilianiImageHandle.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Utils/OpenGL/CheckGLError.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

// Where the script's images land on the screen and whether each paints over what lies below: the
// matrices followed as the GL composes them, the colour's alpha, the picture's own opacity.
struct GuilianiRender::ImageSurvey {
  using Matrix = std::array<double, 16>;  // column-major
  static Matrix Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

  std::vector<Matrix> matrices{Identity()};
  std::uint32_t colour = 0xFFFFFFFF;
  Cartavel::IImageHandle* image = nullptr;
  std::vector<CoveredImages::Image> images;
  // A transform other than a scale and a shift, or matrices out of step: nothing is left out.
  bool unsure = false;

  void PlayBeginFrame() { matrices.push_back(Identity()); }
  void PlayEndFrame() { PlayPopMatrix(); }
  void PlaySetColor(std::uint32_t argb) { colour = argb; }
  void PlaySetPointSize(float) {}
  void PlayMultMatrix(const float* m) {
    const Matrix a = matrices.back();
    Matrix& out = matrices.back();
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) {
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * static_cast<double>(m[column * 4 + k]);
        out[column * 4 + row] = sum;
      }
  }
  void PlaySetLineWidth(float) {}
  void PlaySetImage(Cartavel::IImageHandle* handle) { image = handle; }
  void PlayPushMatrix() { matrices.push_back(matrices.back()); }
  void PlayPopMatrix() {
    if (matrices.size() > 1)
      matrices.pop_back();
    else
      unsure = true;
  }
  void PlayDrawImage(float x1, float y1, float x2, float y2) {
    const Matrix& m = matrices.back();
    if (m[1] != 0 || m[4] != 0 || m[3] != 0 || m[7] != 0 || m[15] != 1) unsure = true;
    const auto* decoded = dynamic_cast<const CxImageHandle*>(image);
    const bool opaque = decoded != nullptr && decoded->IsOpaque() && (colour >> 24) == 0xFF;
    images.push_back({static_cast<float>(m[0] * x1 + m[12]), static_cast<float>(m[5] * y1 + m[13]),
                      static_cast<float>(m[0] * x2 + m[12]), static_cast<float>(m[5] * y2 + m[13]), opaque});
  }
  void PlayDrawPrimitives(int, const OpenGL::Vertex2*, int) {}
  void PlaySetTextColor(std::uint32_t) {}
  void PlaySetFont(int) {}
  void PlayDrawText(float, float, const wchar_t*) {}
};

std::vector<bool> GuilianiRender::CoveredImagesOf(const FrameScript& script) const {
  if (!leaveOutCovered_) return {};
  // The 2D bracket maps one unit to one pixel only over a viewport of the stack's screen size.
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (viewport[0] != 0 || viewport[1] != 0 || static_cast<float>(viewport[2]) != stack_.GetScreenWidth() ||
      static_cast<float>(viewport[3]) != stack_.GetScreenHeight())
    return {};
  ImageSurvey survey;
  script.Replay(survey);
  if (survey.unsure || survey.images.empty()) return {};
  return CoveredImages::Find(survey.images, viewport[2], viewport[3]);
}

namespace {

// An opaque fill of the whole viewport, as the map's ground is drawn, put down as a clear of the
// viewport instead: llvmpipe blends every pixel of a drawn rectangle (the kit leaves the screen's
// alpha out of the write mask, which keeps it off its opaque path), where a clear of all channels
// is a plain fill of its tiles. The alpha written is the fill's, 1, which the kit keeps on the
// screen anyway. Where the viewport and the scissor box hold the whole screen, the clear is not
// cut to them: the kit's frame texture is larger than the screen (its sides powers of two), and
// llvmpipe clears a whole texture as a plain fill of its tiles but draws a cut clear as a
// rectangle, four times the work; the texels past the screen are never shown nor read (the kit
// shows and reads the screen's part only, the kept pixels are copied from the map's area).
// `screenWidth` and `screenHeight` are 0 where that does not hold (off the screen). False, and
// nothing done, for anything else.
bool ClearedInstead(int type, const OpenGL::Vertex2* v, int count, std::uint32_t argb, int screenWidth,
                    int screenHeight) {
  if (type != 5 || count != 4 || (argb >> 24) != 0xFF) return false;  // a strip of one rectangle
  if (glIsEnabled(GL_DEPTH_TEST) || glIsEnabled(GL_STENCIL_TEST) || glIsEnabled(GL_ALPHA_TEST) ||
      glIsEnabled(GL_COLOR_LOGIC_OP))
    return false;
  GLboolean mask[4];
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  if (!mask[0] || !mask[1] || !mask[2]) return false;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLfloat modelview[16], projection[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  // The corners in window coordinates.
  double x[4], y[4];
  for (int i = 0; i < 4; ++i) {
    double eye[4], clip[4];
    for (int row = 0; row < 4; ++row)
      eye[row] = modelview[row] * v[i].x + modelview[4 + row] * v[i].y + modelview[12 + row];
    for (int row = 0; row < 4; ++row)
      clip[row] = projection[row] * eye[0] + projection[4 + row] * eye[1] + projection[8 + row] * eye[2] +
                  projection[12 + row] * eye[3];
    if (!(clip[3] > 0)) return false;
    x[i] = viewport[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport[2];
    y[i] = viewport[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport[3];
  }
  // A strip covers its rectangle when the first and last corners are opposite, and so are the
  // middle two.
  const double left = std::min({x[0], x[1], x[2], x[3]}), right = std::max({x[0], x[1], x[2], x[3]});
  const double bottom = std::min({y[0], y[1], y[2], y[3]}), top = std::max({y[0], y[1], y[2], y[3]});
  for (int i = 0; i < 4; ++i)
    if ((x[i] != left && x[i] != right) || (y[i] != bottom && y[i] != top)) return false;
  if (x[0] == x[3] || y[0] == y[3] || x[1] == x[2] || y[1] == y[2]) return false;
  if (left > viewport[0] || bottom > viewport[1] || right < viewport[0] + viewport[2] ||
      top < viewport[1] + viewport[3])
    return false;
  // A clear ignores the viewport: the scissor box keeps it there.
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  GLint box[4];
  glGetIntegerv(GL_SCISSOR_BOX, box);
  GLint cut[4] = {viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]};
  if (scissored) {
    cut[0] = std::max(cut[0], box[0]);
    cut[1] = std::max(cut[1], box[1]);
    cut[2] = std::min(cut[2], box[0] + box[2]);
    cut[3] = std::min(cut[3], box[1] + box[3]);
  }
  GLfloat clearColour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
  constexpr float kScale = 1.0f / 255.0f;
  glClearColor(static_cast<float>((argb >> 16) & 0xff) * kScale, static_cast<float>((argb >> 8) & 0xff) * kScale,
               static_cast<float>(argb & 0xff) * kScale, 1.0f);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const bool wholeScreen =
      screenWidth > 0 && cut[0] == 0 && cut[1] == 0 && cut[2] == screenWidth && cut[3] == screenHeight;
  if (wholeScreen) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(cut[0], cut[1], std::max(0, cut[2] - cut[0]), std::max(0, cut[3] - cut[1]));
  }
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(box[0], box[1], box[2], box[3]);
  if (scissored)
    glEnable(GL_SCISSOR_TEST);
  else
    glDisable(GL_SCISSOR_TEST);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
  return true;
}

// An opaque flat colour blended over the screen gives its own colour, and the screen's alpha is
// kept at 1: drawn unblended with every channel written, the pixels are the same, and llvmpipe
// neither reads the screen back nor blends. Undoes its state when the draw is done.
class OpaqueDraw {
 public:
  explicit OpaqueDraw(std::uint32_t argb) {
    if ((argb >> 24) != 0xFF || !glIsEnabled(GL_BLEND)) return;
    if (glIsEnabled(GL_ALPHA_TEST) || glIsEnabled(GL_COLOR_LOGIC_OP)) return;
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    if (source != GL_SRC_ALPHA || destination != GL_ONE_MINUS_SRC_ALPHA) return;
    glGetBooleanv(GL_COLOR_WRITEMASK, mask_);
    // Only over the screen, whose alpha the kit leaves out of the mask and keeps at 1.
    if (!mask_[0] || !mask_[1] || !mask_[2] || mask_[3]) return;
    active_ = true;
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  ~OpaqueDraw() {
    if (!active_) return;
    glEnable(GL_BLEND);
    glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
  }
  OpaqueDraw(const OpaqueDraw&) = delete;
  OpaqueDraw& operator=(const OpaqueDraw&) = delete;
  bool Active() const { return active_; }

 private:
  GLboolean mask_[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
  bool active_ = false;
};

}  // namespace

struct GuilianiRender::Player {
  GuilianiRender& render;
  // The images to leave out, by their place among the script's DrawImage calls (none if empty).
  std::vector<bool> covered;
  std::size_t image = 0;
  std::uint32_t colour = 0;
  bool colourSet = false;
  // A failure the renderer's frame would have reported, and any failure at all: a frame drawn
  // with either is not kept.
  bool failed = false;
  bool faulty = false;

  void Note(bool ok) { faulty = faulty || !ok; }
  void Note(const Dll::Result& result) {
    if (result.code == Dll::ResultCode::Success) return;
    failed = faulty = true;
  }
  void PlayBeginFrame() { Note(render.DoBeginFrame()); }
  void PlayEndFrame() { Note(render.DoEndFrame()); }
  void PlaySetColor(std::uint32_t argb) {
    colour = argb;
    colourSet = true;
    Note(Checked([&] { Ogl::SetColor(argb); }));
  }
  void PlaySetPointSize(float size) { Note(Checked([&] { Ogl::SetPointSize(size); })); }
  void PlayMultMatrix(const float* m) { Note(Checked([&] { Ogl::MultMatrix(m); })); }
  void PlaySetLineWidth(float width) { Note(Checked([&] { Ogl::SetLineWidth(width); })); }
  void PlaySetImage(Cartavel::IImageHandle* image) { render.image_ = image; }
  void PlayPushMatrix() { Note(CheckedResult(Checked([] { Ogl::PushMatrix(); }))); }
  void PlayPopMatrix() { Note(CheckedResult(Checked([] { Ogl::PopMatrix(); }))); }
  void PlayDrawImage(float x1, float y1, float x2, float y2) {
    if (image < covered.size() && covered[image++]) {
      ++render.leftOutImages_;
      return;
    }
    Note(render.DoDrawImage(x1, y1, x2, y2));
  }
  void PlayDrawPrimitives(int type, const OpenGL::Vertex2* vertices, int count) {
    if (colourSet && render.clearFills_) {
      bool cleared = false;
      Note(Checked([&] {
        CGfxWrap* gfx = CGfxWrap::GetInstance();
        const bool onScreen = gfx != nullptr && !gfx->IsOffscreen();
        cleared = ClearedInstead(type, vertices, count, colour,
                                 onScreen ? static_cast<int>(gfx->GetPhysicalScreenWidth()) : 0,
                                 onScreen ? static_cast<int>(gfx->GetPhysicalScreenHeight()) : 0);
      }));
      if (cleared) {
        ++render.clearedFills_;
        return;
      }
    }
    if (colourSet && render.opaqueFlats_) {
      bool ok = false;
      Note(Checked([&] {
        OpaqueDraw opaque(colour);
        ok = render.DoDrawPrimitives(type, vertices, count);
        if (opaque.Active()) ++render.unblendedFlats_;
      }));
      Note(ok);
      return;
    }
    Note(render.DoDrawPrimitives(type, vertices, count));
  }
  void PlaySetTextColor(std::uint32_t argb) { Note(render.DoSetTextColor(argb)); }
  void PlaySetFont(int font) {
    if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->SetFont(static_cast<FontResource_t>(font));
  }
  void PlayDrawText(float x, float y, const wchar_t* text) { Note(render.DoDrawText(x, y, text)); }
};

bool GuilianiRender::BeginFrame() {
  if (recording_) {
    script_.Add(FrameScript::Op::BeginFrame);
    return true;
  }
  return DoBeginFrame();
}

bool GuilianiRender::DoBeginFrame() {
  if (!FlushTexts()) return false;
  // Nothing gathered refers to the label pictures now, so a full cache can start again.
  if (auto* atlas = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance())) atlas->ReleaseFullLabelCache();
  return Checked([&] {
    Ogl::ClearGLErrors();
    stack_.Begin2D();
  });
}

bool GuilianiRender::EndFrame() {
  if (recording_) {
    script_.Add(FrameScript::Op::EndFrame);
    return true;
  }
  return DoEndFrame();
}

bool GuilianiRender::DoEndFrame() {
  return Checked([&] {
    stack_.End2D();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  });
}

bool GuilianiRender::SetColor(std::uint32_t argb) {
  if (!recording_) return Checked([&] { Ogl::SetColor(argb); });
  script_.Add(FrameScript::Op::SetColor, argb);
  return true;
}

bool GuilianiRender::SetPointSize(float size) {
  if (!recording_) return Checked([&] { Ogl::SetPointSize(size); });
  script_.Add(FrameScript::Op::SetPointSize, size);
  return true;
}

bool GuilianiRender::MultMatrix(const float* m) {
  if (!recording_) return Checked([&] { Ogl::MultMatrix(m); });
  script_.AddMatrix(m);
  return true;
}

bool GuilianiRender::SetLineWidth(float width) {
  if (!recording_) return Checked([&] { Ogl::SetLineWidth(width); });
  script_.Add(FrameScript::Op::SetLineWidth, width);
  return true;
}

void GuilianiRender::SetImage(Cartavel::IImageHandle* image) {
  image_ = image;
  if (!recording_) return;
  const auto* drawable = dynamic_cast<const IOglImageHandler*>(image);
  script_.AddImage(image, drawable ? drawable->GetPictureKey() : 0);
}

Dll::Result GuilianiRender::PushMatrix() {
  if (!recording_) return CheckedResult(Checked([] { Ogl::PushMatrix(); }));
  script_.Add(FrameScript::Op::PushMatrix);
  return Dll::Result::Success();
}

Dll::Result GuilianiRender::PopMatrix() {
  if (!recording_) return CheckedResult(Checked([] { Ogl::PopMatrix(); }));
  script_.Add(FrameScript::Op::PopMatrix);
  return Dll::Result::Success();
}

Dll::Result GuilianiRender::DrawImage(float x1, float y1, float x2, float y2) {
  if (!recording_) return DoDrawImage(x1, y1, x2, y2);
  // What the drawing would refuse is refused at once, as without the bracket.
  if (image_ == nullptr) return Dll::Result(1, "Can't draw NULL texture");
  if (dynamic_cast<IOglImageHandler*>(image_) == nullptr) return Dll::Result(1, "Unknown image object class");
  script_.AddDrawImage(x1, y1, x2, y2);
  return Dll::Result::Success();
}

Dll::Result GuilianiRender::DoDrawImage(float x1, float y1, float x2, float y2) {
  if (image_ == nullptr) return Dll::Result(1, "Can't draw NULL texture");
  // The decoded images keep their picture in the corner of a power-of-two texture.
  if (auto* decoded = dynamic_cast<CxImageHandle*>(image_)) {
    return CheckedResult(Checked([&] {
      decoded->GetTexture();
      Ogl::DrawTextureImage(decoded->GetTextureImage(), x1, y1, x2, y2);
    }));
  }
  // Kit images go through the kit's own blit, which knows their padding and the order of their
  // rows, tinted by the current colour as every textured quad is (a layer's colour and opacity
  // reach its markers); nothing is drawn while the kit draws into an off-screen bitmap.
  if (auto* kit = dynamic_cast<GuilianiImageHandle*>(image_)) {
    return CheckedResult(Checked([&] {
      CGfxWrap* gfx = CGfxWrap::GetInstance();
      if (gfx == nullptr || gfx->IsOffscreen()) return;
      GLfloat colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
      glGetFloatv(GL_CURRENT_COLOR, colour);
      const auto byte = [](GLfloat v) {
        return static_cast<std::uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f));
      };
      gfx->BlitImgTinted(ImageResource_t{kit->GetImageId()}, x1, y1, x2 - x1, y2 - y1,
                         CGUIColor(byte(colour[0]), byte(colour[1]), byte(colour[2]), byte(colour[3])));
    }));
  }
  if (auto* handler = dynamic_cast<IOglImageHandler*>(image_)) {
    return CheckedResult(Checked([&] { Ogl::DrawTexturedQuad(handler->GetTexture(), x1, y1, x2, y2); }));
  }
  return Dll::Result(1, "Unknown image object class");
}

bool GuilianiRender::DrawPrimitives(int type, const OpenGL::Vertex2* vertices, int count) {
  if (!recording_) return DoDrawPrimitives(type, vertices, count);
  if (type < 0 || type > 6) return false;
  if (count > 0) script_.AddPrimitives(type, vertices, count);
  return true;
}

bool GuilianiRender::DoDrawPrimitives(int type, const OpenGL::Vertex2* vertices, int count) {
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
  if (!recording_) return DoSetTextColor(argb);
  script_.Add(FrameScript::Op::SetTextColor, argb);
  return true;
}

bool GuilianiRender::DoSetTextColor(std::uint32_t argb) {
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
  if (recording_) {
    script_.Add(FrameScript::Op::SetFont, static_cast<std::uint32_t>(font));
    return true;
  }
  if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->SetFont(static_cast<FontResource_t>(font));
  return true;
}

bool GuilianiRender::DrawText(float x, float y, const wchar_t* text) {
  if (!recording_) return DoDrawText(x, y, text);
  if (CFntWrap::GetInstance() != nullptr && text != nullptr) script_.AddText(x, y, text);
  return true;
}

bool GuilianiRender::DoDrawText(float x, float y, const wchar_t* text) {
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

void GuilianiRender::BeginMapFrame(const PixelArea& area) {
  // A frame left open by a failure is dropped with what it wrote down.
  script_.Clear();
  area_ = area;
  recording_ = true;
}

Dll::Result GuilianiRender::EndMapFrame() {
  if (!recording_) return CheckedResult(FlushTexts());
  recording_ = false;
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  // In a bitmap the kit's images are left out, so such a frame is drawn in full.
  const bool onScreen = gfx != nullptr && !gfx->IsOffscreen();
  bool ok = true;
  if (onScreen && picture_.Holds(area_) && script_ == lastScript_) {
    ok = Checked([&] {
      Ogl::ClearGLErrors();
      OglStateStack::Scope bracket(&stack_);
      picture_.Draw();
    });
    lastDiffered_ = false;
    if (ok) {
      ++reusedFrames_;
      if (picture_.LastDrawCopied()) ++copiedFrames_;
    }
  } else {
    picture_.Forget();
    Player player{*this, CoveredImagesOf(script_)};
    script_.Replay(player);
    ok = FlushTexts() && !player.failed;
    const double area = static_cast<double>(area_.Width()) * static_cast<double>(area_.Height());
    // A copy back costs less than drawing any frame; the policy weighs the quad.
    const bool worthKeeping = picture_.CopiesBackHere() || script_.TexturedPixels() >= keepPolicy_.texturedShare * area ||
                              script_.VertexCount() >= keepPolicy_.vertices;
    // While the map moves every frame differs from the one before: its pixels are not copied for
    // nothing each time. The first frame that repeats its predecessor is kept, and the next one is
    // drawn from it.
    const bool differs = script_ != lastScript_;
    const bool moving = differs && lastDiffered_;
    lastDiffered_ = differs;
    if (ok && !player.faulty && worthKeeping && !moving) {
      const bool copied = Checked([&] {
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        // The 2D bracket maps pixels onto the whole viewport; any other set-up is not copied.
        if (viewport[0] == 0 && viewport[1] == 0) picture_.Capture(area_, viewport[2], viewport[3]);
      });
      // A copy the GL refuses (a frame buffer of another format) costs the keeping, not the
      // frame, which is drawn.
      if (!copied) {
        picture_.Forget();
        Ogl::ClearGLErrors();
      }
    }
  }
  if (ok) {
    std::swap(lastScript_, script_);
  } else {
    picture_.Forget();
    lastScript_.Clear();
  }
  script_.Clear();
  return CheckedResult(ok);
}

}  // namespace MapControl
