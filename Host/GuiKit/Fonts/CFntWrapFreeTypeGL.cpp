/*
 * Rasterises characters with FreeType, packs them into alpha textures and turns texts into
 * textured triangles for the OpenGL ES wrapper. GetGlyph fills a cache per font on first use;
 * AppendText lays the cached glyphs out as quads, while AppendLabel prefers one quad from a
 * picture that LabelOf composes of the same glyphs. Appending only gathers vertices, and DrawPages
 * draws them later, so the textures they name must live until then. All cached textures belong to
 * one GL context, and a changed context serial empties both caches before they are used again.
 * While drawing is observed, each append also notes its vertex ranges, from which DrawQuads works
 * out where a text ended up.
 */
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <GLES/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_map>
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
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
  // In pixels with its fraction kept: FreeType counts in 64ths, so 416 becomes 6.5.
  float advance = 0;
  std::vector<uint8_t> alpha;  // its pixels, width x height, for the pictures of whole texts
};

// One alpha texture filled shelf by shelf; a blank texel row and column between glyphs keeps
// linear filtering from borrowing a neighbour's texels.
struct CFntWrapFreeTypeGL::AtlasPage {
  static constexpr unsigned kSide = 512;
  unsigned texture = 0;
  unsigned side = kSide;
  // The next free spot on the open shelf, and the height of the tallest bitmap on that shelf so
  // far.
  unsigned x = 0, y = 0, shelfHeight = 0;

  // Where a width x height bitmap goes, or false when the page is full.
  bool Place(unsigned width, unsigned height, unsigned& atX, unsigned& atY) {
    // The shelf has no room left, so a new one opens below it. With a side of 512, a bitmap 500
    // wide and 20 high leaves x at 501; one 30 wide would end at 531, so it goes to x = 0, y = 21.
    // Space left on closed shelves is not used again.
    if (x + width > side) {
      x = 0;
      y += shelfHeight + 1;
      shelfHeight = 0;
    }
    // A refusal may already have closed the shelf, so a lower bitmap tried later starts on the new
    // one.
    if (width > side || y + height > side) return false;
    atX = x;
    atY = y;
    x += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    return true;
  }
};

// A whole text's picture in a label atlas page, placed from the text's rounded origin.
struct CFntWrapFreeTypeGL::Label {
  bool pictured = false;  // false: the text is drawn glyph by glyph
  unsigned texture = 0;   // 0 in a picture: no glyph of the text has pixels
  float left = 0, top = 0, right = 0, bottom = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
};

// Owns the FreeType faces and the textures of one loaded font. It has to be destroyed while the
// FreeType library is still open.
struct CFntWrapFreeTypeGL::Face {
  FT_Face face = nullptr;
  // Opened on the first character the own face lacks; a face that failed to open stays null.
  std::vector<FT_Face> fallbacks;
  bool fallbacksOpened = false;
  unsigned size = 0;
  float ascent = 0;
  float lineHeight = 0;
  unsigned serial = 0;  // the GL context the atlas textures belong to
  // Map nodes stay where they are when others are inserted, so a Glyph pointer holds until
  // DropTextures clears the map. LabelOf relies on this while it gathers a whole text.
  std::map<char32_t, Glyph> glyphs;
  std::vector<AtlasPage> pages;
  // At most this many label pages a face (256 KB each); beyond, new texts go glyph by glyph.
  static constexpr std::size_t kMostLabelPages = 4;
  // Holds refused texts as well, with pictured false, so that their layout is not tried again on
  // every call.
  std::unordered_map<std::u32string, Label> labels;
  std::vector<AtlasPage> labelPages;
  bool labelsFull = false;

