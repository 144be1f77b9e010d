#pragma once

#include <algorithm>
#include <cmath>

namespace SpacialReferencing::Grids {

// A latitude/longitude grid counted from its south-west node: row 0 is the southern row,
// column 0 the western column (NADCON, VERTCON and the US geoid grids).
struct SouthWestGrid {
  double south = 0, north = 0, latitudeStep = 0;
  double west = 0, east = 0, longitudeStep = 0;
  int rows = 0, columns = 0;

  // Sets north and east from the counts.
  void completeBounds() {
    north = south + (rows - 1) * latitudeStep;
    east = west + (columns - 1) * longitudeStep;
  }

  // Bounds inclusive.
  bool contains(double latitude, double longitude) const {
    return !(latitude > north || latitude < south || longitude < west || longitude > east);
  }

  // The cell of a point: its south-west node (row, column) and the point's fractions in it. A
  // point on the north or east bound uses the last cell. False when the cell lies outside the
  // grid (a point far outside the bounds).
  bool locate(double latitude, double longitude, int& row, int& column, double& fy, double& fx) const {
    row = truncated((latitude - south) / latitudeStep, rows);
    column = truncated((longitude - west) / longitudeStep, columns);
    if (row + 1 == rows) --row;
    if (column + 1 == columns) --column;
    fy = ((latitude - south) - row * latitudeStep) / latitudeStep;
    fx = ((longitude - west) - column * longitudeStep) / longitudeStep;
    return row >= 0 && row <= rows - 2 && column >= 0 && column <= columns - 2;
  }

 private:
  // Truncation toward zero, limited first so that the conversion cannot overflow; NaN gives -2.
  static int truncated(double value, int count) {
    if (std::isnan(value)) return -2;
    return static_cast<int>(std::clamp(value, -2.0, count + 2.0));
  }
};

}  // namespace SpacialReferencing::Grids
