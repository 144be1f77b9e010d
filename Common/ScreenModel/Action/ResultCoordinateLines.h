#pragma once
// The three lines of the action screen's result coordinate: the current survey action's
// coordinate (averaged so far) in the coordinate system of the survey's layer, right-aligned to
// the longest line, each cut to 17 characters. Stored in the model's coordinate texts so that
// they outlive the tile.

#include <array>
#include <string>

namespace SCREEN_MODEL {

class CActionScreenModel;

using CoordinateLines = std::array<std::wstring, 3>;

// The unaligned lines of a coordinate already in its system (x, y, z of the system's type): the
// long number form, grid values and heights to the millimetre. Empty lines for a type that
// cannot be shown.
CoordinateLines FormatResultCoordinate(double x, double y, double z, int type);
// Pads each line on the left to the longest line's length, after cutting it to 17 characters.
CoordinateLines AlignCoordinateLines(const CoordinateLines& lines);
// False when the action holds no valid coordinate (the model is left as it was). A failed
// transformation into the layer's system stores three empty lines.
bool UpdateResultCoordinateLines(CActionScreenModel& model);

}  // namespace SCREEN_MODEL
