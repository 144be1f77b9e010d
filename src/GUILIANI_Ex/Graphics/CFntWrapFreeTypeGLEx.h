#pragma once
// The program's font wrapper: the kit's FreeType wrapper with a fixed-font mode in which every
// text is drawn in font 32 (FNT_16), whatever font the control asks for. GUI thread only.

#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"

class CFntWrapFreeTypeGLEx : public CFntWrapFreeTypeGL {
 public:
  static constexpr FontResource_t kFixedFont = static_cast<FontResource_t>(32);

  // Makes the wrapper the kit's current font wrapper (the kit owns it).
  static bool CreateInstance(const unsigned& value);
  // The kit's current font wrapper as this class (null when it is another one).
  static CFntWrapFreeTypeGLEx* Instance();

  void SetFixedFont(bool on) { fixedFont_ = on; }
  bool IsFixedFont() const { return fixedFont_; }
  // Font 0 passes through; in fixed-font mode every other id becomes kFixedFont.
  void SetFont(const FontResource_t& font) override;

 private:
  explicit CFntWrapFreeTypeGLEx(unsigned value) : CFntWrapFreeTypeGL(value) {}
  bool fixedFont_ = false;
};
