/*
 * Converts between ellipsoidal and gravity-related heights with a geoid grid, looked up at the
 * first two coordinates as given. forward and inverse share apply and differ in the sign of the
 * undulation.
 */
#include "PelmorLib/PelmorGridGeoid.h"

#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "grids/GeoidGridLoader.h"

namespace SpacialReferencing {

// grid_ is loaded from fileName_ with use_, so those two must be initialised earlier.
PelmorGridGeoid::PelmorGridGeoid(const char* fileName)
    : fileName_(fileName != nullptr ? fileName : ""),
      grid_(loadGridFile(fileName_, use_, Grids::loadGridGeoid)) {}

PelmorGridGeoid::~PelmorGridGeoid() = default;

bool PelmorGridGeoid::apply(double latitude, double longitude, double height, double sign, double& y1,
                            double& y2, double& y3) const {
  copyPoint(latitude, longitude, height, y1, y2, y3);
  if (!grid_ || std::isnan(latitude) || std::isnan(longitude) || std::isnan(height)) return false;
  // Points outside the grid fail here, before the undulation is looked up.
  if (!grid_->geometry.contains(latitude, longitude)) return false;
  const double N = grid_->undulation(latitude, longitude);
  // A value that is not finite or exceeds 900 is refused, and the height stays as copied.
  if (!std::isfinite(N) || N > 900.0) return false;
  y3 = height + sign * N;
  // An infinite input height therefore fails, with y3 holding that same infinity.
  return std::isfinite(y3);
}

bool PelmorGridGeoid::forward(double latitude, double longitude, double h, double& y1, double& y2,
                              double& y3) const {
  return apply(latitude, longitude, h, -1.0, y1, y2, y3);
}

bool PelmorGridGeoid::inverse(double latitude, double longitude, double H, double& y1, double& y2,
                              double& y3) const {
  return apply(latitude, longitude, H, 1.0, y1, y2, y3);
}

PelmorGridGeoid::PelmorGridGeoid(const PelmorGridGeoid& other) = default;

PelmorGridGeoid* PelmorGridGeoid::clone() const {
  auto* copy = new PelmorGridGeoid(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

// Creates an object of the same class without this one's grid.
PelmorGridGeoid* PelmorGridGeoid::create() const { return new PelmorGridGeoid(""); }

namespace {

// Its construction during static initialisation ties the model's name to its builder.
const Scripts::ModelRegistration kRow("MDL_GRID_GEOID", Scripts::geoidFileModel<PelmorGridGeoid>);

}  // namespace
}  // namespace SpacialReferencing
