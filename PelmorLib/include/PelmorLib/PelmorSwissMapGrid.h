#pragma once

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {

// The Swiss oblique conformal cylindrical projection by the rigorous formulas of the Swiss
// federal survey (swisstopo, "Formulas and constants for the calculation of the Swiss conformal
// cylindrical projection and for the transformation between coordinate systems", 2016):
// ellipsoid -> conformal sphere of radius R -> sphere rotated so that the projection centre lies
// on its equator -> Mercator. forward: (latitude, longitude, h) -> (northing, easting, h);
// inverse the reverse. The height passes through, NaN included; the prime meridian is kept but
// takes no part. Agreement with PROJ's somerc is better than 1 micrometre over Switzerland.
//
// A NaN or infinite first or second input fails with the inputs in the outputs. The inverse
// latitude iteration stops at 1e-14 rad or after 100 steps; non-convergence or a result that is
// not finite fails with NaN in all three.
class PELMORLIB_API PelmorSwissMapGrid : public PelmorBase {
 public:
  // Northing before easting.
  PelmorSwissMapGrid(double latitudeOfProjectionCentre, double longitudeOfProjectionCentre,
                     double northingAtProjectionCentre, double eastingAtProjectionCentre,
                     double semiMajorAxis, double flattening, double primeMeridianLongitude);
  PelmorSwissMapGrid(const PelmorSwissMapGrid& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorSwissMapGrid* clone() const override;
  PelmorSwissMapGrid* create() const override;

 private:
  double isometricLatitude(double latitude) const;

  [[maybe_unused]] double phi0_, lambda0_, n0_, e0_, a_, f_, primeMeridian_;
  double e2_, e_, radius_, alpha_, sinB0_, cosB0_, k_;
  // The centre: its isometric latitude, its sphere latitude b0 and tan(pi/4 + b0/2).
  double psi0_, b0_, tanB0_;
};

}  // namespace SpacialReferencing
