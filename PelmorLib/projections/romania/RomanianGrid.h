#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grids/MapFileList.h"

namespace SpacialReferencing {

// A Romanian correction or quasi-geoid grid read in place: six little-endian doubles (minimum
// and maximum x, minimum and maximum y, step in x and in y), then the nodes row by row from the
// minimum y, each row from the minimum x, with valuesPerNode doubles per node. A value whose
// integer part is 999 marks a gap.
struct RomanianGrid {
  GridFileHandle file;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0, dx = 0, dy = 0;
  std::int64_t columns = 0;
  int valuesPerNode = 1;

  // Value v (0-based) of node (column, row), false for a node beyond the end of the file.
  bool value(std::int64_t column, std::int64_t row, int v, double& out) const;
};

// Opens the grid named by a script in the data folder. Null when the name would climb out of
// the folder, the file cannot be mapped or is shorter than its header, a header value is not
// finite, or a step is not positive. Neither the node count of a row nor the file's length is
// held to anything: nodes are read in place, each checked against the end of the file. The use
// of the file is recorded in use while the grid is held, none when null.
std::shared_ptr<const RomanianGrid> openRomanianGrid(const std::string& name, int valuesPerNode,
                                                     MapFileUse& use);
// The grid in a mapping already acquired, null when it fails the checks above.
std::shared_ptr<const RomanianGrid> readRomanianGrid(const GridFileHandle& file, int valuesPerNode);

// The bicubic patch over the 4 x 4 nodes around a point, one value per node.
class Interpolation_1D {
 public:
  Interpolation_1D(const RomanianGrid* grid, double x, double y) : grid_(grid), x_(x), y_(y) {}

  double value() const { return value_; }
  // Finds the patch: 0, or -1 when the point is not strictly inside the grid shrunk by one step
  // on every side.
  int locatePatch();
  // 0 with value() set, or -1: no grid, no patch, a gap or a node outside the file.
  int interpolate();

 protected:
  // The node values of the patch for value v, P(r, c) at 4r + c; false on a gap or a node
  // outside the grid.
  bool readPatch(int v, double (&nodes)[16]) const;

  const RomanianGrid* grid_;
  double x_, y_;
  double value_ = 0;
  std::int64_t firstColumn_ = 0, firstRow_ = 0;
  double monomials_[16] = {};
};

// The same with two values per node.
class Interpolation_2D : public Interpolation_1D {
 public:
  using Interpolation_1D::Interpolation_1D;

  int interpolate();
  double first() const { return first_; }
  double second() const { return second_; }

 private:
  double first_ = 0, second_ = 0;
};

// The patch arithmetic: the bicubic Hermite polynomial through the four central nodes with
// one-sided first and central cross derivatives; exact for polynomials of degree two.
class BSplineInterpolation {
 public:
  double evaluate(const double (&monomials)[16], const double (&nodes)[16]);
  double result() const { return result_; }

 private:
  double result_ = 0;
};

}  // namespace SpacialReferencing
