#include "grids/NadconGridFile.h"

#include "core/NumericFunctions.h"
#include "grids/ByteReader.h"
#include "grids/GridLoading.h"

namespace SpacialReferencing::Grids {
namespace {

// Record 0 of 4 x (columns + 1) bytes holds the 92 header bytes.
constexpr int kMinimumColumns = 22;

}  // namespace

bool NadconGridFile::load(const GridFileHandle& mapped, Size size) {
  if (!mapped) return false;
  const ByteReader reader(mapped->data(), mapped->size());
  std::int32_t columns = 0, rows = 0;
  float west = 0, longitudeStep = 0, south = 0, latitudeStep = 0;
  if (!reader.read(64, columns) || !reader.read(68, rows) || !reader.read(76, west) ||
      !reader.read(80, longitudeStep) || !reader.read(84, south) || !reader.read(88, latitudeStep))
    return false;
  // The header must fit in record 0, in front of the first row.
  const std::int32_t minimumColumns = size == Size::kExact ? kMinimumColumns : 2;
  if (rows < 2 || columns < minimumColumns) return false;
  const std::uint64_t needed = rows < INT32_MAX && columns < INT32_MAX ? blockSize(rows + 1, columns + 1, 4) : UINT64_MAX;
  if (size == Size::kExact ? needed != reader.size() : needed > reader.size()) return false;
  if (!allFinite({west, longitudeStep, south, latitudeStep}) || !(longitudeStep > 0) || !(latitudeStep > 0))
    return false;
  constexpr double kDegree = kPi / 180.0;
  grid.rows = rows;
  grid.columns = columns;
  grid.west = static_cast<double>(west) * kDegree;
  grid.longitudeStep = static_cast<double>(longitudeStep) * kDegree;
  grid.south = static_cast<double>(south) * kDegree;
  grid.latitudeStep = static_cast<double>(latitudeStep) * kDegree;
  grid.completeBounds();
  file = mapped;
  data = mapped->data() + 4 * (static_cast<std::uint64_t>(columns) + 1);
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
