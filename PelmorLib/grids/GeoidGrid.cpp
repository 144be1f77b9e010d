/*
 * Turns the stored nodes of a geoid grid into undulations: the interpolation asks for nodes by row
 * and column, and each is decoded from its raw type, with NaN standing for a missing or unusable
 * value.
 */
#include "grids/GeoidGrid.h"

#include "grids/ByteReader.h"

namespace SpacialReferencing::Grids {

// Bytes per stored value, or 0 for an unknown type.
int valueSize(int valueType) {
  switch (valueType) {
    case kUnsigned8:
      return 1;
    case kSigned16:
    case kUnsigned16:
      return 2;
    case kSigned32:
    case kUnsigned32:
    case kFloat32:
      return 4;
    case kFloat64:
      return 8;
    default:
      return 0;
  }
}

double ValueDecoding::decode(const unsigned char* at) const {
  double stored = 0;
  switch (valueType) {
    case kUnsigned8:
      stored = *at;
      break;
    case kSigned16:
      stored = loadLittle<std::int16_t>(at);
      break;
    case kSigned32:
      stored = loadLittle<std::int32_t>(at);
      break;
    case kUnsigned16:
      stored = loadLittle<std::uint16_t>(at);
      break;
    case kUnsigned32:
      stored = loadLittle<std::uint32_t>(at);
      break;
    case kFloat32:
      stored = loadLittle<float>(at);
      break;
    case kFloat64:
      stored = loadLittle<double>(at);
      break;
    default:
      return kNaN;
  }
  if (std::isnan(stored)) return kNaN;
  // Here 0 marks a missing node and real values are stored one higher, so 1 means 0.
  if (countedFromOne) {
    if (stored == 0) return kNaN;
    stored -= 1;
  }
  if (negativeIsMissing && offset != 0 && stored < 0) return kNaN;
  // With scale 100 and offset -50, a stored 7500 becomes 25. The next test also catches the
  // infinity or NaN that a zero scale gives.
  const double value = stored / scale + offset;
  if (!std::isfinite(value) || std::fabs(value) > largestMagnitude || value > fillAbove) return kNaN;
  return value;
}

double GeoidGrid::undulation(double latitude, double longitude) const {
  const auto read = [this](int row, int column, double(&value)[1]) {
    // Rows and columns count from 1: row 2, column 3 of a grid with 10 columns is index 12.
    // Widening before the multiplication keeps large grids from overflowing int.
    const std::uint64_t index =
        static_cast<std::uint64_t>(row - 1) * static_cast<std::uint64_t>(geometry.columns) + (column - 1);
    value[0] = decoding.decode(nodes + index * nodeSize);
  };
  double result[1];
  interpolateGrid<1>(geometry, method, latitude, longitude, read, result, patchRows, cubicParameter);
  return result[0];
}

}  // namespace SpacialReferencing::Grids
