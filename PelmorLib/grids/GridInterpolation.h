#pragma once

#include <cmath>

#include "core/Nan.h"
#include "core/NumericFunctions.h"

namespace SpacialReferencing::Grids {

// A regular grid whose row 1 lies on the north limit and column 1 on the west limit; nodes are
// counted from 1, rows run southwards and columns eastwards. The first coordinate of a point
// goes with the rows (latitude, northing), the second with the columns.
struct GridGeometry {
  double north = 0, south = 0, step1 = 0;
  double west = 0, east = 0, step2 = 0;
  int rows = 0, columns = 0;

  // Limits inclusive.
  bool contains(double x1, double x2) const { return !(x1 > north || x1 < south || x2 < west || x2 > east); }
};

// Interpolation methods over the grid: nearest node, bilinear, biquadratic and bicubic
// polynomials through 1, 2, 3 and 4 nodes a side, and the bicubic patch over a 4 x 4 window.
enum Method { kNearest = 0, kBilinear = 1, kBiquadratic = 2, kBicubic = 3, kBicubicPatch = 4 };

// The window of nodes that a method reads around a point: first row and column (from 1), nodes
// per side and the point's parameters along the rows (t1) and the columns (t2).
struct Stencil {
  int row = 1, column = 1, size = 1;
  double t1 = 0, t2 = 0;
};

// The bicubic polynomial's parameter is the point's distance past the window's first node in
// thirds of the window: over three steps for most grids, in steps and then a third for the grid
// geoid's files; the two round differently in the last bit.
enum class CubicParameter { kOverThreeSteps, kStepsThenThird };

// Chooses the window for a point. Points outside the limits get the window at the nearest edge
// (extrapolation); the window always lies inside the grid. A node lies past the point when its
// own coordinate does (south of it on a row, east of it on a column). False for a NaN or infinite
// point, a method outside 0..4, or a grid with fewer nodes a side than the method reads.
bool selectStencil(const GridGeometry& grid, int method, double x1, double x2, Stencil& stencil,
                   CubicParameter cubic = CubicParameter::kOverThreeSteps);

// How the bicubic patch lays out its 4 x 4 window. From the north: window row 0 is the
// northernmost stencil row and the row parameter grows southwards from the northern row of the
// point's cell. From the south: window row 0 is the southernmost stencil row and the row
// parameter is 1 minus that, growing northwards from the cell's southern row. The patch is the
// same surface either way; the geographic 3D geoid reads its grid from the south.
enum class PatchRows { kFromNorth, kFromSouth };

// Interpolates K components at a point. read(row, column, values) decodes one node into K
// values, NaN for a missing one; a NaN in reach makes that component NaN.
template <int K, typename Read>
void interpolateGrid(const GridGeometry& grid, int method, double x1, double x2, Read read,
                     double (&out)[K], PatchRows patchRows = PatchRows::kFromNorth,
                     CubicParameter cubic = CubicParameter::kOverThreeSteps) {
  for (double& v : out) v = kNaN;
  Stencil s;
  if (!selectStencil(grid, method, x1, x2, s, cubic)) return;
  double nodes[4][4][K];
  for (int i = 0; i < s.size; ++i)
    for (int j = 0; j < s.size; ++j) read(s.row + i, s.column + j, nodes[i][j]);

  if (method == kBicubicPatch) {
    const bool fromSouth = patchRows == PatchRows::kFromSouth;
    const double t1 = fromSouth ? 1 - s.t1 : s.t1;
    double mono[16];
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) mono[i + 4 * j] = std::pow(s.t2, i) * std::pow(t1, j);
    for (int k = 0; k < K; ++k) {
      double f[16];
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) f[4 * i + j] = nodes[fromSouth ? 3 - i : i][j][k];
      out[k] = BicubicPatch(mono, f);
    }
    return;
  }
  static const double kMatrices[4][16] = {
      {1},
      {1, 0, -1, 1},
      {0, 1, 0, -0.5, 0, 0.5, 0.5, -1, 0.5},
      {1, 0, 0, 0, -5.5, 9, -4.5, 1, 9, -22.5, 18, -4.5, -4.5, 13.5, -13.5, 4.5},
  };
  const double* M = kMatrices[method];
  const int degree = s.size - 1;
  for (int k = 0; k < K; ++k) {
    double rowValues[4], line[4];
    for (int i = 0; i < s.size; ++i) {
      for (int j = 0; j < s.size; ++j) line[j] = nodes[i][j][k];
      rowValues[i] = PolynomialInterpolate(line, M, s.t2, degree);
    }
    out[k] = PolynomialInterpolate(rowValues, M, s.t1, degree);
  }
}

}  // namespace SpacialReferencing::Grids