  void DropLabels() {
    // Texture names mean something only in the context that made them. After a context change the
    // same numbers may name other textures, so they are forgotten without being deleted.
    if (serial == CGfxWrapGL::GetContextSerial()) {
      for (AtlasPage& page : labelPages) {
        if (page.texture) glDeleteTextures(1, &page.texture);
      }
    }
    labelPages.clear();
    labels.clear();
    labelsFull = false;
  }
  void DropTextures() {
    // Labels go first, while the serial still tells whether their textures can be deleted.
    DropLabels();
    if (serial == CGfxWrapGL::GetContextSerial()) {
      for (AtlasPage& page : pages) {
        if (page.texture) glDeleteTextures(1, &page.texture);
      }
    }
    pages.clear();
    // The glyphs go with the pages, since each entry holds the name of a page's texture.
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
      // Each half of the pair carries ten bits: D83D DE00 gives 10000 + F400 + 200 = 1F600, all in
      // hexadecimal.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(c);
  }
  return out;
}

// The cell height (ascender to descender) is the registered size.
void SetCellHeight(FT_Face face, unsigned size) {
  // The height is in 64ths of a pixel, so size 20 is sent as 1280; a width of 0 follows the
  // height.
  FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, static_cast<FT_Long>(size) << 6, 0, 0};
  // If the face refuses the cell request, the size is applied to the em square instead, and the
  // cell may then differ from it.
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
  // The faces must go first: closing the library also frees the faces opened from it, and their
  // destructors would then release them a second time.
  faces_.clear();
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool CFntWrapFreeTypeGL::LoadFont(FontResource_t font, const eC_String& path, unsigned size, int style) {
  // Runs before any check, so a failed load leaves the font unloaded instead of keeping its former
  // face. It also deletes the old textures, so quads gathered with them must be drawn before.
  UnloadFont(font);
  if (size == 0) return false;
  const FontSubstitutes::Face file = CGUIResourceFileHandler::ResolveFont(path.ToUtf8());
  auto face = std::make_unique<Face>();
  if (FT_New_Face(static_cast<FT_Library>(library_), file.file.c_str(), file.index, &face->face) != 0) {
    // Keeps the destructor from closing a face that was never opened.
    face->face = nullptr;
    CGUITrace::Instance().Error(
        eC_String("CFntWrapFreeTypeGL::LoadFont: Could not open font file '") + path + "'\n", __FILE__,
        __LINE__);
    return false;
  }
  SetCellHeight(face->face, size);
  face->size = size;
  const FT_Size_Metrics& metrics = face->face->size->metrics;
  // Rounded to put the baseline on a whole pixel: 1000 / 64 = 15.625 becomes 16. LabelOf casts
  // this value to int and relies on it being whole.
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
  // Controls count as present, in keeping with FaceFor, which never looks for them in the
  // fallbacks.
  if (character < 0x20) return true;
  // FaceFor returns the font's own face when no face has the character, and the index is then 0,
  // which gives false.
  return FT_Get_Char_Index(static_cast<FT_Face>(FaceFor(face, character)), character) != 0;
}

void* CFntWrapFreeTypeGL::FaceFor(Face& face, char32_t character) {
  // Line breaks and other controls are never drawn: no face needs them.
  if (character < 0x20 || FT_Get_Char_Index(face.face, character) != 0) return face.face;
  if (!face.fallbacksOpened) {
    // Set before the files are tried, so a missing fallback is reported once per font and not for
    // every unknown character.
    face.fallbacksOpened = true;
    const bool bold = (face.face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    for (const FontSubstitutes::Face& file : FontSubstitutes::FallbackFaces(bold)) {
      FT_Face opened = nullptr;
      if (FT_New_Face(static_cast<FT_Library>(library_), file.file.c_str(), file.index, &opened) != 0) {
        CGUITrace::Instance().Error(
            eC_String("CFntWrapFreeTypeGL: no fallback font '") + eC_String(file.file) + "'\n", __FILE__, __LINE__);
        continue;
      }
      SetCellHeight(opened, face.size);
      face.fallbacks.push_back(opened);
    }
  }
  // The order of the list decides when several fallbacks have the character.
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
  // Without initial data the texels would be undefined, and the blank gaps between glyphs have to
  // be transparent because linear filtering can reach them.
  const std::vector<uint8_t> blank(std::size_t{side} * side, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, static_cast<GLsizei>(side), static_cast<GLsizei>(side), 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, blank.data());
  return texture;
}

}  // namespace

