#include "grids/GridInterpolation.h"

#include <algorithm>

namespace SpacialReferencing::Grids {
namespace {

constexpr int kStencilSize[] = {1, 2, 3, 4, 4};

// One axis of the window. The nodes of the axis lie at origin + sign x (node - 1) x step (rows
// from the north limit southwards, sign -1; columns from the west limit eastwards, sign +1), and
// x is the point's coordinate on the axis. Gives the first node of the window and the parameter.
void selectAxis(int method, double origin, double sign, double x, double step, int count,
                CubicParameter cubic, int& first, double& t) {
  const double distance = sign > 0 ? x - origin : origin - x;
  // The nearest node, computed in double and limited before the conversion so that a point far
  // outside cannot overflow it.
  const double position = std::clamp(distance / step + 1.5, -2.0, count + 3.0);
  int nearest = static_cast<int>(position);
  // The node before the point: the nearest one, or the one before it when the nearest lies past
  // the point (south of it on a row axis, east of it on a column axis), told by the node's own
  // coordinate.
  const double nearestAt = origin + sign * (nearest - 1) * step;
  int before = nearest;
  if (sign > 0 ? nearestAt > x : nearestAt < x) --before;
  switch (method) {
    case kNearest:
      first = std::clamp(nearest, 1, count);
      t = 0;
      return;
    case kBilinear:
      first = std::clamp(before, 1, count - 1);
      t = (distance - (first - 1) * step) / step;
      return;
    case kBiquadratic: {
      const int centre = std::clamp(nearest, 2, count - 1);
      first = centre - 1;
      t = (distance - (centre - 1) * step) / step;
      return;
    }
    case kBicubic: {
      const int anchor = std::clamp(before, 2, count - 2);
      first = anchor - 1;
      const double past = distance - (anchor - 2) * step;
      t = cubic == CubicParameter::kStepsThenThird ? past / step / 3 : past / (3 * step);
      return;
    }
    default: {
      const int anchor = std::clamp(before, 2, count - 2);
      first = anchor - 1;
      t = (distance - (anchor - 1) * step) / step;
      return;
    }
  }
}

}  // namespace

bool selectStencil(const GridGeometry& grid, int method, double x1, double x2, Stencil& stencil,
                   CubicParameter cubic) {
  if (method < kNearest || method > kBicubicPatch) return false;
  if (!std::isfinite(x1) || !std::isfinite(x2)) return false;
  stencil.size = kStencilSize[method];
  if (grid.rows < stencil.size || grid.columns < stencil.size) return false;
  selectAxis(method, grid.north, -1.0, x1, grid.step1, grid.rows, cubic, stencil.row, stencil.t1);
  selectAxis(method, grid.west, 1.0, x2, grid.step2, grid.columns, cubic, stencil.column, stencil.t2);
  return true;
}

}  // namespace SpacialReferencing::Grids
