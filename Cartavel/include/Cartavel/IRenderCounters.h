#pragma once
// What the last frame drew: the screen positions of its single points.

#include "Cartavel/ValueTypes.h"

#include <boost/noncopyable.hpp>

namespace Cartavel {

class IRenderCounters : private boost::noncopyable {
 public:
  virtual int GetPointCount() = 0;
  // {first, end} of the points, {null, null} when none; valid until the next frame begins.
  virtual ValueRange<const PointF*> GetPoints() = 0;

 protected:
  ~IRenderCounters() = default;
};

}  // namespace Cartavel
