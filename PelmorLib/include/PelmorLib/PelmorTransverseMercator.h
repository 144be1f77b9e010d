#pragma once

#include "PelmorLib/PelmorProjectionOrigin.h"

namespace SpacialReferencing {

// Transverse Mercator (EPSG method 9807) in the USGS form of EPSG Guidance Note 7-2: the meridian
// arc to e^6, the forward series in A to A^6, the footpoint latitude by the rectifying-latitude
// series in e1 = n to e1^4, the inverse series in D to D^6.
// forward: (latitude, longitude, h) -> (northing, easting, h); inverse the reverse; the height
// passes through. Input and output longitudes refer to the prime meridian (its Greenwich longitude
// is added forward and subtracted inverse); the central meridian is counted from Greenwich.
// Longitude differences and inverse longitudes are not reduced. An inverse whose footpoint lies
// within 1e-12 rad of a pole gives that pole (the sign of northing - FN) on the central meridian.
//
// A scale factor not above 0 (also the object made by create) and a NaN first or second input
// fail with the inputs in the outputs.
class PelmorTransverseMercator : public PelmorNaturalOrigin {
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
  // The series themselves, after the checks of forward and inverse.
  bool planeForward(double latitude, double longitude, double& northing, double& easting, double& height) const;
  bool planeInverse(double northing, double easting, double& latitude, double& longitude, double& height) const;

 private:
  double eccentricitySquared_;        // (2 - f) f
  double secondEccentricitySquared_;  // e^2 / (1 - e^2)
  double thirdFlattening_;            // f / (2 - f), the e1 of the footpoint series
  double meridianArcAtOrigin_;        // M0
};

}  // namespace SpacialReferencing
