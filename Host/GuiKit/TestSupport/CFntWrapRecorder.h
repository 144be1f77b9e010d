#pragma once
// A font wrapper without glyphs for tests: every character is half the font size wide and a
// line is the font size high; drawn texts are recorded into a graphics recorder when one is
// given.

#include "GuiKit/Drawing/CFntWrap.h"

class CGfxWrapRecorder;

class CFntWrapRecorder : public CFntWrap {
 public:
  explicit CFntWrapRecorder(CGfxWrapRecorder* log = nullptr) : log_(log) {}

  void GetTextExtent(const eC_String& text, eC_Value& width, eC_Value& height) override;
  void Text(eC_Value x, eC_Value y, const eC_String& text) override;

 private:
  CGfxWrapRecorder* log_;
};
