/*
 * Renders glyphs through one FreeType library handle and one face, both opened by the constructor
 * and released by the destructor. The methods that load glyphs set the pixel size and then
 * overwrite the face's single glyph slot, so although they are const, calls on one object share
 * state and must not overlap. RenderLine builds on RenderCharacter and reads placement from the
 * slot that call leaves behind.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <vector>

#include "TsvTable.h"

namespace AssetGen {

struct FontFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string file;

  // A width of 0 tells FreeType to use the same value as the height.
  void SetSize(unsigned pixels) const { FT_Set_Pixel_Sizes(face, 0, pixels); }
};

FontFace::FontFace(const std::string& file, long faceIndex) : impl_(std::make_unique<Impl>()) {
  impl_->file = file;
  if (FT_Init_FreeType(&impl_->library) != 0) throw TableError("FreeType could not be initialised");
  if (FT_New_Face(impl_->library, file.c_str(), faceIndex, &impl_->face) != 0) {
    // The destructor does not run when the constructor throws, so the library has to be released
    // here.
    FT_Done_FreeType(impl_->library);
    throw TableError(file + ": cannot be opened as a font");
  }
}

FontFace::~FontFace() {
  // The face goes first: closing the library also frees the faces opened from it.
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
}

// Index 0 is FreeType's answer for a character the font lacks.
bool FontFace::HasCharacter(char32_t code) const { return FT_Get_Char_Index(impl_->face, code) != 0; }

Coverage FontFace::RenderCharacter(char32_t code, unsigned pixels) const {
  Coverage mask;
  impl_->SetSize(pixels);
  if (FT_Load_Char(impl_->face, code, FT_LOAD_RENDER) != 0) return mask;
  const FT_Bitmap& bitmap = impl_->face->glyph->bitmap;
  mask.width = static_cast<int>(bitmap.width);
  mask.height = static_cast<int>(bitmap.rows);
  mask.values.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int row = 0; row < mask.height; ++row) {
    // Rows in FreeType's buffer lie pitch bytes apart, which can be more than the width; copying
    // row by row packs them without padding.
    std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, mask.width,
                mask.values.begin() + static_cast<std::ptrdiff_t>(row) * mask.width);
  }
  return mask;
}

int FontFace::LineWidth(const std::u32string& text, unsigned pixels) const {
  impl_->SetSize(pixels);
  long width = 0;
  for (char32_t c : text) {
    if (FT_Load_Char(impl_->face, c, FT_LOAD_DEFAULT) == 0) width += impl_->face->glyph->advance.x;
  }
  // Advances are in 64ths of a pixel and are divided only after summing, so fractions add up:
  // three of 672 make 2016, or 31 pixels, where rounding each down would give 30.
  return static_cast<int>(width / 64);
}

Coverage FontFace::RenderLine(const std::u32string& text, unsigned pixels) const {
  struct Placed {
    int x, y;
    Coverage glyph;
  };
  std::vector<Placed> placed;
  long pen = 0;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (char32_t c : text) {
    Coverage glyph = RenderCharacter(c, pixels);
    const FT_GlyphSlot slot = impl_->face->glyph;
    const int x = static_cast<int>(pen / 64) + slot->bitmap_left;
    // bitmap_top counts upwards from the baseline while y runs down, hence the sign.
    const int y = -slot->bitmap_top;
    pen += slot->advance.x;
    // A space has no ink and adds nothing to the box, but the pen has already moved past it.
    if (glyph.width == 0 || glyph.height == 0) continue;
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x + glyph.width);
    maxY = std::max(maxY, y + glyph.height);
    placed.push_back({x, y, std::move(glyph)});
  }
  Coverage line;
  if (placed.empty()) return line;
  line.width = maxX - minX;
  line.height = maxY - minY;
  line.values.assign(static_cast<std::size_t>(line.width) * line.height, 0);
  for (const Placed& p : placed) {
    for (int row = 0; row < p.glyph.height; ++row) {
      for (int col = 0; col < p.glyph.width; ++col) {
        uint8_t& out = line.values[static_cast<std::size_t>(p.y - minY + row) * line.width + (p.x - minX + col)];
        // Boxes of neighbouring glyphs can overlap; taking the larger value keeps one from wiping
        // out the other's ink.
        out = std::max(out, p.glyph.values[static_cast<std::size_t>(row) * p.glyph.width + col]);
      }
    }
  }
  return line;
}

}  // namespace AssetGen
