/*
 * Looks up two-component shifts in a grid whose nodes stay in the file's bytes. loadShiftGrid
 * checks the header and the exact file size before it hands out a grid, and decode relies on that
 * because it tests no offsets. interpolateShift adds a bounds test to extrapolateShift, which has
 * interpolateGrid fetch its nodes through decode with the no-data limits applied.
 * neighbourMeanShift calls decode directly, without those limits.
 */
#include "grids/ShiftGrid.h"

#include <cmath>
#include <cstdint>

#include "grids/ByteReader.h"
#include "grids/GridLoading.h"

namespace SpacialReferencing::Grids {
namespace {

constexpr std::uint64_t kHeaderSize = 76;
constexpr double kFloatNoDataAbove = 9000.0;

// trunc(distance / step + 1.5), limited first so that the conversion cannot overflow; a NaN
// quotient is limited to the far side (fmin takes the number), a node with no neighbours.
long long nearestNode(double distance, double step, int count) {
  return static_cast<long long>(std::fmax(std::fmin(distance / step + 1.5, count + 3.0), -3.0));
}

}  // namespace

// Row and column count from 1 and must lie in the grid. limitA and limitB change their role with
// the kind: for kShiftInt16 they are the values that q = 1 stands for, for kShiftLimited the
// largest valid ones, and kShiftFloat does not use them.
void ShiftGrid::decode(int row, int column, bool applyLimits, double (&value)[2]) const {
  const std::uint64_t index =
      static_cast<std::uint64_t>(row - 1) * static_cast<std::uint64_t>(geometry.columns) + (column - 1);
  const unsigned char* at = view + nodeOffset + index * nodeSize();
  if (kind == kShiftInt16) {
    const int q1 = loadLittle<std::int16_t>(at);
    const int q2 = loadLittle<std::int16_t>(at + 2);
    // q = 101 gives limitA + 0.001. Zero or a negative q gives NaN even when the limits are not
    // applied.
    value[0] = q1 > 0 ? limitA + (q1 - 1) / 100000.0 : kNaN;
    value[1] = q2 > 0 ? limitB + (q2 - 1) / 100000.0 : kNaN;
    if (applyLimits && (q1 <= 0 || q2 <= 0)) value[0] = value[1] = kNaN;
    return;
  }
  value[0] = loadLittle<float>(at);
  value[1] = loadLittle<float>(at + 4);
  if (!applyLimits) return;
  const bool noData = kind == kShiftFloat ? value[0] > kFloatNoDataAbove || value[1] > kFloatNoDataAbove
                                          : value[0] > limitA || value[1] > limitB;
  if (noData) value[0] = value[1] = kNaN;
}

void ShiftGrid::extrapolateShift(double x1, double x2, double& d1, double& d2) const {
  double result[2];
  const auto read = [this](int row, int column, double(&value)[2]) { decode(row, column, true, value); };
  // loadShiftGrid admits only orders 1 to 4, but the field is public, so another value is turned
  // into the single code -1.
  const int method = order >= kBilinear && order <= kBicubicPatch ? order : -1;
  interpolateGrid<2>(geometry, method, x1, x2, read, result);
  d1 = result[0];
  d2 = result[1];
}

void ShiftGrid::interpolateShift(double x1, double x2, double& d1, double& d2) const {
  d1 = d2 = kNaN;
  if (!geometry.contains(x1, x2)) return;
  extrapolateShift(x1, x2, d1, d2);
}

void ShiftGrid::neighbourMeanShift(double x1, double x2, double& d1, double& d2) const {
  d1 = d2 = kNaN;
  // The nearest node, not moved into the grid: a point beyond the ring of edge nodes has no
  // neighbours.
  const long long nearestRow = nearestNode(geometry.north - x1, geometry.step1, geometry.rows);
  const long long nearestColumn = nearestNode(x2 - geometry.west, geometry.step2, geometry.columns);
  double sum1 = 0, sum2 = 0;
  int count = 0;
  // Counted in 64 bits: a grid may have 2^31 - 1 rows, and the block reaches one past its edge.
  for (long long row = nearestRow - 1; row <= nearestRow + 1; ++row) {
    for (long long column = nearestColumn - 1; column <= nearestColumn + 1; ++column) {
      // At a corner node only 4 of the 9 positions lie in the grid, and the mean is taken over
      // those.
      if (row < 1 || row > geometry.rows || column < 1 || column > geometry.columns) continue;
      double value[2];
      decode(static_cast<int>(row), static_cast<int>(column), false, value);
      if (std::isnan(value[0]) && std::isnan(value[1])) continue;
      sum1 += value[0];
      sum2 += value[1];
      ++count;
    }
  }
  if (count == 0) return;
  const double share = 1.0 / count;
  d1 = sum1 * share;
  d2 = sum2 * share;
}

std::shared_ptr<const ShiftGrid> loadShiftGrid(const GridFileHandle& file, unsigned acceptedKinds,
                                               int modelType, double minimumStep) {
  if (!file) return nullptr;
  const ByteReader reader(file.data(), file.size());
  auto grid = std::make_shared<ShiftGrid>();
  if (reader.matches(0, "DGMDL100")) {
    grid->kind = kShiftInt16;
  } else if (reader.matches(0, "DGMDL101")) {
    grid->kind = kShiftFloat;
  } else if (reader.matches(0, "DGMDL102")) {
    grid->kind = kShiftLimited;
  } else {
    return nullptr;
  }
  // Kinds 100, 101 and 102 are bits 1, 2 and 4, so a mask of 5 accepts the first and the last.
  if ((acceptedKinds & (1u << (grid->kind - kShiftInt16))) == 0) return nullptr;
  std::int32_t code = 0;
  GridGeometry& g = grid->geometry;
  // The 8-byte magic, a 4-byte code and eight doubles make up the 76 bytes of the header.
  if (!reader.read(8, code) || !reader.read(12, g.north) || !reader.read(20, g.south) ||
      !reader.read(28, g.step1) || !reader.read(36, g.west) || !reader.read(44, g.east) ||
      !reader.read(52, g.step2) || !reader.read(60, grid->limitA) || !reader.read(68, grid->limitB))
    return nullptr;
  // The last decimal digit is the order and the rest the model type: 23 is model type 2 with order
  // 3. A negative code leaves an order of 0 or less and is refused.
  grid->order = code % 10;
  grid->modelType = code / 10;
  if (grid->modelType != modelType || grid->order < kBilinear || grid->order > kBicubicPatch) return nullptr;
  // Written as !(step > 0) so that a NaN step is refused too; the comparison with minimumStep
  // would let it pass.
  if (!(g.step1 > 0) || !(g.step2 > 0) || g.step1 < minimumStep || g.step2 < minimumStep) return nullptr;
  if (!countNodes(g.north - g.south, g.step1, 1, g.rows) ||
      !countNodes(g.east - g.west, g.step2, 1, g.columns))
    return nullptr;
  // The node size follows from the kind set above: 3 x 4 nodes of kShiftInt16 need 76 + 12 * 4 =
  // 124 bytes.
  if (kHeaderSize + blockSize(g.rows, g.columns, grid->nodeSize()) != reader.size()) return nullptr;
  grid->file = file;
  grid->view = file.data();
  grid->nodeOffset = static_cast<int>(kHeaderSize);
  return grid;
}

}  // namespace SpacialReferencing::Grids
