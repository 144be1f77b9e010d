#include <cmath>
#include <limits>
#include <memory>

#include "PelmorLib/PelmorMercator1sp.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// The latitude iteration goes on while a step changes it by 1.5e-10 rad or more; the helper stops
// at a change not above its tolerance, hence the next double below.
const double kLatitudeTolerance = std::nextafter(1.5e-10, 0.0);

}  // namespace

PelmorMercator1sp::PelmorMercator1sp(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                                     double falseEasting, double falseNorthing, double semiMajorAxis,
                                     double flattening, double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  const double e2 = Projection::eccentricitySquared(f_);
  e_ = std::sqrt(e2);
  const double s = std::sin(phi0_);
  k_ = std::cos(phi0_) / std::sqrt(1.0 - e2 * s * s);
  K_ = a_ * k0_ * k_;
}

bool PelmorMercator1sp::forward(double latitude, double longitude, double h, double& northing,
                                double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double s = std::sin(latitude);
  const double es = e_ * s;
  const double y = 0.5 * std::log((1.0 + s) / (1.0 - s) * std::pow((1.0 - es) / (1.0 + es), e_));
  // The poles' northings are infinite: they fail (see Projection::acceptResult).
  return Projection::acceptResult(fn_ + K_ * y, fe_ + (longitude - lambda0_) * K_, northing, easting, height);
}

bool PelmorMercator1sp::inverse(double northing, double easting, double h, double& latitude,
                                double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double lambda = (easting - fe_) / K_ + lambda0_;
  const double t = std::exp(-(northing - fn_) / K_);
  // The fixed point from pi/2 - 2 atan t, at least one step, while a step changes the latitude by
  // 1.5e-10 rad or more (on the sphere the first step changes nothing).
  double phi;
  if (!Projection::latitudeFromT(t, e_, kLatitudeTolerance, phi))
    return Projection::fail(latitude, longitude, height);
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorMercator1sp* PelmorMercator1sp::clone() const { return Projection::copyOf(*this); }

PelmorMercator1sp* PelmorMercator1sp::create() const { return Projection::blankOf<PelmorMercator1sp>(); }

namespace Scripts {
namespace {

const ModelRegistration kRows[] = {{"MPR_MERCATOR_1SP", naturalOriginModel<PelmorMercator1sp>}};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
