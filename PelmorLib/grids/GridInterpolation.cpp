#include "grids/GridInterpolation.h"

#include <algorithm>

namespace SpacialReferencing::Grids {
namespace {

constexpr int kStencilSize[] = {1, 2, 3, 4, 4};

// One axis of the window. distance is the point's distance from node 1 along the axis, step
// the spacing, count the nodes on it. Gives the first node of the window and the parameter.
void selectAxis(int method, double distance, double step, int count, int& first, double& t) {
  // The nearest node, computed in double and limited before the conversion so that a point far
  // outside cannot overflow it.
  const double position = std::clamp(distance / step + 1.5, -2.0, count + 3.0);
  int nearest = static_cast<int>(position);
  // The node before the point: the nearest one, or the one before it when the nearest lies past
  // the point.
  int before = nearest;
  if ((nearest - 1) * step > distance) --before;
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
      t = (distance - (anchor - 2) * step) / (3 * step);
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

bool selectStencil(const GridGeometry& grid, int method, double x1, double x2, Stencil& stencil) {
  if (method < kNearest || method > kBicubicPatch) return false;
  if (!std::isfinite(x1) || !std::isfinite(x2)) return false;
  stencil.size = kStencilSize[method];
  if (grid.rows < stencil.size || grid.columns < stencil.size) return false;
  selectAxis(method, grid.north - x1, grid.step1, grid.rows, stencil.row, stencil.t1);
  selectAxis(method, x2 - grid.west, grid.step2, grid.columns, stencil.column, stencil.t2);
  return true;
}

}  // namespace SpacialReferencing::Grids
