#pragma once
// The FreeType font wrapper: glyphs rasterised by FreeType, packed into a few alpha atlas
// textures a face and drawn through the OpenGL ES graphics wrapper in its foreground colour. A
// font's registered size is the pixel height of a line (ascender to descender); the text's
// top-left corner is the top of that line. A character the font's face lacks is taken from the
// fallback faces, on the font's baseline and at its size. Font files are found through CGUIResourceFileHandler,
// which also maps the device's font files to the installed free faces.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GuiKit/Drawing/CFntWrap.h"

class CFntWrapFreeTypeGL : public CFntWrap {
 public:
  // Glyph rectangles as triangles (six vertices a glyph), one list per atlas texture, so any
  // number of texts of one colour draws with one call a texture.
  struct TextQuads {
    struct Page {
      unsigned texture = 0;
      std::vector<float> xy, st;
    };
    std::vector<Page> pages;
    // While a draw observer watches (CFntWrap::SetDrawObserver), each text appended and the
    // vertices it added to each page, so that DrawQuads reports it where its glyphs were drawn,
    // after any move or turn the caller gave them.
    struct Run {
      std::u32string text;
      FontResource_t font{};
      struct Span {
        std::size_t page, begin, end;  // floats of the page's xy
      };
      std::vector<Span> spans;
    };
    std::vector<Run> runs;

    bool IsEmpty() const { return pages.empty(); }
    void Clear() {
      pages.clear();
      runs.clear();
    }
  };

  // Throws CGUIException when FreeType cannot be set up. The value is kept for callers.
  explicit CFntWrapFreeTypeGL(unsigned reserved = 0);
  ~CFntWrapFreeTypeGL() override;

  bool LoadFont(FontResource_t font, const eC_String& path, unsigned size, int style) override;
  void UnloadFont(FontResource_t font) override;
  void GetTextExtent(const eC_String& text, eC_Value& width, eC_Value& height) override;
  void Text(eC_Value x, eC_Value y, const eC_String& text) override;

  // Adds the glyphs of a text in the current font, top-left corner at (x, y), to `out`; nothing
  // is drawn. Text draws exactly these quads.
  void AppendText(eC_Value x, eC_Value y, std::u32string_view text, TextQuads& out);
  // As AppendText, but a text met before in this font is one rectangle from a cache of whole
  // texts' pictures, made of the same glyphs at the same places (so it draws the same pixels): a
  // map frame of some hundred labels then draws some hundred rectangles instead of some thousand
  // glyphs. A text whose glyphs touch the same pixel, one wider or taller than an atlas page and
  // one whose left edge lies left of x = 0 go glyph by glyph; so do new texts once the cache's
  // pages are full, until ReleaseFullLabelCache.
  void AppendLabel(eC_Value x, eC_Value y, std::u32string_view text, TextQuads& out);
  // Empties the label cache of every font whose pages ran full, so that the texts in use get
  // their pictures again. Only while no gathered quads refer to them any more.
  void ReleaseFullLabelCache();
  // Draws quads in the graphics wrapper's foreground colour (and reports their texts to a
  // draw observer).
  static void DrawQuads(const TextQuads& quads);

  // Distance from the top of a line to the baseline, in pixels; 0 without the font.
  eC_Value GetAscent(FontResource_t font) const;

  // Whether the font draws the character from its own face or one of the fallback faces
  // (FontSubstitutes::FallbackFaces); false for a font that is not loaded. A character none of
  // them has is drawn as the face's missing-glyph box.
  bool HasCharacter(FontResource_t font, char32_t character);

 private:
  struct Face;
  struct Glyph;
  struct AtlasPage;
  struct Label;

  Face* CurrentFace() const;
  static void DrawPages(const TextQuads& quads);
  // Notes the text appended to `out` since `sizes` (each page's xy size before) for DrawQuads.
  void AddRun(std::u32string_view text, const std::vector<std::size_t>& sizes, TextQuads& out) const;
  const Glyph* GetGlyph(Face& face, char32_t character);
  // The cached picture of the text, made on first need; null while the cache is full.
  const Label* LabelOf(Face& face, std::u32string_view text);
  // The face that has the character: the font's own, else the first fallback that has it
  // (opened at the font's size on first need); the font's own face when none has it.
  void* FaceFor(Face& face, char32_t character);  // FT_Face

  void* library_ = nullptr;  // FT_Library
  std::map<FontResource_t, std::unique_ptr<Face>> faces_;
};
