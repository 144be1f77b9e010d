#pragma once
// The FreeType font wrapper: glyphs rasterised by FreeType, cached as alpha textures and
// drawn through the OpenGL ES graphics wrapper in its foreground colour. A font's registered
// size is the pixel height of a line (ascender to descender); the text's top-left corner is
// the top of that line. Font files are found through CGUIResourceFileHandler, which also
// maps the device's font files to the installed free faces.

#include <map>
#include <memory>

#include "GuiKit/Drawing/CFntWrap.h"

class CFntWrapFreeTypeGL : public CFntWrap {
 public:
  // Throws CGUIException when FreeType cannot be set up. The value is kept for callers.
  explicit CFntWrapFreeTypeGL(unsigned reserved = 0);
  ~CFntWrapFreeTypeGL() override;

  bool LoadFont(FontResource_t font, const eC_String& path, unsigned size, int style) override;
  void UnloadFont(FontResource_t font) override;
  void GetTextExtent(const eC_String& text, eC_Value& width, eC_Value& height) override;
  void Text(eC_Value x, eC_Value y, const eC_String& text) override;

  // Distance from the top of a line to the baseline, in pixels; 0 without the font.
  eC_Value GetAscent(FontResource_t font) const;

 private:
  struct Face;
  struct Glyph;

  Face* CurrentFace() const;
  const Glyph* GetGlyph(Face& face, char32_t character);

  void* library_ = nullptr;  // FT_Library
  std::map<FontResource_t, std::unique_ptr<Face>> faces_;
};
