#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Normal Mercator on the ellipsoid (EPSG method 9804, variant A, when the latitude of origin is 0;
// a non-zero latitude of origin acts as the standard parallel of variant B, the equator scale
// being k0 times that parallel's). forward: (latitude, longitude, h) -> (northing, easting, h);
// inverse the reverse, longitudes not reduced.
//
// A NaN first or second input fails with the inputs in the outputs. The poles' northings are
// infinite: they fail the same way. NaN results are returned with success. The inverse latitude
// iteration (from pi/2 - 2 atan t) runs at least one step and stops at the first step that
// changes the latitude by less than 1.5e-10 rad; it fails with NaN in all three outputs after
// 100 steps.
class PelmorMercator1sp : public PelmorNaturalOrigin {
 public:
  PelmorMercator1sp(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                    double falseEasting, double falseNorthing, double semiMajorAxis, double flattening,
                    double primeMeridian);
  PelmorMercator1sp(const PelmorMercator1sp& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorMercator1sp* clone() const override;
  PelmorMercator1sp* create() const override;

 private:
  double e_, k_, K_;
};

}  // namespace SpacialReferencing
