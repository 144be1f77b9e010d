#pragma once
// A point a leaf of the point index keeps, with the position it was placed at: a removal finds the
// extents it bounded even after the point moved, and a walk tests positions without reading the
// shapes.

#include "Cartavel/ValueTypes.h"

#include <boost/shared_ptr.hpp>

namespace Cartavel {

class SimplePointShape;

struct QuadTreeLeafEntry {
  PointD position;
  boost::shared_ptr<SimplePointShape> point;
};

}  // namespace Cartavel
