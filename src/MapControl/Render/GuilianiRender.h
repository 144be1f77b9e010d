#pragma once
// The renderer's drawing back end on the kit's OpenGL ES 1.1 context: one pixel per unit, origin
// top left, y downwards; texts through the kit's font wrapper so map texts look like all others.
// Texts are gathered from the font's glyph atlas and drawn together: at the next change of text
// colour, the next OpenGL stretch, or FlushTexts, which the host calls after each frame.
// Between BeginMapFrame and EndMapFrame the calls are written down instead and drawn at the end,
// or, when they are the same as the last map frame's, that frame's kept pixels are drawn in
// their place.

#include "Cartavel/IRender.h"
#include "Utils/Library/DllObject.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "MapControl/Render/FrameScript.h"
#include "MapControl/Render/MapFramePicture.h"

#include <cstdint>
#include <vector>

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
  void SetImage(Cartavel::IImageHandle* image) override;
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

  // Brackets one frame of the renderer over the screen area it covers (its viewport). Inside,
  // drawing calls are checked and written down; EndMapFrame draws them and keeps the area's
  // pixels, or draws the kept pixels when the calls and the area equal the last map frame's.
  // The texts are flushed either way. Code 3 "OpenGL Error" on a GL failure, which also drops
  // the kept pixels.
  void BeginMapFrame(const PixelArea& area);
  Dll::Result EndMapFrame();
  // Which frames are worth keeping where the pixels go back as a quad: that costs llvmpipe about
  // two plain fills of the area, so a light frame (a fill and some markers) is drawn directly
  // instead; one is kept when its images and texts texture at least `texturedShare` of the area or
  // it has at least `vertices` vertices. Where they go back by a copy, every frame is kept.
  struct KeepPolicy {
    double texturedShare = 0.25;
    std::size_t vertices = 4096;
  };
  void SetKeepPolicy(const KeepPolicy& policy) { keepPolicy_ = policy; }
  // Map frames drawn from the kept pixels since this back end was made.
  unsigned ReusedFrames() const { return reusedFrames_; }
  // Of those, the ones put back by a copy into the kit's frame texture (the others by a quad).
  unsigned CopiedFrames() const { return copiedFrames_; }
  // Whether a map frame drawn in full leaves out the images that would leave no pixel on the
  // screen (outside it, or painted over by opaque tiles drawn later); on unless a test compares.
  void SetLeavesOutCoveredImages(bool leaveOut) { leaveOutCovered_ = leaveOut; }
  // Whether a map frame drawn in full puts an opaque fill of the whole viewport down as a clear;
  // on unless a test compares.
  void SetClearsFills(bool clear) { clearFills_ = clear; }
  // Whether a map frame drawn in full draws opaque flat colours unblended with every channel
  // written over the screen; on unless a test compares.
  void SetDrawsOpaqueFlatsUnblended(bool unblended) { opaqueFlats_ = unblended; }
  // Flat draws put down so since this back end was made.
  unsigned UnblendedFlats() const { return unblendedFlats_; }
  // Fills put down so since this back end was made.
  unsigned ClearedFills() const { return clearedFills_; }
  // Images left out so since this back end was made.
  unsigned LeftOutImages() const { return leftOutImages_; }
  // The next map frame is drawn in full (the host knows its pixels were overwritten).
  void ForgetMapFrame() { picture_.Forget(); }

 protected:
  ~GuilianiRender() override = default;

 private:
  struct Player;
  struct ImageSurvey;
  // One flag a DrawImage of the script, in order: true for those that change no pixel.
  std::vector<bool> CoveredImagesOf(const FrameScript& script) const;
  bool DoBeginFrame();
  bool DoEndFrame();
  Dll::Result DoDrawImage(float x1, float y1, float x2, float y2);
  bool DoDrawPrimitives(int type, const OpenGL::Vertex2* vertices, int count);
  bool DoSetTextColor(std::uint32_t argb);
  bool DoDrawText(float x, float y, const wchar_t* text);
  bool DrawScript(const FrameScript& script);

  OglStateStack& stack_;
  Cartavel::IImageHandle* image_ = nullptr;
  bool recording_ = false;
  PixelArea area_;
  FrameScript script_;
  FrameScript lastScript_;
  MapFramePicture picture_;
  unsigned reusedFrames_ = 0;
  unsigned copiedFrames_ = 0;
  KeepPolicy keepPolicy_;
  bool leaveOutCovered_ = true;
  bool clearFills_ = true;
  bool opaqueFlats_ = true;
  unsigned unblendedFlats_ = 0;
  unsigned clearedFills_ = 0;
  // The last map frame drawn in full differed from the one before it.
  bool lastDiffered_ = false;
  unsigned leftOutImages_ = 0;
  std::uint32_t textColour_ = 0xFF000000;
  CFntWrapFreeTypeGL::TextQuads pendingTexts_;
};

}  // namespace MapControl
