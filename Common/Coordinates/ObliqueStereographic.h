#pragma once
// The stereographic projection of the ellipsoid through its conformal latitude (Snyder, Map
// Projections - A Working Manual, 1987, pp. 154-163), in the oblique, equatorial (|phi0| < 1e-12)
// and polar (within 1e-12 of a pole) aspects, on the fixed ellipsoid a = 6378137 m,
// e^2 = 0.00669438006998. Angles are radians, north and east metres. The local plane of the
// coordinate converter uses it with scale factor 1 and no false origin.
//
// The inverse iterates the latitude to 1e-12 rad, at most 20 evaluations; a point within 0.1 mm of
// the origin is the origin. Both always return true; the inputs are not checked.

bool ObliqueStereographicForward(double originLatitude, double originLongitude, double scale,
                                 double falseNorthing, double falseEasting, double latitude, double longitude,
                                 double& north, double& east);
bool ObliqueStereographicInverse(double originLatitude, double originLongitude, double scale,
                                 double falseNorthing, double falseEasting, double north, double east,
                                 double& latitude, double& longitude);