// Never returns null: a character that cannot be loaded yields an entry without texture or
// advance. The first call for a character rasterises it, later ones only look it up.
const CFntWrapFreeTypeGL::Glyph* CFntWrapFreeTypeGL::GetGlyph(Face& face, char32_t character) {
  // Has to come before the lookup, since the cached entries name textures of the former context.
  if (face.serial != CGfxWrapGL::GetContextSerial()) {
    face.DropTextures();
    face.serial = CGfxWrapGL::GetContextSerial();
  }
  auto found = face.glyphs.find(character);
  if (found != face.glyphs.end()) return &found->second;
  FT_Face source = static_cast<FT_Face>(FaceFor(face, character));
  // The entry exists before loading, so a character that fails to load is not tried again on each
  // use.
  Glyph& glyph = face.glyphs[character];
  if (FT_Load_Char(source, character, FT_LOAD_RENDER) != 0) return &glyph;
  // The slot is reused by the next load on this face, so everything needed later is copied out of
  // it.
  FT_GlyphSlot slot = source->glyph;
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = slot->bitmap.width;
  glyph.height = slot->bitmap.rows;
  // A space ends here with its advance alone. Measuring needs no textures either, so without the
  // GL wrapper the entry holds just its metrics.
  if (glyph.width == 0 || glyph.height == 0 || !dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance()))
    return &glyph;
  unsigned x = 0, y = 0;
  // Only the newest page is tried; earlier ones count as full.
  if (face.pages.empty() || !face.pages.back().Place(glyph.width, glyph.height, x, y)) {
    AtlasPage page;
    // A glyph larger than a page gets a page of its own size.
    page.side = std::max({AtlasPage::kSide, NextPowerOfTwo(glyph.width), NextPowerOfTwo(glyph.height)});
    page.texture = NewAlphaTexture(page.side);
    face.pages.push_back(page);
    // Fits at (0, 0), because the new page is at least as wide and as high as the glyph.
    face.pages.back().Place(glyph.width, glyph.height, x, y);
  }
  const AtlasPage& page = face.pages.back();
  std::vector<uint8_t> alpha(std::size_t{glyph.width} * glyph.height);
  for (unsigned row = 0; row < glyph.height; ++row) {
    // The pitch is the byte distance from row to row and may differ from the width, so the rows
    // are copied one by one into a buffer without padding.
    const uint8_t* source = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
    std::copy_n(source, glyph.width, alpha.begin() + static_cast<std::ptrdiff_t>(row * glyph.width));
  }
  glBindTexture(GL_TEXTURE_2D, page.texture);
  // The rows have no padding. With GL's default alignment of 4, a glyph 5 pixels wide would be
  // read as if each row took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(glyph.width),
                  static_cast<GLsizei>(glyph.height), GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
  // Kept in memory so that LabelOf can compose pictures without reading the texture back.
  glyph.alpha = std::move(alpha);
  const float side = static_cast<float>(page.side);
  glyph.texture = page.texture;
  // Texture coordinates are fractions of the page side: x = 128 and width 16 on a 512 page run
  // from 0.25 to 0.28125.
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
  // The fractions are summed and rounded up once at the end: three advances of 6.5 give 19.5, so a
  // width of 20. A line break starts no new line, and the height is that of a single line.
  for (char32_t c : ToCodePoints(text.ToUtf16())) pen += GetGlyph(*face, c)->advance;
  width = std::ceil(pen);
  height = face->lineHeight;
}

void CFntWrapFreeTypeGL::Text(eC_Value x, eC_Value y, const eC_String& text) {
  TextQuads quads;
  const std::u32string points = ToCodePoints(text.ToUtf16());
  AppendText(x, y, points, quads);
  // DrawPages and not DrawQuads, which would report the run noted by AppendText in addition to the
  // report below.
  DrawPages(quads);
  if (!IsDrawObserved()) return;
  // The pen's line as AppendText places it: from whole pixels, the measured width, one line high.
  Face* face = CurrentFace();
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!face || !gl) return;
  eC_Value width = 0, height = 0;
  GetTextExtent(text, width, height);
  const float left = std::round(x), top = std::round(y);
  ReportDrawn({{left, top, left + width, top + height},
               text,
               GetCurrentFont(),
               gl->GetForegroundColor().Pack(),
               false});
}

