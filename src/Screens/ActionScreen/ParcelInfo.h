#pragma once
// The parcel result the action screen keeps in its model when a parcel survey ends: its length
// for two points, its area and perimeter for three or more; empty otherwise.

#include <string>

namespace ActionScreen {

std::wstring MakeParcelInfoText();

// Value and unit texts, both empty when the parcel has too few points (2 for the perimeter, 3
// for the area).
struct ValueWithUnit {
  std::wstring value, unit;
};
ValueWithUnit FormatParcelPerimeter();
ValueWithUnit FormatParcelArea();

}  // namespace ActionScreen
