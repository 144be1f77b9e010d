/*
 * Converts heights between the ellipsoid and the quasi-geoid with an anomaly interpolated from a
 * grid file, leaving latitude and longitude unchanged. The model's forward and inverse turn
 * radians into degrees and hand the point to a short-lived step object, which borrows the model's
 * grid and keeps the new height. Since both directions look up the same position, inverse undoes
 * forward without iterating.
 */
#include <cmath>

#include "PelmorLib/PelmorRomanianQgeoid.h"
#include "core/Nan.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/romania/QuasiGeoid.h"

namespace SpacialReferencing {
namespace {

constexpr double kDegrees = 57.29577951308232;

}  // namespace

int ETRS89HMN::compute(double latitudeDegrees, double longitudeDegrees, double height) {
  // The interpolation takes longitude before latitude, the reverse of this method's own order.
  Interpolation_1D anomaly(grid_, longitudeDegrees, latitudeDegrees);
  if (anomaly.interpolate() != 0) return -1;
  // With an anomaly of 40, a height of 100 becomes 60, and HMNETRS89 adds the 40 back. A failed
  // lookup returns before height_ is set.
  height_ = height - anomaly.value();
  return 0;
}

int HMNETRS89::compute(double latitudeDegrees, double longitudeDegrees, double height) {
  Interpolation_1D anomaly(grid_, longitudeDegrees, latitudeDegrees);
  if (anomaly.interpolate() != 0) return -1;
  height_ = height + anomaly.value();
  return 0;
}

PelmorRomanianQgeoid::PelmorRomanianQgeoid(const char* geoidModelFile)
    : fileName_(geoidModelFile != nullptr ? geoidModelFile : ""),
      grid_(fileName_.empty() ? nullptr : openRomanianGrid(fileName_, 1, use_)) {}

PelmorRomanianQgeoid::~PelmorRomanianQgeoid() = default;

bool PelmorRomanianQgeoid::forward(double latitude, double longitude, double h, double& latitudeOut,
                                   double& longitudeOut, double& height) const {
  copyPoint(latitude, longitude, h, latitudeOut, longitudeOut, height);
  if (std::isnan(latitude) || std::isnan(longitude) || std::isnan(h) || !grid_) return false;
  ETRS89HMN step(grid_.get());
  if (step.compute(latitude * kDegrees, longitude * kDegrees, h) != 0) return false;
  height = step.height();
  return true;
}

bool PelmorRomanianQgeoid::inverse(double latitude, double longitude, double h, double& latitudeOut,
                                   double& longitudeOut, double& height) const {
  copyPoint(latitude, longitude, h, latitudeOut, longitudeOut, height);
  if (std::isnan(latitude) || std::isnan(longitude) || std::isnan(h) || !grid_) return false;
  HMNETRS89 step(grid_.get());
  if (step.compute(latitude * kDegrees, longitude * kDegrees, h) != 0) return false;
  height = step.height();
  return true;
}

PelmorRomanianQgeoid::PelmorRomanianQgeoid(const PelmorRomanianQgeoid& other) = default;

// A clone can end up without a grid even if its source has one; its conversions then return false.
PelmorRomanianQgeoid* PelmorRomanianQgeoid::clone() const {
  auto* copy = new PelmorRomanianQgeoid(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

PelmorRomanianQgeoid* PelmorRomanianQgeoid::create() const { return new PelmorRomanianQgeoid(""); }

namespace {

const Scripts::ModelRegistration kRow("MDL_ROMANIAN_QGEOID", Scripts::geoidFileModel<PelmorRomanianQgeoid>);

}  // namespace
}  // namespace SpacialReferencing
