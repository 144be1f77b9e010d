/*
 * Runs a chain of transformations as one: forward goes through the links in the order they were
 * appended, inverse goes back from the last to the first. The first failing link stops the chain
 * with NaN. An empty chain returns the input and true.
 */
#include "PelmorLib/PelmorJointAdapter.h"

#include <memory>

#include "core/Nan.h"

namespace SpacialReferencing {

PelmorJointAdapter::PelmorJointAdapter() = default;

PelmorJointAdapter::~PelmorJointAdapter() = default;

// The link keeps a clone; the given object is deleted on return.
void PelmorJointAdapter::append(PelmorBase* transformation, bool forwardFlag) {
  std::unique_ptr<PelmorBase> given(transformation);
  links_.emplace_back(given ? given->clone() : nullptr, forwardFlag);
}

bool PelmorJointAdapter::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  for (const PelmorHolder& link : links_) {
    // Inputs are passed by value, so y1 to y3 can carry the point from link to link.
    if (!link.forward(y1, y2, y3, y1, y2, y3)) {
      setNaN(y1, y2, y3);
      return false;
    }
  }
  return true;
}

bool PelmorJointAdapter::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  for (auto link = links_.rbegin(); link != links_.rend(); ++link) {
    if (!link->inverse(y1, y2, y3, y1, y2, y3)) {
      setNaN(y1, y2, y3);
      return false;
    }
  }
  return true;
}

PelmorJointAdapter* PelmorJointAdapter::clone() const { return new PelmorJointAdapter(*this); }

PelmorJointAdapter* PelmorJointAdapter::create() const { return new PelmorJointAdapter(); }

}  // namespace SpacialReferencing
