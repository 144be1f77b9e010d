#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <GLES/gl.h>

#include <cmath>
#include <vector>

#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GuiKit/Gles/GlFramebuffers.h"
#include "GuiKit/Resources/CGUIResourceFileHandler.h"

struct CFntWrapFreeTypeGL::Glyph {
  unsigned texture = 0;
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline
  unsigned width = 0, height = 0, textureWidth = 0, textureHeight = 0;
  float advance = 0;
};

struct CFntWrapFreeTypeGL::Face {
  FT_Face face = nullptr;
  float ascent = 0;
  float lineHeight = 0;
  unsigned serial = 0;  // the GL context the glyph textures belong to
  std::map<char32_t, Glyph> glyphs;

  void DropTextures() {
    if (serial == CGfxWrapGL::GetContextSerial()) {
      for (auto& [c, glyph] : glyphs) {
        if (glyph.texture) glDeleteTextures(1, &glyph.texture);
      }
    }
    glyphs.clear();
  }
  ~Face() {
    DropTextures();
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
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

CFntWrapFreeTypeGL::CFntWrapFreeTypeGL(unsigned) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    throw CGUIException("CFntWrapFreeTypeGL: FreeType could not be initialised.\n");
  library_ = library;
}

CFntWrapFreeTypeGL::~CFntWrapFreeTypeGL() {
  faces_.clear();
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool CFntWrapFreeTypeGL::LoadFont(FontResource_t font, const eC_String& path, unsigned size, int style) {
  UnloadFont(font);
  if (size == 0) return false;
  const FontSubstitutes::Face file = CGUIResourceFileHandler::ResolveFont(path.ToUtf8());
  auto face = std::make_unique<Face>();
  if (FT_New_Face(static_cast<FT_Library>(library_), file.file.c_str(), file.index, &face->face) != 0) {
    face->face = nullptr;
    CGUITrace::Instance().Error(
        eC_String("CFntWrapFreeTypeGL::LoadFont: Could not open font file '") + path + "'\n", __FILE__,
        __LINE__);
    return false;
  }
  // The cell height (ascender to descender) is the registered size.
  FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, static_cast<FT_Long>(size) << 6, 0, 0};
  if (FT_Request_Size(face->face, &request) != 0) FT_Set_Pixel_Sizes(face->face, 0, size);
  const FT_Size_Metrics& metrics = face->face->size->metrics;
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

CFntWrapFreeTypeGL::Face* CFntWrapFreeTypeGL::CurrentFace() const {
  auto it = faces_.find(GetCurrentFont());
  return it == faces_.end() ? nullptr : it->second.get();
}

const CFntWrapFreeTypeGL::Glyph* CFntWrapFreeTypeGL::GetGlyph(Face& face, char32_t character) {
  if (face.serial != CGfxWrapGL::GetContextSerial()) {
    face.DropTextures();
    face.serial = CGfxWrapGL::GetContextSerial();
  }
  auto found = face.glyphs.find(character);
  if (found != face.glyphs.end()) return &found->second;
  Glyph& glyph = face.glyphs[character];
  if (FT_Load_Char(face.face, character, FT_LOAD_RENDER) != 0) return &glyph;
  FT_GlyphSlot slot = face.face->glyph;
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = slot->bitmap.width;
  glyph.height = slot->bitmap.rows;
  if (glyph.width == 0 || glyph.height == 0 || !dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance()))
    return &glyph;
  glyph.textureWidth = NextPowerOfTwo(glyph.width);
  glyph.textureHeight = NextPowerOfTwo(glyph.height);
  std::vector<uint8_t> alpha(std::size_t{glyph.textureWidth} * glyph.textureHeight, 0);
  for (unsigned row = 0; row < glyph.height; ++row) {
    const uint8_t* source = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
    std::copy_n(source, glyph.width, alpha.begin() + static_cast<std::ptrdiff_t>(row * glyph.textureWidth));
  }
  glGenTextures(1, &glyph.texture);
  glBindTexture(GL_TEXTURE_2D, glyph.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, static_cast<GLsizei>(glyph.textureWidth),
               static_cast<GLsizei>(glyph.textureHeight), 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
  return &glyph;
}

void CFntWrapFreeTypeGL::GetTextExtent(const eC_String& text, eC_Value& width, eC_Value& height) {
  width = height = 0;
  Face* face = CurrentFace();
  if (!face) return;
  float pen = 0;
  for (char32_t c : ToCodePoints(text.ToUtf16())) pen += GetGlyph(*face, c)->advance;
  width = std::ceil(pen);
  height = face->lineHeight;
}

void CFntWrapFreeTypeGL::Text(eC_Value x, eC_Value y, const eC_String& text) {
  Face* face = CurrentFace();
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!face || !gl) return;
  // Whole pixels keep the glyph texels on pixel centres.
  float pen = std::round(x);
  const float baseline = std::round(y) + face->ascent;
  for (char32_t c : ToCodePoints(text.ToUtf16())) {
    const Glyph* glyph = GetGlyph(*face, c);
    if (glyph->texture) {
      float left = std::round(pen) + static_cast<float>(glyph->left);
      float top = baseline - static_cast<float>(glyph->top);
      gl->DrawTexture(
          glyph->texture,
          {left, top, left + static_cast<float>(glyph->width), top + static_cast<float>(glyph->height)}, 0, 0,
          static_cast<float>(glyph->width) / static_cast<float>(glyph->textureWidth),
          static_cast<float>(glyph->height) / static_cast<float>(glyph->textureHeight));
    }
    pen += glyph->advance;
  }
}
