#pragma once
// Line figures: the pictures that stand for a plane construction (the CoGo tasks' charts) are
// drawn from commands in the glyph field, on a 100 x 100 grid laid over the middle of the picture
// (x to the right, y downwards), separated by ";":
//
//   L x,y x,y ...     a polyline                 P x,y x,y ...   a closed polygon, faintly filled
//   D x,y x,y ...     a dashed polyline (what the task finds, a construction line)
//   O x,y ...         points                     C x,y r         a circle
//   A x,y r a0 a1     an arc from a0 to a1 degrees, counter-clockwise from east
//   T x,y text        a short label centred on x,y
//
// Lines are drawn in the picture's foreground colour over its background.

#include "Canvas.h"
#include "DrawingRules.h"
#include "FontFace.h"

namespace AssetGen {

// Throws TableError naming the row that gave the commands for one it cannot read.
void DrawFigure(Canvas& canvas, const PictureSpec& spec, const FontFace& labels);

}  // namespace AssetGen
