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

  // How the file's size is held against its header: a shift pair (NADCON) must be exactly the
  // size its header gives; a height-shift grid (VERTCON) at least, so that it is never read
  // beyond its end, the bytes after its last row being none of the grid's.
  enum class Size { kExact, kAtLeast };
  // Reads the counts and the bounds (degrees in the file, radians here) and checks the file's
  // size against them in 64-bit arithmetic; at least 2 rows and 2 columns.
  bool load(const GridFileHandle& mapped, Size size = Size::kExact);

  float node(int row, int column) const;
  // Bilinear value in the cell (row, column) located by the grid.
  double interpolate(int row, int column, double fy, double fx) const;
};

}  // namespace SpacialReferencing::Grids
