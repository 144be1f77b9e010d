#pragma once
// Lengths, areas and volumes of shapes as the map shows them: number and unit through the translatable
// mask of the map screen.

#include <string>

namespace MapControl {

// "--" for NaN; otherwise the distance with its unit.
std::wstring MakeDistanceText(double meters);
// A line's perimeter: empty while the store has none for it (a negative length, the mark of
// measures still to be computed, or NaN), otherwise as MakeDistanceText.
std::wstring MakePerimeterText(double meters);
// The area with its unit; NaN is left to the area formatting.
std::wstring MakeAreaText(double squareMeters);
// "--" for NaN; otherwise the volume with its unit.
std::wstring MakeVolumeText(double cubicMeters);

}  // namespace MapControl
