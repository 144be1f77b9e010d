/*
 * Turns text into textured quads in two stages. LoadFont opens a face and fixes its metrics;
 * GetGlyph then rasterises characters on first use, packs them into alpha atlas pages and
 * remembers their metrics and texture coordinates. GetTextExtent sums advances from that cache,
 * while AppendText places the same glyphs into vertex lists grouped by page, which DrawQuads hands
 * to the graphics wrapper. The atlas belongs to one GL context, so a changed context serial
 * empties it and glyphs are rasterised again.
 */
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GuiKit/Gles/GlFramebuffers.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"

struct CFntWrapFreeTypeGL::Glyph {
  unsigned texture = 0;   // the atlas page holding it; 0 for a glyph without pixels
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline
  unsigned width = 0, height = 0;
  // Edges of the bitmap as fractions of the page side, not texels.
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
  float advance = 0;
};

// One alpha texture filled shelf by shelf; a blank texel row and column between glyphs keeps
// linear filtering from borrowing a neighbour's texels.
struct CFntWrapFreeTypeGL::AtlasPage {
  static constexpr unsigned kSide = 512;
  unsigned texture = 0;
  unsigned side = kSide;
  unsigned x = 0, y = 0, shelfHeight = 0;

  // Where a width x height bitmap goes, or false when the page is full.
  bool Place(unsigned width, unsigned height, unsigned& atX, unsigned& atY) {
    // Starts a new shelf below the tallest glyph of the current one. On a 512 page with x = 500, y
    // = 0 and shelfHeight = 18, a glyph 20 wide goes to x = 0, y = 19, and the next one starts at
    // x = 21.
    if (x + width > side) {
      x = 0;
      y += shelfHeight + 1;
      shelfHeight = 0;
    }
    if (width > side || y + height > side) return false;
    atX = x;
    atY = y;
    x += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    return true;
  }
};

struct CFntWrapFreeTypeGL::Face {
  FT_Face face = nullptr;
  // Opened on the first character the own face lacks; a face that failed to open stays null.
  std::vector<FT_Face> fallbacks;
  bool fallbacksOpened = false;
  unsigned size = 0;
  float ascent = 0;
  float lineHeight = 0;
  unsigned serial = 0;  // the GL context the atlas textures belong to
  std::map<char32_t, Glyph> glyphs;
  // Only the last page takes new glyphs; earlier ones stay because cached glyphs still refer to
  // their textures.
  std::vector<AtlasPage> pages;

  void DropTextures() {
    // Texture names mean something only in the context that made them. After a context change the
    // same number may belong to another texture, so the names are then forgotten without being
    // deleted.
    if (serial == CGfxWrapGL::GetContextSerial()) {
      for (AtlasPage& page : pages) {
        if (page.texture) glDeleteTextures(1, &page.texture);
      }
    }
    pages.clear();
    // The glyphs hold page texture names, so they must go with the pages. This also ends the life
    // of every Glyph pointer GetGlyph returned.
    glyphs.clear();
  }
  ~Face() {
    DropTextures();
    for (FT_Face fallback : fallbacks)
      if (fallback) FT_Done_Face(fallback);
    if (face) FT_Done_Face(face);
  }
};

namespace {

// UTF-16 units to code points; a lone surrogate stands for itself.
std::u32string ToCodePoints(const std::u16string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(c);
  }
  return out;
}

// The cell height (ascender to descender) is the registered size.
void SetCellHeight(FT_Face face, unsigned size) {
  // FreeType takes the height in 1/64 pixel, so 16 pixels become 1024. If the request is refused,
  // the size is set as the nominal pixel size instead.
  FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, static_cast<FT_Long>(size) << 6, 0, 0};
  if (FT_Request_Size(face, &request) != 0) FT_Set_Pixel_Sizes(face, 0, size);
}

}  // namespace

CFntWrapFreeTypeGL::CFntWrapFreeTypeGL(unsigned) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    throw CGUIException("CFntWrapFreeTypeGL: FreeType could not be initialised.\n");
  library_ = library;
}

