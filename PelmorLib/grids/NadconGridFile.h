#pragma once

#include <string_view>

#include "grids/MapFileList.h"
#include "grids/SouthWestGrid.h"

namespace SpacialReferencing::Grids {

// One file in the NADCON record layout (also used by VERTCON): rows + 1 records of
// 4 x (columns + 1) bytes, the header in record 0, grid row r in record r + 1 after one unused
// word, float32 values from the west. Holds its mapping.
struct NadconGridFile {
  GridFileHandle file;
  const unsigned char* data = nullptr;  // start of record 1
  SouthWestGrid grid;

  // Reads the counts and the bounds (degrees in the file, radians here) and checks the file's
  // size against them exactly, in 64-bit arithmetic; at least 2 rows, and enough columns for
  // the header to fit in record 0 (22).
  bool load(const GridFileHandle& mapped);

  float node(int row, int column) const;
  // Bilinear value in the cell (row, column) located by the grid.
  double interpolate(int row, int column, double fy, double fx) const;
};

}  // namespace SpacialReferencing::Grids
