#pragma once
// Lengths, areas and volumes of shapes as the map shows them: number and unit through the translatable
// mask of the map screen.

#include <string>

namespace MapControl {

// "--" for NaN; otherwise the distance with two decimals in the unit its size calls for.
std::wstring MakeDistanceText(double meters);
// The area with its unit; NaN is left to the area formatting.
std::wstring MakeAreaText(double squareMeters);
// "--" for NaN; otherwise the volume with its unit.
std::wstring MakeVolumeText(double cubicMeters);

}  // namespace MapControl
