/*
 * Changes the height of a point and leaves its horizontal position as given. The first link leads
 * to the system of the second, the height model; forward takes the model's height, while inverse
 * runs the model backwards and then returns through the first link. Links have to be appended in
 * that order.
 */
#include "PelmorLib/PelmorGeoidAdapter.h"

#include <iterator>
#include <memory>

#include "core/Nan.h"

namespace SpacialReferencing {

PelmorGeoidAdapter::PelmorGeoidAdapter() = default;

PelmorGeoidAdapter::~PelmorGeoidAdapter() = default;

// Takes ownership: the link stores a clone and the given object is deleted on return. A null
// becomes an empty holder, which fails when run.
void PelmorGeoidAdapter::append(PelmorBase* transformation, bool forwardFlag) {
  std::unique_ptr<PelmorBase> given(transformation);
  links_.emplace_back(given ? given->clone() : nullptr, forwardFlag);
}

bool PelmorGeoidAdapter::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  if (links_.size() < 2) return false;
  const PelmorHolder& toModel = links_.front();
  const PelmorHolder& model = *std::next(links_.begin());
  double t1, t2, t3, u1, u2, u3;
  if (!toModel.forward(x1, x2, x3, t1, t2, t3) || !model.forward(t1, t2, t3, u1, u2, u3)) {
    setNaN(y1, y2, y3);
    return false;
  }
  // y1 and y2 still hold the caller's position from copyPoint.
  y3 = u3;
  return true;
}

bool PelmorGeoidAdapter::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  if (links_.size() < 2) return false;
  const PelmorHolder& toModel = links_.front();
  const PelmorHolder& model = *std::next(links_.begin());
  double t1, t2, t3, u1, u2, u3, c1, c2, c3;
  // The model's inverse gets the horizontal position in its own system and the caller's height.
  if (!toModel.forward(x1, x2, x3, t1, t2, t3) || !model.inverse(t1, t2, x3, u1, u2, u3) ||
      !toModel.inverse(u1, u2, u3, c1, c2, c3)) {
    setNaN(y1, y2, y3);
    return false;
  }
  y3 = c3;
  return true;
}

PelmorGeoidAdapter* PelmorGeoidAdapter::clone() const { return new PelmorGeoidAdapter(*this); }

PelmorGeoidAdapter* PelmorGeoidAdapter::create() const { return new PelmorGeoidAdapter(); }

}  // namespace SpacialReferencing
