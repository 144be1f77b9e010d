/*
 * Converts between ellipsoidal and gravity-related heights with a geoid grid in latitude and
 * longitude. Both directions run through apply, which differs only in the sign given to the
 * undulation. Latitude and longitude pass through unchanged, so the inverse looks up the same
 * undulation that forward used.
 */
#include "PelmorLib/PelmorGeographic3dGeoid.h"

#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "grids/GeoidGridLoader.h"

namespace SpacialReferencing {

PelmorGeographic3dGeoid::PelmorGeographic3dGeoid(const char* fileName)
    : fileName_(fileName != nullptr ? fileName : "") {
  // Loaded in the body rather than the initialiser list because the loader is handed
  // longitudeWrap_, which must already be initialised.
  grid_ = loadGridFile(fileName_, use_, [this](const GridFileHandle& file) {
    return Grids::loadGeographic3dGeoid(file, longitudeWrap_);
  });
}

PelmorGeographic3dGeoid::~PelmorGeographic3dGeoid() = default;

// Neither wraps the longitude nor tests the bounds; apply does both before it asks the grid.
double PelmorGeographic3dGeoid::InterpolateGeoidGrid(double latitude, double longitude) const {
  if (!grid_) return kNaN;
  return grid_->undulation(latitude, longitude);
}

bool PelmorGeographic3dGeoid::apply(double latitude, double longitude, double height, double sign, double& y1,
                                    double& y2, double& y3) const {
  // Copied first, so that a point refused below comes back as it was given.
  copyPoint(latitude, longitude, height, y1, y2, y3);
  if (!grid_ || std::isnan(latitude) || std::isnan(longitude) || std::isnan(height)) return false;
  double gridLongitude = longitude;
  // Moves a longitude of the opposite sign by a full turn. With a wrap of 1, -0.5 becomes about
  // 5.783; with -1, 0.5 becomes about -5.783. Only the lookup uses the moved value.
  if (longitudeWrap_ != 0 && longitudeWrap_ * longitude < 0) gridLongitude += longitudeWrap_ * kTwoPi;
  if (!grid_->geometry.contains(latitude, gridLongitude)) return false;
  const double N = grid_->undulation(latitude, gridLongitude);
  if (!std::isfinite(N) || N > 900.0) return false;
  y3 = height + sign * N;  // an infinite height stays the input's own infinity
  return true;
}

// With h = 100 and N = 45 this gives 55, and the inverse gives 55 + 45 = 100.
bool PelmorGeographic3dGeoid::forward(double latitude, double longitude, double h, double& y1, double& y2,
                                      double& y3) const {
  return apply(latitude, longitude, h, -1.0, y1, y2, y3);
}

bool PelmorGeographic3dGeoid::inverse(double latitude, double longitude, double H, double& y1, double& y2,
                                      double& y3) const {
  return apply(latitude, longitude, H, 1.0, y1, y2, y3);
}

PelmorGeographic3dGeoid::PelmorGeographic3dGeoid(const PelmorGeographic3dGeoid& other) = default;

PelmorGeographic3dGeoid* PelmorGeographic3dGeoid::clone() const {
  auto* copy = new PelmorGeographic3dGeoid(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

// The new object does not take over this one's file.
PelmorGeographic3dGeoid* PelmorGeographic3dGeoid::create() const { return new PelmorGeographic3dGeoid(""); }

namespace {

const Scripts::ModelRegistration kRow("MDL_GEOGRAPHIC3D_GEOID",
                                      Scripts::geoidFileModel<PelmorGeographic3dGeoid>);

}  // namespace
}  // namespace SpacialReferencing
