#pragma once
// The renderer's drawing back end on the kit's OpenGL ES 1.1 context: one pixel per unit, origin
// top left, y downwards; texts through the kit's font wrapper so map texts look like all others.
// Texts are gathered from the font's glyph atlas and drawn together: at the next change of text
// colour, the next OpenGL stretch, or FlushTexts, which the host calls after each frame.

#include "Cartavel/IRender.h"
#include "Utils/Library/DllObject.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"

#include <cstdint>

class OglStateStack;

namespace MapControl {

class GuilianiRender : public Dll::Object, public Cartavel::IRender {
 public:
  // The stack lends the 2D bracket of every frame; it outlives this back end.
  explicit GuilianiRender(OglStateStack& stack) : stack_(stack) {}

  bool BeginFrame() override;
  bool EndFrame() override;
  bool SetColor(std::uint32_t argb) override;
  bool SetPointSize(float size) override;
  bool MultMatrix(const float* columnMajor16) override;
  bool SetLineWidth(float width) override;
  void SetImage(Cartavel::IImageHandle* image) override { image_ = image; }
  Dll::Result PushMatrix() override;
  Dll::Result PopMatrix() override;
  // Code 1 "Can't draw NULL texture" without an image, "Unknown image object class" for one that
  // has no texture to offer; code 3 "OpenGL Error" on a GL failure.
  Dll::Result DrawImage(float x1, float y1, float x2, float y2) override;
  bool DrawPrimitives(int type, const OpenGL::Vertex2* vertices, int count) override;
  bool SetTextColor(std::uint32_t argb) override;
  bool SetFont(int font) override;
  // At the nearest whole pixel.
  bool DrawText(float x, float y, const wchar_t* text) override;
  bool MeasureText(const wchar_t* text, int font, float* width, float* height) override;

  // Draws the texts gathered since the last flush; false on a GL failure.
  bool FlushTexts();

 protected:
  ~GuilianiRender() override = default;

 private:
  OglStateStack& stack_;
  Cartavel::IImageHandle* image_ = nullptr;
  std::uint32_t textColour_ = 0xFF000000;
  CFntWrapFreeTypeGL::TextQuads pendingTexts_;
};

}  // namespace MapControl