namespace {

// One rectangle as two triangles in the list of its texture.
void AppendQuad(CFntWrapFreeTypeGL::TextQuads& out, unsigned texture, float left, float top, float right,
                float bottom, float s0, float t0, float s1, float t1) {
  // Searched from the newest list back, as new glyphs and labels come from the newest atlas page.
  auto page = std::find_if(out.pages.rbegin(), out.pages.rend(),
                           [&](const CFntWrapFreeTypeGL::TextQuads::Page& p) { return p.texture == texture; });
  CFntWrapFreeTypeGL::TextQuads::Page* list = nullptr;
  if (page == out.pages.rend()) {
    out.pages.emplace_back();
    out.pages.back().texture = texture;
    list = &out.pages.back();
  } else {
    list = &*page;
  }
  // Twelve floats, so six vertices, for each quad. Both lists name the corners in the same order,
  // which pairs every position with its texture coordinate.
  list->xy.insert(list->xy.end(), {left, top, right, top, left, bottom, right, top, right, bottom, left, bottom});
  list->st.insert(list->st.end(), {s0, t0, s1, t0, s0, t1, s1, t0, s1, t1, s0, t1});
}

}  // namespace

namespace {

// The state before an append, against which AddRun finds what was added. Empty when nobody
// observes, as AddRun then does nothing.
std::vector<std::size_t> PageSizes(const CFntWrapFreeTypeGL::TextQuads& quads) {
  std::vector<std::size_t> sizes;
  if (!CFntWrap::IsDrawObserved()) return sizes;
  for (const auto& page : quads.pages) sizes.push_back(page.xy.size());
  return sizes;
}

}  // namespace

void CFntWrapFreeTypeGL::AddRun(std::u32string_view text, const std::vector<std::size_t>& sizes,
                                TextQuads& out) const {
  if (!IsDrawObserved()) return;
  // The current font is stored now, since another one may be selected by the time the quads are
  // drawn.
  TextQuads::Run run{std::u32string(text), GetCurrentFont(), {}};
  for (std::size_t p = 0; p < out.pages.size(); ++p) {
    // A page added since the sizes were taken has no entry there, so all its floats belong to this
    // text. For a known page that grew from 24 to 48 floats, the span is 24 to 48, which is two
    // quads.
    const std::size_t begin = p < sizes.size() ? sizes[p] : 0;
    if (out.pages[p].xy.size() > begin) run.spans.push_back({p, begin, out.pages[p].xy.size()});
  }
  // A text without pixels, such as spaces alone, added no vertices and leaves no run.
  if (!run.spans.empty()) out.runs.push_back(std::move(run));
}

void CFntWrapFreeTypeGL::AppendText(eC_Value x, eC_Value y, std::u32string_view text, TextQuads& out) {
  Face* face = CurrentFace();
  if (!face || !dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance())) return;
  const std::vector<std::size_t> sizes = PageSizes(out);
  // Whole pixels keep the glyph texels on pixel centres.
  float pen = std::round(x);
  const float baseline = std::round(y) + face->ascent;
  for (char32_t c : text) {
    const Glyph* glyph = GetGlyph(*face, c);
    if (glyph->texture) {
      // Only the drawn position is rounded; the pen keeps its fraction, so errors do not add up.
      // With advances of 6.4 the glyphs start at 0, 6, 13 and 19.
      const float left = std::round(pen) + static_cast<float>(glyph->left);
      // The glyph's top is measured upwards from the baseline: a baseline at 16 and a top of 12
      // put the bitmap's first row at 4.
      const float top = baseline - static_cast<float>(glyph->top);
      AppendQuad(out, glyph->texture, left, top, left + static_cast<float>(glyph->width),
                 top + static_cast<float>(glyph->height), glyph->s0, glyph->t0, glyph->s1, glyph->t1);
    }
    pen += glyph->advance;
  }
  AddRun(text, sizes, out);
}

