#pragma once
// Draws one picture from its spec: the shapes of the kinds, the icon font's glyphs and DejaVu
// text.

#include <string>

#include "Canvas.h"
#include "DrawingRules.h"
#include "FontFace.h"
#include "IconFontMap.h"

namespace AssetGen {

struct PictureFonts {
  const FontFace& icons;
  const IconFontMap& iconNames;
  const FontFace& text;
  const FontFace& bold;
};

// Which corners a background piece rounds, from the words of its name ("Left", "Round_Left_Top",
// "RightBottom", "LLcorner", "BlueRectangular", ...), and by how much (a share of the shorter
// side).
struct PieceShape {
  unsigned corners = 0;
  float radiusShare = 0.0f;
};
PieceShape PieceShapeOf(const std::string& name);

// `name` is the picture's own name (no folder, no extension); spinner frames read their number
// from it ("perform_05"; "perform_00" shows no head, "perform_ff" every dot lit). Throws
// TableError, naming the table row, for an icon the font lacks.
Canvas DrawPicture(const PictureSpec& spec, const std::string& name, const PictureFonts& fonts);

}  // namespace AssetGen
