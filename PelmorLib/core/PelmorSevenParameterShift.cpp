/*
 * Carries a point between two earth-centred systems with three shifts, three rotations and a
 * scale. forward and inverse both go through shift, which turns latitude, longitude and height
 * into X, Y, Z where that end has an ellipsoid, applies the matrix it is given, and converts back
 * at the other end. The matrices start as identity here, and a derived constructor fills in both.
 */
#include "PelmorLib/PelmorSevenParameterShift.h"

#include <cmath>

#include "core/Nan.h"

namespace SpacialReferencing {
namespace {

bool hasEllipsoid(double a) { return a > 0.0; }  // false for NaN too

// A null converter means that this end already works in X, Y, Z.
std::unique_ptr<PelmorGeodetic> makeConverter(double a, double f, double pm) {
  if (!hasEllipsoid(a)) return nullptr;
  return std::make_unique<PelmorGeodetic>(a, f, pm);
}

// out must not be the same array as v, because each row reads the whole of v.
void multiply(const double* m, const double v[3], double out[3]) {
  for (int r = 0; r < 3; ++r) out[r] = m[3 * r] * v[0] + m[3 * r + 1] * v[1] + m[3 * r + 2] * v[2];
}

}  // namespace

// ds is a plain fraction: 0.000001 stands for one part per million and makes scale_ 1.000001.
PelmorSevenParameterShift::PelmorSevenParameterShift(double tx, double ty, double tz, double rx, double ry,
                                                     double rz, double ds, double sourceA, double sourceF,
                                                     double sourcePm, double targetA, double targetF,
                                                     double targetPm)
    : tx_(tx),
      ty_(ty),
      tz_(tz),
      rx_(rx),
      ry_(ry),
      rz_(rz),
      ds_(ds),
      sourceA_(sourceA),
      sourceF_(sourceF),
      sourcePm_(sourcePm),
      targetA_(targetA),
      targetF_(targetF),
      targetPm_(targetPm),
      scale_(1.0 + ds),
      inverseScale_(1.0 / (1.0 + ds)),
      rotation_{1, 0, 0, 0, 1, 0, 0, 0, 1},
      inverseRotation_{1, 0, 0, 0, 1, 0, 0, 0, 1},
      source_(makeConverter(sourceA, sourceF, sourcePm)),
      target_(makeConverter(targetA, targetF, targetPm)) {}

// The converters are owned by one object each, so a copy needs clones of its own.
PelmorSevenParameterShift::PelmorSevenParameterShift(const PelmorSevenParameterShift& other)
    : PelmorBase(other),
      tx_(other.tx_),
      ty_(other.ty_),
      tz_(other.tz_),
      rx_(other.rx_),
      ry_(other.ry_),
      rz_(other.rz_),
      ds_(other.ds_),
      sourceA_(other.sourceA_),
      sourceF_(other.sourceF_),
      sourcePm_(other.sourcePm_),
      targetA_(other.targetA_),
      targetF_(other.targetF_),
      targetPm_(other.targetPm_),
      scale_(other.scale_),
      inverseScale_(other.inverseScale_),
      source_(other.source_ ? other.source_->clone() : nullptr),
      target_(other.target_ ? other.target_->clone() : nullptr) {
  for (int i = 0; i < 9; ++i) {
    rotation_[i] = other.rotation_[i];
    inverseRotation_[i] = other.inverseRotation_[i];
  }
}

PelmorSevenParameterShift::~PelmorSevenParameterShift() = default;

bool PelmorSevenParameterShift::shift(const double* matrix, bool towardsTarget, double x1, double x2,
                                      double x3, double& y1, double& y2, double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  // A refusal here, or in the conversion to X, Y, Z below, leaves the input in the outputs; a
  // result that is not finite gives NaN.
  if (std::isnan(x1) || std::isnan(x2)) return false;
  const PelmorGeodetic* from = towardsTarget ? source_.get() : target_.get();
  const PelmorGeodetic* to = towardsTarget ? target_.get() : source_.get();
  const bool heightMissing = std::isnan(x3);
  // Without an ellipsoid at an end there is no height to drop: X, Y, Z are all needed.
  if (heightMissing && (from == nullptr || to == nullptr)) return false;

  double v[3] = {x1, x2, x3};
  // A missing height is taken as 0 to get a place in space, and the result's height is set back to
  // NaN at the end.
  if (from != nullptr && !from->inverse(x1, x2, heightMissing ? 0.0 : x3, v[0], v[1], v[2])) return false;

  double w[3];
  if (towardsTarget) {
    multiply(matrix, v, w);
    // The shift comes after rotation and scale, so the other direction has to take it off first.
    w[0] = scale_ * w[0] + tx_;
    w[1] = scale_ * w[1] + ty_;
    w[2] = scale_ * w[2] + tz_;
  } else {
    const double d[3] = {v[0] - tx_, v[1] - ty_, v[2] - tz_};
    multiply(matrix, d, w);
    for (double& c : w) c *= inverseScale_;
  }

  // Without an ellipsoid at the far end, X, Y, Z themselves are the result.
  double out[3] = {w[0], w[1], w[2]};
  if (to != nullptr) to->forward(w[0], w[1], w[2], out[0], out[1], out[2]);
  if (!std::isfinite(out[0]) || !std::isfinite(out[1]) || !std::isfinite(out[2])) {
    setNaN(y1, y2, y3);
    return false;
  }
  copyPoint(out[0], out[1], heightMissing ? kNaN : out[2], y1, y2, y3);
  return true;
}

bool PelmorSevenParameterShift::forward(double x1, double x2, double x3, double& y1, double& y2,
                                        double& y3) const {
  return shift(rotation_, true, x1, x2, x3, y1, y2, y3);
}

bool PelmorSevenParameterShift::inverse(double x1, double x2, double x3, double& y1, double& y2,
                                        double& y3) const {
  return shift(inverseRotation_, false, x1, x2, x3, y1, y2, y3);
}

}  // namespace SpacialReferencing
