#include "grids/NadconGridFile.h"

#include "core/NumericFunctions.h"
#include "grids/ByteReader.h"
#include "grids/GridLoading.h"

namespace SpacialReferencing::Grids {

bool NadconGridFile::load(const GridFileHandle& mapped, Size size) {
  if (!mapped) return false;
  const ByteReader reader(mapped.data(), mapped.size());
  std::int32_t columns = 0, rows = 0;
  float west = 0, longitudeStep = 0, south = 0, latitudeStep = 0;
  if (!reader.read(64, columns) || !reader.read(68, rows) || !reader.read(76, west) ||
      !reader.read(80, longitudeStep) || !reader.read(84, south) || !reader.read(88, latitudeStep))
    return false;
  // A grid narrower than the header's record reads header bytes as its southern nodes: the file's
  // own values, never a byte outside it.
  if (rows < 2 || columns < 2) return false;
  const std::uint64_t needed = rows < INT32_MAX && columns < INT32_MAX ? blockSize(rows + 1, columns + 1, 4) : UINT64_MAX;
  if (size == Size::kExact ? needed != reader.size() : needed > reader.size()) return false;
  // Bounds and spacings are taken as they are: a negative, zero or NaN spacing or a NaN bound
  // leaves no point inside the bounds or no usable cell, so every call fails.
  constexpr double kDegree = kPi / 180.0;
  grid.rows = rows;
  grid.columns = columns;
  grid.west = static_cast<double>(west) * kDegree;
  grid.longitudeStep = static_cast<double>(longitudeStep) * kDegree;
  grid.south = static_cast<double>(south) * kDegree;
  grid.latitudeStep = static_cast<double>(latitudeStep) * kDegree;
  grid.completeBounds();
  file = mapped;
  data = mapped.data() + 4 * (static_cast<std::uint64_t>(columns) + 1);
  return true;
}

float NadconGridFile::node(int row, int column) const {
  const std::uint64_t word =
      static_cast<std::uint64_t>(row) * (static_cast<std::uint64_t>(grid.columns) + 1) + column + 1;
  return loadLittle<float>(data + 4 * word);
}

double NadconGridFile::interpolate(int row, int column, double fy, double fx) const {
  const double z00 = node(row, column), z01 = node(row, column + 1);
  const double z10 = node(row + 1, column), z11 = node(row + 1, column + 1);
  return z11 * fy * fx + z10 * (1 - fx) * fy + z00 * (1 - fx) * (1 - fy) + z01 * (1 - fy) * fx;
}

}  // namespace SpacialReferencing::Grids