// There are three outcomes besides a usable picture: null when no page has room, pictured false
// when the text must be drawn glyph by glyph, and a picture with texture 0 when there is nothing
// to draw.
const CFntWrapFreeTypeGL::Label* CFntWrapFreeTypeGL::LabelOf(Face& face, std::u32string_view text) {
  // Done before any glyph is fetched, so that GetGlyph does not empty the glyph map while the
  // pointers gathered below are in use.
  if (face.serial != CGfxWrapGL::GetContextSerial()) {
    face.DropTextures();
    face.serial = CGfxWrapGL::GetContextSerial();
  }
  std::u32string key(text);
  auto found = face.labels.find(key);
  if (found != face.labels.end()) return &found->second;
  // The glyphs where AppendText puts them, from an origin on whole pixels: with the origin at
  // x >= 0, round(origin + pen) is origin + round(pen), so the picture lands on the same pixels.
  struct Placed {
    const Glyph* glyph;
    int x, y;
  };
  std::vector<Placed> placed;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  float pen = 0;
  for (char32_t c : text) {
    const Glyph* glyph = GetGlyph(face, c);
    if (glyph->texture && !glyph->alpha.empty()) {
      // Positions are relative to the text's origin and may be negative, for instance when the
      // first glyph reaches left of the pen.
      const Placed p{glyph, static_cast<int>(std::round(pen)) + glyph->left,
                     static_cast<int>(face.ascent) - glyph->top};
      placed.push_back(p);
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x + static_cast<int>(glyph->width));
      maxY = std::max(maxY, p.y + static_cast<int>(glyph->height));
    }
    pen += glyph->advance;
  }
  Label label;
  // A text of blanks is cached too, and AppendLabel then returns without adding anything.
  if (placed.empty()) {
    label.pictured = true;
    return &face.labels.emplace(std::move(key), label).first->second;
  }
  const unsigned width = static_cast<unsigned>(maxX - minX), height = static_cast<unsigned>(maxY - minY);
  // Stored with pictured still false, so the size is tested only the first time the text is met.
  if (width > AtlasPage::kSide || height > AtlasPage::kSide)
    return &face.labels.emplace(std::move(key), label).first->second;
  // Where two glyphs cover one pixel, blending them one after the other is not one picture's
  // blend in the last bit: such a text stays glyph by glyph.
  std::vector<uint8_t> picture(std::size_t{width} * height, 0);
  for (const Placed& p : placed) {
    for (unsigned row = 0; row < p.glyph->height; ++row) {
      const uint8_t* source = &p.glyph->alpha[std::size_t{row} * p.glyph->width];
      // Shifted by the smallest position so that the picture starts at 0: with minX = -1, a glyph
      // at x = 6 is written from column 7.
      uint8_t* target = &picture[std::size_t(p.y - minY + static_cast<int>(row)) * width + std::size_t(p.x - minX)];
      for (unsigned column = 0; column < p.glyph->width; ++column) {
        // Only inked pixels count as touching, so glyph boxes may overlap where one of them is
        // blank.
        if (source[column] == 0) continue;
        if (target[column] != 0) return &face.labels.emplace(std::move(key), label).first->second;
        target[column] = source[column];
      }
    }
  }
  unsigned x = 0, y = 0;
  if (face.labelPages.empty() || !face.labelPages.back().Place(width, height, x, y)) {
    if (face.labelPages.size() >= Face::kMostLabelPages) {
      // Nothing is stored for this text, so it gets another chance once ReleaseFullLabelCache has
      // emptied the pages. Pictures already made are still served.
      face.labelsFull = true;
      return nullptr;
    }
    AtlasPage page;
    // NewAlphaTexture leaves the new texture bound, and the two filter settings below apply to it.
    page.texture = NewAlphaTexture(page.side);
    // A picture is only ever drawn at whole pixels and its own size, each pixel on its texel's
    // centre, where the nearest texel is what linear filtering gives; llvmpipe samples it in
    // about half the work, and the labels' pixels are most of a moving map frame's.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    face.labelPages.push_back(page);
    face.labelPages.back().Place(width, height, x, y);
  }
  const AtlasPage& page = face.labelPages.back();
  // When the label went onto an existing page, some other texture may be bound, as GetGlyph binds
  // glyph pages above.
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
                  static_cast<GLsizei>(height), GL_ALPHA, GL_UNSIGNED_BYTE, picture.data());
  const float side = static_cast<float>(page.side);
  label.pictured = true;
  label.texture = page.texture;
  // The edges stay relative to the origin, so one picture serves the text wherever it is drawn;
  // AppendLabel adds the rounded position.
  label.left = static_cast<float>(minX);
  label.top = static_cast<float>(minY);
  label.right = static_cast<float>(maxX);
  label.bottom = static_cast<float>(maxY);
  label.s0 = static_cast<float>(x) / side;
  label.t0 = static_cast<float>(y) / side;
  label.s1 = static_cast<float>(x + width) / side;
  label.t1 = static_cast<float>(y + height) / side;
  return &face.labels.emplace(std::move(key), label).first->second;
}

