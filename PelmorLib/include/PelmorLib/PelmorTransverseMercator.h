#pragma once

#include "PelmorLib/PelmorBase.h"
#include "PelmorLib/TransverseMercatorSeries.h"

namespace SpacialReferencing {

// Transverse Mercator in the USGS series form (EPSG method 9807 as IOGP Guidance Note 7-2 gives
// it; Snyder, "Map Projections: A Working Manual", 1987, eqs. 8-9 to 8-10 and 8-17 to 8-18):
// meridian arc to e^6, forward series to A^6, footpoint latitude to e1^4, inverse series to D^6.
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse. Input and
// output longitudes refer to the prime meridian (its Greenwich longitude is added forward and
// subtracted inverse); the central meridian is counted from Greenwich. Inverse longitudes are
// not reduced.
//
// Accuracy against the exact projection (measured on WGS 84, latitudes 0 to 80 degrees): 0.9 mm
// forward and 0.4 mm inverse within 3 degrees of the central meridian (the e^6 meridian arc),
// 11 mm / 47 mm at 3 to 6 degrees, 0.4 m / 1.7 m at 10 degrees and 7 m / 32 m at 15 degrees.
//
// A scale factor not above 0 (also the object made by create) and a NaN or infinite first or
// second input fail with the inputs in the outputs; a result that is not finite fails with NaN
// in all three outputs.
class PELMORLIB_API PelmorTransverseMercator : public PelmorBase {
 public:
  PelmorTransverseMercator(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                           double falseEasting, double falseNorthing, double semiMajorAxis, double flattening,
                           double primeMeridian);
  PelmorTransverseMercator(const PelmorTransverseMercator& other) = default;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorTransverseMercator* clone() const override;
  PelmorTransverseMercator* create() const override;

 private:
  [[maybe_unused]] double phi0_, lambda0_, k0_, fe_, fn_, a_, f_, primeMeridian_;
  TransverseMercatorSeries series_;
  double M0_;
};

}  // namespace SpacialReferencing
