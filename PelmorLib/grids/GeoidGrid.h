#pragma once

#include <cstdint>
#include <limits>

#include "grids/GridInterpolation.h"
#include "grids/MapFileList.h"

namespace SpacialReferencing::Grids {

// Stored value types of the geoid grid formats.
enum ValueType {
  kUnsigned8 = 0,
  kSigned16 = 1,
  kSigned32 = 2,
  kUnsigned16 = 3,
  kUnsigned32 = 4,
  kFloat32 = 5,
  kFloat64 = 6,
};

int valueSize(int valueType);

// How stored values become undulations in metres, and which of them mean "no value".
struct ValueDecoding {
  int valueType = kFloat32;
  double scale = 1;
  double offset = 0;
  // Unsigned types counted from 1: a stored 0 is no value and s - 1 is the value.
  bool countedFromOne = false;
  // With a non-zero offset, negative stored values are no value.
  bool negativeIsMissing = false;
  // Undulations whose magnitude exceeds this are no value.
  double largestMagnitude = std::numeric_limits<double>::infinity();
  // Undulations above this are fill values, never interpolated.
  double fillAbove = std::numeric_limits<double>::infinity();

  double decode(const unsigned char* at) const;
};

// A geoid undulation grid read in place from its mapped file; immutable once loaded, so one
// object serves every thread.
struct GeoidGrid {
  GridFileHandle file;
  const unsigned char* nodes = nullptr;  // node (1, 1)
  GridGeometry geometry;
  int method = kBilinear;
  int nodeSize = 4;
  ValueDecoding decoding;
  PatchRows patchRows = PatchRows::kFromNorth;
  CubicParameter cubicParameter = CubicParameter::kOverThreeSteps;

  // The undulation at a point inside the limits; NaN when a node in reach has no value.
  double undulation(double latitude, double longitude) const;
};

}  // namespace SpacialReferencing::Grids
