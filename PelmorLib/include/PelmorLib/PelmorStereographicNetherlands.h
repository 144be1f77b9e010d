#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// The double stereographic projection written with isometric latitudes, the spherical distance
// and the azimuth from the origin, as for the Dutch RD grid. It gives the coordinates of
// PelmorObliqueStereographic70 (within 1e-7 m), north and south of the equator.
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse, longitudes
// not reduced.
//
// A NaN or infinite first or second input fails with the inputs in the outputs. The inverse
// latitude iteration stops at 2e-11 rad or after 100 steps with the latitude reached; a result
// that is not finite (the antipode of the origin) fails with NaN in all three outputs.
class PELMORLIB_API PelmorStereographicNetherlands : public PelmorNaturalOrigin {
 public:
  PelmorStereographicNetherlands(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                                 double falseEasting, double falseNorthing, double semiMajorAxis,
                                 double flattening, double primeMeridian);
  PelmorStereographicNetherlands(const PelmorStereographicNetherlands& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorStereographicNetherlands* clone() const override;
  PelmorStereographicNetherlands* create() const override;

 private:
  double e2_, e_, b0_, cosB0_, sinB0_, R_, q0_, n_, w0_, m_;
};

}  // namespace SpacialReferencing
