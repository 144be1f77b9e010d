#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"
#include "PelmorLib/TransverseMercatorSeries.h"

namespace SpacialReferencing {

// Transverse Mercator (EPSG method 9807) by Krüger's series in the third flattening n to n^6, the
// method of PROJ's default tmerc (Karney 2011, "Transverse Mercator with an accuracy of a few
// nanometers", eqs. 7-9, 11, 35 and 36): the geodetic latitude goes to the conformal one in closed
// form, the sphere's transverse Mercator follows, and the alpha series maps it to the ellipsoid;
// the inverse runs the beta series and returns to the geodetic latitude by its series in n (no
// iteration). The latitude of origin enters as its meridian arc (the rectifying latitude times A).
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse. Input and
// output longitudes refer to the prime meridian (its Greenwich longitude is added forward and
// subtracted inverse); the central meridian is counted from Greenwich. Inverse longitudes are
// not reduced.
//
// Accuracy against PROJ's tmerc on WGS 84: a few nanometres within 10 degrees of the central
// meridian, both ways (the series' own error stays below 5 nm out to 4000 km from it).
//
// A scale factor not above 0 (also the object made by create) and a NaN or infinite first or
// second input fail with the inputs in the outputs; a result that is not finite fails with NaN
// in all three outputs.
class PELMORLIB_API PelmorTransverseMercator : public PelmorNaturalOrigin {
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

 protected:
  // orientation -1 reverses both grid axes about the false origin (the south-orientated form).
  PelmorTransverseMercator(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                           double falseEasting, double falseNorthing, double semiMajorAxis, double flattening,
                           double primeMeridian, double orientation);

 private:
  TransverseMercatorSeries series_;
  double M0_;
};

}  // namespace SpacialReferencing
