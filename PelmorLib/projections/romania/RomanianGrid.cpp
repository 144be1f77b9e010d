#include "projections/romania/RomanianGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumericFunctions.h"
#include "grids/ByteReader.h"
#include "grids/GridLoading.h"

namespace SpacialReferencing {
namespace {

constexpr std::uint64_t kHeaderSize = 48;
constexpr double kGapValue = 999.0;
constexpr double kFarCell = 0x1p62;

// round((span) / step + 1), halves away from zero; 0 outside the int32 range.
std::int64_t nodeCount(double span, double step) {
  const double count = std::round(span * (1.0 / step) + 1.0);
  if (!(count >= std::numeric_limits<std::int32_t>::min()) ||
      !(count <= std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int64_t>(count);
}

bool isGap(double value) { return std::trunc(value) == kGapValue; }

}  // namespace

bool RomanianGrid::value(std::int64_t column, std::int64_t row, int v, double& out) const {
  // Node (column, row) is node row * columns + column of the file. A column past the row's end
  // would be the next row's first node, the grid's west edge standing in for its eastern
  // neighbour: the patch would give a wrong correction as a good one, so it fails instead. Rows
  // are bounded by the file alone.
  if (column < 0 || column >= columns || row < 0 || v < 0 || v >= valuesPerNode) return false;
  const std::uint64_t stored = (file.size() - kHeaderSize) / 8;  // whole doubles after the header
  const auto perRow = static_cast<std::uint64_t>(columns);
  // Formed only below the file's size, so the index cannot wrap.
  if (perRow != 0 && static_cast<std::uint64_t>(row) > stored / perRow) return false;
  const std::uint64_t node = static_cast<std::uint64_t>(row) * perRow + static_cast<std::uint64_t>(column);
  if (node >= stored) return false;
  const std::uint64_t index = node * static_cast<std::uint64_t>(valuesPerNode) + static_cast<std::uint64_t>(v);
  if (index >= stored) return false;
  out = Grids::loadLittle<double>(file.data() + kHeaderSize + 8 * index);
  return true;
}

std::shared_ptr<const RomanianGrid> openRomanianGrid(const std::string& name, int valuesPerNode,
                                                     MapFileUse& use) {
  return loadGridFile(name, use, [valuesPerNode](const GridFileHandle& file) {
    return readRomanianGrid(file, valuesPerNode);
  });
}

std::shared_ptr<const RomanianGrid> readRomanianGrid(const GridFileHandle& file, int valuesPerNode) {
  const Grids::ByteReader reader(file.data(), file.size());
  auto grid = std::make_shared<RomanianGrid>();
  if (!reader.read(0, grid->x0) || !reader.read(8, grid->x1) || !reader.read(16, grid->y0) ||
      !reader.read(24, grid->y1) || !reader.read(32, grid->dx) || !reader.read(40, grid->dy))
    return nullptr;
  if (!Grids::allFinite({grid->x0, grid->x1, grid->y0, grid->y1, grid->dx, grid->dy})) return nullptr;
  if (!(grid->dx > 0) || !(grid->dy > 0)) return nullptr;
  // No count is refused: a row shorter than the patch fails every patch (value() keeps a patch to
  // its rows), and a maximum below the minimum leaves no point inside. The file's length is not
  // held to the header either: a node beyond the end fails the patch that needs it (value()
  // checks every read against the file), the rest of the grid is used.
  grid->columns = nodeCount(grid->x1 - grid->x0, grid->dx);
  grid->valuesPerNode = valuesPerNode;
  grid->file = file;
  return grid;
}

int Interpolation_1D::locatePatch() {
  const RomanianGrid& g = *grid_;
  if (!(x_ > g.x0 + g.dx) || !(x_ < g.x1 - g.dx) || !(y_ > g.y0 + g.dy) || !(y_ < g.y1 - g.dy)) return -1;
  const double rx = 1.0 / g.dx, ry = 1.0 / g.dy;
  const double I = std::trunc((x_ - g.x0) * rx);
  const double J = std::trunc((y_ - g.y0) * ry);
  const double u = (x_ - (I * g.dx + g.x0)) * rx;
  const double v = (y_ - (J * g.dy + g.y0)) * ry;
  double vj = 1.0;
  for (int j = 0; j < 4; ++j, vj *= v) {
    double ui = 1.0;
    for (int i = 0; i < 4; ++i, ui *= u) monomials_[4 * j + i] = ui * vj;
  }
  // A step near the smallest double puts the cell past any file, or its reciprocal at infinity:
  // limited before the conversion, such a cell is one that no file holds.
  firstColumn_ = static_cast<std::int64_t>(std::min(I, kFarCell)) - 1;
  firstRow_ = static_cast<std::int64_t>(std::min(J, kFarCell)) - 1;
  return 0;
}

bool Interpolation_1D::readPatch(int v, double (&nodes)[16]) const {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double value = 0;
      if (!grid_->value(firstColumn_ + c, firstRow_ + r, v, value) || isGap(value)) return false;
      nodes[4 * r + c] = value;
    }
  }
  return true;
}

int Interpolation_1D::interpolate() {
  if (grid_ == nullptr || locatePatch() != 0) return -1;
  double nodes[16];
  if (!readPatch(0, nodes)) return -1;
  BSplineInterpolation patch;
  value_ = patch.evaluate(monomials_, nodes);
  return std::isfinite(value_) ? 0 : -1;
}

int Interpolation_2D::interpolate() {
  if (grid_ == nullptr || grid_->valuesPerNode != 2 || locatePatch() != 0) return -1;
  double firstNodes[16], secondNodes[16];
  if (!readPatch(0, firstNodes) || !readPatch(1, secondNodes)) return -1;
  BSplineInterpolation patch;
  first_ = patch.evaluate(monomials_, firstNodes);
  second_ = patch.evaluate(monomials_, secondNodes);
  value_ = first_;
  return std::isfinite(first_) && std::isfinite(second_) ? 0 : -1;
}

double BSplineInterpolation::evaluate(const double (&monomials)[16], const double (&nodes)[16]) {
  result_ = BicubicPatch(monomials, nodes);
  return result_;
}

}  // namespace SpacialReferencing
