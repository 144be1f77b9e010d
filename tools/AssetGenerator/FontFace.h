#pragma once
// One FreeType face, rendering single glyphs and lines of text into coverage masks.

#include <memory>
#include <string>

#include "Canvas.h"

namespace AssetGen {

class FontFace {
 public:
  // Throws TableError when the file cannot be opened as a font.
  explicit FontFace(const std::string& file, long faceIndex = 0);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool HasCharacter(char32_t code) const;
  // The glyph of `code` at `pixels` em size, cropped to its ink.
  Coverage RenderCharacter(char32_t code, unsigned pixels) const;
  // One line of text at `pixels` em size; the mask is the line's ink box.
  Coverage RenderLine(const std::u32string& text, unsigned pixels) const;
  // The advance width of a line, in pixels.
  int LineWidth(const std::u32string& text, unsigned pixels) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace AssetGen
