/*
 * Owns one transformation together with the direction in which it is to be used, so that adapters
 * can chain steps without knowing which way each one runs. forward and inverse both go through
 * run, which turns an empty holder or an exception into NaN and false.
 */
#include "PelmorLib/PelmorHolder.h"

#include "core/Nan.h"

namespace SpacialReferencing {

PelmorHolder::PelmorHolder(PelmorBase* transformation, bool forwardFlag)
    : held_(transformation), forwardFlag_(forwardFlag) {}

PelmorHolder::PelmorHolder(const PelmorHolder& other)
    : PelmorBase(other),
      held_(other.held_ ? other.held_->clone() : nullptr),
      forwardFlag_(other.forwardFlag_) {}

PelmorHolder& PelmorHolder::operator=(const PelmorHolder& other) {
  if (this == &other) return *this;
  // The clone is made before reset deletes the old object, so a throwing clone leaves this holder
  // as it was.
  held_.reset(other.held_ ? other.held_->clone() : nullptr);
  forwardFlag_ = other.forwardFlag_;
  return *this;
}

PelmorHolder::~PelmorHolder() = default;

bool PelmorHolder::run(bool ownDirection, double x1, double x2, double x3, double& y1, double& y2,
                       double& y3) const {
  if (!held_) {
    setNaN(y1, y2, y3);
    return false;
  }
  try {
    return ownDirection ? held_->forward(x1, x2, x3, y1, y2, y3) : held_->inverse(x1, x2, x3, y1, y2, y3);
  } catch (...) {
    setNaN(y1, y2, y3);
    return false;
  }
}

bool PelmorHolder::forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  return run(forwardFlag_, x1, x2, x3, y1, y2, y3);
}

bool PelmorHolder::inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  // With forwardFlag_ false, inverse calls the held object's forward.
  return run(!forwardFlag_, x1, x2, x3, y1, y2, y3);
}

PelmorHolder* PelmorHolder::clone() const { return new PelmorHolder(*this); }

PelmorHolder* PelmorHolder::create() const { return new PelmorHolder(nullptr, true); }

}  // namespace SpacialReferencing
