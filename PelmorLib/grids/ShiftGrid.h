#pragma once

#include <memory>

#include "grids/GridInterpolation.h"
#include "grids/MapFileList.h"

namespace SpacialReferencing::Grids {

// Node encodings of the two-component shift files ("DGMDL" files and the national shift grids
// of the projections), named by the file's magic.
enum ShiftKind {
  kShiftInt16 = 100,    // two int16: base + (q - 1) / 100000; q <= 0 is no data
  kShiftFloat = 101,    // two float32; a value above 9000 is no data
  kShiftLimited = 102,  // two float32; a first value above limit A or a second above B is no data
};

// A grid of two-component shifts read in place from its mapped file (76-byte header, nodes row
// by row from the north-west corner). Immutable once loaded; the routines use only their own
// working memory, so they may run on any thread.
struct ShiftGrid {
  GridFileHandle file;
  const unsigned char* view = nullptr;
  GridGeometry geometry;
  int nodeOffset = 76;
  int order = kBilinear;  // 1 bilinear, 2 biquadratic, 3 bicubic polynomial, 4 bicubic patch
  double limitA = 0, limitB = 0;
  int kind = kShiftLimited;
  int modelType = 1;  // 1 grid (metres), 2 geodetic (seconds of arc)

  int nodeSize() const { return kind == kShiftInt16 ? 4 : 8; }

  // Both components at a point; both NaN outside the limits, for an order outside 1..4, or when
  // a node in reach is no data.
  void interpolateShift(double x1, double x2, double& d1, double& d2) const;
  // The same without the limit test: outside the limits the window at the nearest edge is
  // extrapolated.
  void extrapolateShift(double x1, double x2, double& d1, double& d2) const;
  // Per component the mean of the usable nodes of the 3 x 3 block around the nearest node
  // (the limits A and B are not applied); both NaN when none is usable.
  void neighbourMeanShift(double x1, double x2, double& d1, double& d2) const;

 private:
  void decode(int row, int column, bool applyLimits, double (&value)[2]) const;
};

// Reads the 76-byte header of a shift file. Accepts the kinds in acceptedKinds (a bit per kind:
// 1 << (kind - 100)) with the given model type, orders 1..4, steps above minimumStep, and a
// file exactly the size its header gives. Null for anything else. Every field is checked
// against the file size before it is read.
std::shared_ptr<const ShiftGrid> loadShiftGrid(const GridFileHandle& file, unsigned acceptedKinds,
                                               int modelType, double minimumStep);

}  // namespace SpacialReferencing::Grids
