#pragma once

#include <memory>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace Grids {
struct ShiftGrid;
}

// The Hungarian national grid (EOV): the ellipsoid mapped onto a Gauss sphere by fixed
// polynomials, the sphere rotated so that the origin lies on an oblique equator, a spherical
// Mercator of radius R k0 with false easting and northing, and finally easting and northing
// corrections interpolated from a correction grid. forward: (latitude, longitude, h) ->
// (northing, easting, h); inverse the reverse. The Gauss-sphere constants are fixed, so the
// script's ellipsoid is kept and not used.
//
// The correction file (in the data folder; names leaving it are refused): a 76-byte header
// (8 identifier bytes, int32 version * 10 + order, then doubles maximum and minimum northing,
// northing step, minimum and maximum easting, easting step, easting and northing correction
// limits) and float32 pairs (easting correction, northing correction) row by row from the north
// west corner. Version 1, orders 1 to 4, positive steps, and a file of exactly the size the
// header gives; otherwise the object has no grid. A node whose correction exceeds its limit has
// no data.
//
// Both operations start with NaN in the horizontal outputs and the height copied, and fail
// leaving them so: a NaN input, no grid, a point without corrections, a 2.46e-18 guard of the
// sphere rotation. The inverse removes the correction by fixed-point iteration from a zero
// correction (1 mm, at most 100 steps; once the mean of the neighbouring nodes where the grid has
// no value) and fails when a corrected point leaves the grid or the iteration does not settle.
class PelmorHungarianEovProjection : public PelmorBase {
 public:
  PelmorHungarianEovProjection(double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor,
                               double falseEasting, double falseNorthing, double normalParallelOnEllipsoid,
                               double normalParallelOnSphere, const char* correctionFileName,
                               double semiMajorAxis, double flattening, double primeMeridian);
  PelmorHungarianEovProjection(const PelmorHungarianEovProjection& other);
  ~PelmorHungarianEovProjection() override;

  bool forward(double latitude, double longitude, double h, double& northing, double& easting,
               double& height) const override;
  bool inverse(double northing, double easting, double h, double& latitude, double& longitude,
               double& height) const override;
  PelmorHungarianEovProjection* clone() const override;
  PelmorHungarianEovProjection* create() const override;

 private:
  void project(double latitude, double longitude, double& x, double& y, bool& ok) const;

  double phi0_, lambda0_, k0_, fe_, fn_, phiE_, phiS_;
  std::string fileName_;
  [[maybe_unused]] double a_, f_, primeMeridian_;
  MapFileUse use_;  // one use of the file while the object has its grid
  std::shared_ptr<const Grids::ShiftGrid> grid_;
};

}  // namespace SpacialReferencing
