#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// The double stereographic projection written with isometric latitudes, the spherical distance
// and the azimuth from the origin, as for the Dutch RD grid. It gives the coordinates of
// PelmorObliqueStereographic70 (within 1e-7 m) north of the equator; its isometric latitudes take
// ln((1 + x)/(1 - x))/2 as -1 for a negative x, so south of the equator they part. forward:
// (latitude, longitude, h) -> (northing, easting, h); inverse the reverse, the longitude on the
// sphere by an arcsine (within a quarter turn of the meridian), longitudes not reduced.
//
// A NaN first or second input fails with the inputs in the outputs; so does a result with an
// infinity; NaN results are returned with success. The inverse latitude iteration stops at 2e-11
// rad or after 100 steps with the latitude reached.
class PelmorStereographicNetherlands : public PelmorNaturalOrigin {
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