CFntWrapFreeTypeGL::~CFntWrapFreeTypeGL() {
  // The faces must be closed first: FT_Done_FreeType also destroys the library's remaining faces,
  // and ~Face would then release them a second time.
  faces_.clear();
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool CFntWrapFreeTypeGL::LoadFont(FontResource_t font, const eC_String& path, unsigned size, int style) {
  // Comes before every check, so a failed load or a zero size leaves the font unloaded rather than
  // keeping its former face.
  UnloadFont(font);
  if (size == 0) return false;
  const FontSubstitutes::Face file = CGUIResourceFileHandler::ResolveFont(path.ToUtf8());
  auto face = std::make_unique<Face>();
  if (FT_New_Face(static_cast<FT_Library>(library_), file.file.c_str(), file.index, &face->face) != 0) {
    // Keeps ~Face from closing a face that was never opened.
    face->face = nullptr;
    CGUITrace::Instance().Error(
        eC_String("CFntWrapFreeTypeGL::LoadFont: Could not open font file '") + path + "'\n", __FILE__,
        __LINE__);
    return false;
  }
  SetCellHeight(face->face, size);
  face->size = size;
  const FT_Size_Metrics& metrics = face->face->size->metrics;
  // Metrics are in 1/64 pixel: an ascender of 950 is 14.84 and becomes 15, which puts the baseline
  // on a whole pixel.
  face->ascent = std::round(static_cast<float>(metrics.ascender) / 64.0f);
  face->lineHeight = static_cast<float>(size);
  face->serial = CGfxWrapGL::GetContextSerial();
  faces_[font] = std::move(face);
  return CFntWrap::LoadFont(font, path, size, style);
}

void CFntWrapFreeTypeGL::UnloadFont(FontResource_t font) {
  faces_.erase(font);
  CFntWrap::UnloadFont(font);
}

eC_Value CFntWrapFreeTypeGL::GetAscent(FontResource_t font) const {
  auto it = faces_.find(font);
  return it == faces_.end() ? 0 : it->second->ascent;
}

bool CFntWrapFreeTypeGL::HasCharacter(FontResource_t font, char32_t character) {
  auto it = faces_.find(font);
  if (it == faces_.end()) return false;
  Face& face = *it->second;
  if (character < 0x20) return true;
  // When no face has the character, FaceFor returns the font's own face, whose index for it is 0,
  // so the answer is false.
  return FT_Get_Char_Index(static_cast<FT_Face>(FaceFor(face, character)), character) != 0;
}

void* CFntWrapFreeTypeGL::FaceFor(Face& face, char32_t character) {
  // Line breaks and other controls are never drawn: no face needs them.
  if (character < 0x20 || FT_Get_Char_Index(face.face, character) != 0) return face.face;
  if (!face.fallbacksOpened) {
    // Set before the loop so that files which fail to open are reported once per loaded font, not
    // again for each missing character.
    face.fallbacksOpened = true;
    const bool bold = (face.face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    for (const FontSubstitutes::Face& file : FontSubstitutes::FallbackFaces(bold)) {
      FT_Face opened = nullptr;
      if (FT_New_Face(static_cast<FT_Library>(library_), file.file.c_str(), file.index, &opened) != 0) {
        CGUITrace::Instance().Error(
            eC_String("CFntWrapFreeTypeGL: no fallback font '") + eC_String(file.file) + "'\n", __FILE__, __LINE__);
        continue;
      }
      // Fallbacks get the same cell height as the font, so that borrowed characters match its
      // line.
      SetCellHeight(opened, face.size);
      face.fallbacks.push_back(opened);
    }
  }
  for (FT_Face fallback : face.fallbacks)
    if (FT_Get_Char_Index(fallback, character) != 0) return fallback;
  return face.face;
}

CFntWrapFreeTypeGL::Face* CFntWrapFreeTypeGL::CurrentFace() const {
  auto it = faces_.find(GetCurrentFont());
  return it == faces_.end() ? nullptr : it->second.get();
}

namespace {

unsigned NewAlphaTexture(unsigned side) {
  const unsigned texture = NewClampedLinearTexture();
  // Uploading zeros matters because a texture created without data has undefined contents, and the
  // gaps between glyphs are never written later.
  const std::vector<uint8_t> blank(std::size_t{side} * side, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, static_cast<GLsizei>(side), static_cast<GLsizei>(side), 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, blank.data());
  return texture;
}

}  // namespace

const CFntWrapFreeTypeGL::Glyph* CFntWrapFreeTypeGL::GetGlyph(Face& face, char32_t character) {
  // Must precede the lookup, or a cached glyph could name a texture of the former context.
  if (face.serial != CGfxWrapGL::GetContextSerial()) {
    face.DropTextures();
    face.serial = CGfxWrapGL::GetContextSerial();
  }
  auto found = face.glyphs.find(character);
  if (found != face.glyphs.end()) return &found->second;
  FT_Face source = static_cast<FT_Face>(FaceFor(face, character));
  // The entry is made before loading, so a character that fails to load stays cached with no
  // advance and no pixels and is not tried again. Map references survive later insertions, so the
  // returned pointer holds until the atlas is dropped.
  Glyph& glyph = face.glyphs[character];
  if (FT_Load_Char(source, character, FT_LOAD_RENDER) != 0) return &glyph;
  FT_GlyphSlot slot = source->glyph;
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = slot->bitmap.width;
  glyph.height = slot->bitmap.rows;
  if (glyph.width == 0 || glyph.height == 0 || !dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance()))
    return &glyph;
  unsigned x = 0, y = 0;
  if (face.pages.empty() || !face.pages.back().Place(glyph.width, glyph.height, x, y)) {
    AtlasPage page;
    // A glyph larger than a page gets a page of its own size.
    page.side = std::max({AtlasPage::kSide, NextPowerOfTwo(glyph.width), NextPowerOfTwo(glyph.height)});
    page.texture = NewAlphaTexture(page.side);
    face.pages.push_back(page);
    // Cannot fail: the page is empty and its side is at least the glyph's width and height.
    face.pages.back().Place(glyph.width, glyph.height, x, y);
  }
  const AtlasPage& page = face.pages.back();
  // FreeType's rows may be padded, with pitch differing from width, so they are copied into a
  // tightly packed buffer for the upload.
  std::vector<uint8_t> alpha(std::size_t{glyph.width} * glyph.height);
  for (unsigned row = 0; row < glyph.height; ++row) {
    const uint8_t* source = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
    std::copy_n(source, glyph.width, alpha.begin() + static_cast<std::ptrdiff_t>(row * glyph.width));
  }
  glBindTexture(GL_TEXTURE_2D, page.texture);
  // With the default alignment of 4, GL would expect a 7 byte row to occupy 8 bytes and skew the
  // glyph.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(glyph.width),
                  static_cast<GLsizei>(glyph.height), GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
  const float side = static_cast<float>(page.side);
  glyph.texture = page.texture;
  glyph.s0 = static_cast<float>(x) / side;
  glyph.t0 = static_cast<float>(y) / side;
  glyph.s1 = static_cast<float>(x + glyph.width) / side;
  glyph.t1 = static_cast<float>(y + glyph.height) / side;
  return &glyph;
}

void CFntWrapFreeTypeGL::GetTextExtent(const eC_String& text, eC_Value& width, eC_Value& height) {
  width = height = 0;
  Face* face = CurrentFace();
  if (!face) return;
  float pen = 0;
  for (char32_t c : ToCodePoints(text.ToUtf16())) pen += GetGlyph(*face, c)->advance;
  // Rounded up so that a fractional advance still fits: 40.3 gives 41. Empty text has width 0 but
  // keeps the line height.
  width = std::ceil(pen);
  height = face->lineHeight;
}

void CFntWrapFreeTypeGL::Text(eC_Value x, eC_Value y, const eC_String& text) {
  TextQuads quads;
  AppendText(x, y, ToCodePoints(text.ToUtf16()), quads);
  DrawQuads(quads);
}

void CFntWrapFreeTypeGL::AppendText(eC_Value x, eC_Value y, std::u32string_view text, TextQuads& out) {
  Face* face = CurrentFace();
  if (!face || !dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance())) return;
  // Whole pixels keep the glyph texels on pixel centres.
  float pen = std::round(x);
  const float baseline = std::round(y) + face->ascent;
  TextQuads::Page* page = nullptr;
  for (char32_t c : text) {
    const Glyph* glyph = GetGlyph(*face, c);
    if (glyph->texture) {
      // Consecutive glyphs mostly share a page, so the search runs only when the texture changes.
      // The pointer is taken anew after emplace_back, which may move the pages.
      if (page == nullptr || page->texture != glyph->texture) {
        auto same = std::find_if(out.pages.begin(), out.pages.end(),
                                 [&](const TextQuads::Page& p) { return p.texture == glyph->texture; });
        if (same == out.pages.end()) {
          out.pages.emplace_back();
          out.pages.back().texture = glyph->texture;
          same = std::prev(out.pages.end());
        }
        page = &*same;
      }
      // Only the drawn position is rounded; the pen keeps its fraction so errors do not add up.
      // With advances of 7.4 from 0, glyphs start at 0, 7 and 15.
      const float left = std::round(pen) + static_cast<float>(glyph->left);
      const float top = baseline - static_cast<float>(glyph->top);
      const float right = left + static_cast<float>(glyph->width), bottom = top + static_cast<float>(glyph->height);
      // Two triangles, six vertices: the order here must match the texture coordinates below,
      // corner for corner.
      page->xy.insert(page->xy.end(), {left, top, right, top, left, bottom, right, top, right, bottom, left, bottom});
      page->st.insert(page->st.end(), {glyph->s0, glyph->t0, glyph->s1, glyph->t0, glyph->s0, glyph->t1, glyph->s1,
                                       glyph->t0, glyph->s1, glyph->t1, glyph->s0, glyph->t1});
    }
    // Glyphs without pixels, such as a space, still move the pen.
    pen += glyph->advance;
  }
}

// The quads carry texture names only, so they must be drawn while the font is loaded and its
// context is current.
void CFntWrapFreeTypeGL::DrawQuads(const TextQuads& quads) {
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl) return;
  for (const TextQuads::Page& page : quads.pages)
    gl->DrawTextureVertices(page.texture, GL_TRIANGLES, page.xy.data(), page.st.data(),
                            static_cast<int>(page.xy.size() / 2));
}
