/*
 * Converts points between latitude and longitude in radians and Romanian northing and easting, in
 * either direction. The constructor stores two sets of plane parameters, one per direction, and
 * opens the grid file; each conversion then builds a short-lived step object from that grid, its
 * own parameter set and the ellipsoid. Angles go to and from the step in degrees, and height
 * passes through unchanged.
 */
#include <cmath>

#include "PelmorLib/PelmorTransDatRo.h"
#include "core/Nan.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/romania/Stereo70.h"

namespace SpacialReferencing {
namespace {

constexpr double kDegrees = 57.29577951308232;
constexpr double kRadians = 0.017453292519943295;
constexpr double kSecondsPerRadian = 206264.80624709636;
constexpr double kPartsPerMillion = 1000000.0;

}  // namespace

// A null file name becomes an empty one, and an empty one opens no grid, so forward and inverse
// then return false. The initialiser of grid_ reads fileName_ and use_, so the class must declare
// those two before it.
PelmorTransDatRo::PelmorTransDatRo(double northingOffset, double eastingOffset, double rotation,
                                   double scaleDifference, double northingOffsetInverse,
                                   double eastingOffsetInverse, double rotationInverse,
                                   double scaleDifferenceInverse, const char* gridFileName,
                                   double semiMajorAxis, double flattening, double primeMeridian)
    : northingOffset_(northingOffset),
      eastingOffset_(eastingOffset),
      rotation_(rotation),
      scaleDifference_(scaleDifference),
      northingOffsetInverse_(northingOffsetInverse),
      eastingOffsetInverse_(eastingOffsetInverse),
      rotationInverse_(rotationInverse),
      scaleDifferenceInverse_(scaleDifferenceInverse),
      fileName_(gridFileName != nullptr ? gridFileName : ""),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian),
      grid_(fileName_.empty() ? nullptr : openRomanianGrid(fileName_, 2, use_)) {}

PelmorTransDatRo::~PelmorTransDatRo() = default;

bool PelmorTransDatRo::forward(double latitude, double longitude, double h, double& northing, double& easting,
                               double& height) const {
  // Setting NaN first means that each early return below leaves NaN in the three outputs.
  setNaN(northing, easting, height);
  // The test on f_ also protects the division 1.0 / f_ below.
  if (!grid_ || f_ == 0 || std::isnan(latitude) || std::isnan(longitude)) return false;
  // The step takes easting before northing, scale in parts per million and rotation in arc
  // seconds: a stored scale of 0.000002 is passed as 2.
  ETRS89Stereo70or30 step(grid_.get(), eastingOffset_, northingOffset_, scaleDifference_ * kPartsPerMillion,
                          rotation_ * kSecondsPerRadian, a_, 1.0 / f_);
  if (step.compute(latitude * kDegrees, longitude * kDegrees) != 0) return false;
  if (!finite2(step.northing(), step.easting())) return false;
  northing = step.northing();
  easting = step.easting();
  height = h;
  return true;
}

bool PelmorTransDatRo::inverse(double northing, double easting, double h, double& latitude, double& longitude,
                               double& height) const {
  setNaN(latitude, longitude, height);
  if (!grid_ || f_ == 0 || std::isnan(northing) || std::isnan(easting)) return false;
  // The reverse direction has its own stored parameters; they are not derived by negating the
  // forward ones.
  Stereo70or30ETRS89 step(grid_.get(), eastingOffsetInverse_, northingOffsetInverse_,
                          scaleDifferenceInverse_ * kPartsPerMillion, rotationInverse_ * kSecondsPerRadian,
                          a_, 1.0 / f_);
  // Easting goes first here, the reverse of this method's own parameter order.
  if (step.compute(easting, northing) != 0) return false;
  if (!finite2(step.latitude(), step.longitude())) return false;
  latitude = step.latitude() * kRadians;
  longitude = step.longitude() * kRadians;
  height = h;
  return true;
}

PelmorTransDatRo::PelmorTransDatRo(const PelmorTransDatRo& other) = default;

PelmorTransDatRo* PelmorTransDatRo::clone() const {
  auto* copy = new PelmorTransDatRo(*this);
  // Without a grid the clone still exists, but its conversions return false. The caller owns the
  // returned object.
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

// The zero flattening alone makes forward and inverse of this object return false.
PelmorTransDatRo* PelmorTransDatRo::create() const {
  return new PelmorTransDatRo(0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0);
}

namespace {

std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  const auto source = p.ellipsoid("_SOURCE");
  return std::make_unique<PelmorTransDatRo>(
      p.number("PAR_NORTHING_OFFSET"), p.number("PAR_EASTING_OFFSET"),
      p.number("PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES"),
      p.number("PAR_SCALE_DIFFERENCE"), p.number("PAR_NORTHING_OFFSET_INV"),
      p.number("PAR_EASTING_OFFSET_INV"),
      p.number("PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES_INV"),
      p.number("PAR_SCALE_DIFFERENCE_INV"), p.text("PAR_EASTING_AND_NORTHING_DIFFERENCE_FILE").c_str(),
      source.semiMajorAxis, source.flattening, source.primeMeridian);
}

const Scripts::ModelRegistration kRow("MDL_TRANS_DAT_RO", build);

}  // namespace
}  // namespace SpacialReferencing
