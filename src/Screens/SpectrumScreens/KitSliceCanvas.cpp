/*
 * Draws the graph strips' primitives on the display. Lines, boxes and texts go through the kit's
 * singleton wrappers, while vertex lists take the GL path or the segment path, as decided once at
 * construction. SetColour feeds both paths, so it has to come before the drawing it is meant for.
 * SetFont likewise has to come before Measure and Text, which do nothing useful until a loaded
 * font has been chosen.
 */
#include "Screens/SpectrumScreens/KitSliceCanvas.h"

#include <GLES/gl.h>

#include "Controls/Base/DisplayGlStack.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "Enumerations/StyleEnumerations.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace SpectrumScreens {

namespace {

// A name that raises a std::exception gives a value-initialised font resource, so SetFont can go
// on to its loaded check instead of failing in the middle of a draw.
FontResource_t Font(const wchar_t* name) {
  try {
    return FontResource_t_FromString(name);
  } catch (const std::exception&) {
    return FontResource_t{};
  }
}

// One vertex-array draw in the 2D brackets. The kit's text drawing leaves texturing on; an
// untextured line drawn with it on samples the glyph texture and comes out in fragments.
class GlDraw {
 public:
  explicit GlDraw(unsigned argb) : scope_(&DisplayGlStack()), textured_(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE) {
    if (textured_) glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Ogl::SetColor(argb);
  }
  // The body runs before the members are destroyed, so texturing is switched back on while the
  // state scope is still open.
  ~GlDraw() {
    if (textured_) glEnable(GL_TEXTURE_2D);
  }
  GlDraw(const GlDraw&) = delete;
  GlDraw& operator=(const GlDraw&) = delete;

 private:
  OglStateStack::Scope scope_;
  bool textured_;
};

}  // namespace

// The cast of a null instance is null too, so a canvas built without a graphics wrapper takes the
// segment path.
KitSliceCanvas::KitSliceCanvas() : gl_(dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance()) != nullptr) {}

void KitSliceCanvas::SetColour(int red, int green, int blue, int alpha) {
  // Packed as ARGB for the GL path: red 255, green 128, blue 0, alpha 255 become 0xffff8000. Each
  // part must lie in 0 to 255, or it spills into its neighbour's bits.
  colour_ = (static_cast<unsigned>(alpha) << 24) | (static_cast<unsigned>(red) << 16) |
            (static_cast<unsigned>(green) << 8) | static_cast<unsigned>(blue);
  if (CGfxWrap* gfx = CGfxWrap::GetInstance())
    gfx->SetForegroundColor(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue),
                            static_cast<uint8_t>(alpha));
}

void KitSliceCanvas::Line(float x1, float y1, float x2, float y2) {
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->Line(x1, y1, x2, y2);
}

void KitSliceCanvas::LineStrip(const std::vector<float>& vertices) {
  // Four floats are two points, the least that make a segment.
  if (vertices.size() < 4) return;
  if (gl_) {
    const GlDraw draw(colour_);
    Ogl::DrawVertices2D(GL_LINE_STRIP, vertices.data(), static_cast<int>(vertices.size() / 2));
    return;
  }
  // Each point is joined to the one before it: six floats give two segments, for i = 2 and i = 4.
  for (std::size_t i = 2; i + 1 < vertices.size(); i += 2)
    Line(vertices[i - 2], vertices[i - 1], vertices[i], vertices[i + 1]);
}

void KitSliceCanvas::Lines(const std::vector<float>& vertices) {
  if (gl_) {
    const GlDraw draw(colour_);
    Ogl::DrawVertices2D(GL_LINES, vertices.data(), static_cast<int>(vertices.size() / 2));
    return;
  }
  // Four floats make one line and an incomplete rest is ignored: ten floats draw two lines.
  for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) Line(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]);
}

void KitSliceCanvas::Triangles(const std::vector<float>& vertices) {
  if (gl_) {
    const GlDraw draw(colour_);
    Ogl::DrawTriangles(vertices.data(), static_cast<int>(vertices.size() / 2));
    return;
  }
  // This path draws the three edges of each triangle and leaves the inside unfilled. Six floats
  // make one triangle.
  for (std::size_t i = 0; i + 5 < vertices.size(); i += 6) {
    Line(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]);
    Line(vertices[i + 2], vertices[i + 3], vertices[i + 4], vertices[i + 5]);
    Line(vertices[i + 4], vertices[i + 5], vertices[i], vertices[i + 1]);
  }
}

void KitSliceCanvas::Fill(float x1, float y1, float x2, float y2) {
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->FilledRect(x1, y1, x2, y2);
}

void KitSliceCanvas::SetFont(SliceFont font) {
  // Both names are resolved once, on the first call, and shared by all canvases.
  static const FontResource_t label = Font(L"FNT_20");
  static const FontResource_t marker = Font(L"FNT_12");
  CFntWrap* fonts = CFntWrap::GetInstance();
  const FontResource_t wanted = font == SliceFont::kLabel ? label : marker;
  fontUsable_ = fonts != nullptr && fonts->IsFontLoaded(wanted);
  if (fontUsable_) fonts->SetFont(wanted);
}

std::pair<float, float> KitSliceCanvas::Measure(const std::wstring& text) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  // Without a usable font the text measures zero by zero, matching Text, which then draws nothing.
  if (!fontUsable_ || fonts == nullptr) return {0.0f, 0.0f};
  eC_Value width = 0;
  eC_Value height = 0;
  fonts->GetTextExtent(eC_String(text), width, height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void KitSliceCanvas::Text(float x, float y, const std::wstring& text) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (fontUsable_ && fonts != nullptr) fonts->Text(x, y, eC_String(text));
}

}  // namespace SpectrumScreens