void CFntWrapFreeTypeGL::AppendLabel(eC_Value x, eC_Value y, std::u32string_view text, TextQuads& out) {
  Face* face = CurrentFace();
  if (!face || !dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance())) return;
  const float originX = std::round(x), originY = std::round(y);
  // Left of 0 the picture could be a pixel off, because std::round takes halves away from zero.
  // With origin -3 and pen 2.5, the glyph path gives round(-0.5) = -1, while the picture would
  // give -3 + 3 = 0.
  const Label* label = originX >= 0.0f ? LabelOf(*face, text) : nullptr;
  // Passes the unrounded position on; AppendText does its own rounding and also notes its own run.
  if (label == nullptr || !label->pictured) return AppendText(x, y, text, out);
  if (label->texture == 0) return;
  const std::vector<std::size_t> sizes = PageSizes(out);
  AppendQuad(out, label->texture, originX + label->left, originY + label->top, originX + label->right,
             originY + label->bottom, label->s0, label->t0, label->s1, label->t1);
  // The run covers one quad here, whose box is the bounding box of all the text's glyph bitmaps.
  AddRun(text, sizes, out);
}

void CFntWrapFreeTypeGL::ReleaseFullLabelCache() {
  for (auto& entry : faces_)
    if (entry.second->labelsFull) entry.second->DropLabels();
}

void CFntWrapFreeTypeGL::DrawPages(const TextQuads& quads) {
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl) return;
  // One call per texture, so where texts overlap they blend in page order and not in the order in
  // which they were appended.
  for (const TextQuads::Page& page : quads.pages)
    gl->DrawTextureVertices(page.texture, GL_TRIANGLES, page.xy.data(), page.st.data(),
                            static_cast<int>(page.xy.size() / 2));
}

void CFntWrapFreeTypeGL::DrawQuads(const TextQuads& quads) {
  DrawPages(quads);
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl || !IsDrawObserved()) return;
  // One colour holds for every run, since all the quads were just drawn in the wrapper's current
  // foreground colour.
  const uint32_t colour = gl->GetForegroundColor().Pack();
  for (const TextQuads::Run& run : quads.runs) {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const TextQuads::Run::Span& span : run.spans) {
      // The caller may have altered the quads since they were gathered, so spans are checked
      // against the pages and vertices that are there now.
      if (span.page >= quads.pages.size()) continue;
      const std::vector<float>& xy = quads.pages[span.page].xy;
      for (std::size_t i = span.begin; i + 1 < span.end && i + 1 < xy.size(); i += 2) {
        // The first vertex starts the box; starting from zeros would stretch it to the screen's
        // origin.
        if (!any) left = right = xy[i], top = bottom = xy[i + 1], any = true;
        // Taking the extremes of all vertices gives an upright box even when the caller has turned
        // the glyphs.
        left = std::min(left, xy[i]), right = std::max(right, xy[i]);
        top = std::min(top, xy[i + 1]), bottom = std::max(bottom, xy[i + 1]);
      }
    }
    if (!any) continue;
    ReportDrawn({{left, top, right, bottom},
                 eC_String(std::wstring(run.text.begin(), run.text.end())),
                 run.font,
                 colour,
                 true});
  }
}
